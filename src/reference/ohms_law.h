#pragma once
// Ohm's law solved for the voltage, the current or the resistance.

namespace korvex {

class Console;

/// The working values of the Ohm's law calculator, kept across its passes.
struct OhmsLawValues {
  float choice_;      ///< the quantity to be solved for
  float voltage_;     ///< volt
  float current_;     ///< ampere
  float resistance_;  ///< ohm
};

/// Asks which quantity is wanted and runs its case; a yes at "Do another Y or
/// N" shows its own menu again, anything else returns to the main menu.
void OhmsLaw(Console& con);

/// The cases, each on a cleared screen: the two known quantities are entered
/// (0 aborts) and the third is shown. Each ends where the closing question
/// follows. A result too large for a single throws NumericFault (Overflow).
void OhmsLawVoltage(Console& con, OhmsLawValues& v);
void OhmsLawCurrent(Console& con, OhmsLawValues& v);
void OhmsLawResistance(Console& con, OhmsLawValues& v);

}  // namespace korvex
