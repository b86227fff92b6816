#pragma once
// The resonant frequency of an inductance and a capacitance.

namespace korvex {

class Console;

/// The stored steps of the calculation.
struct LcResonanceSteps {
  float capacitance_;  ///< farad
  float inductance_;   ///< henry
  float product_;      ///< L x C, then its square root
  float frequency_;    ///< hertz, then kilohertz
};

/// f = 1 / (6.28 sqrt(L C)) from microfarads and microhenries, in kilohertz.
/// Throws NumericFault: Illegal function call for a negative L x C, Division
/// by zero when the product comes out as 0, Overflow for a step too large for
/// a single.
LcResonanceSteps compute_lc_resonance(float capacitance_uf, float inductance_uh);

/// Asks the capacitance and the inductance and shows the frequency; a yes at
/// "DO MORE? Y OR N" runs it again from its title, anything else returns to
/// the main menu.
void LcResonance(Console& con);

}  // namespace korvex
