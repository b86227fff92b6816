#pragma once
// The resonant frequency calculator of the formula sub-menu.

namespace korvex {

class Console;

/// Asks the capacitance and the inductance and shows their resonant
/// frequency; a yes at "DO MORE? Y OR N" runs it again from its title,
/// anything else returns to the main menu.
void LcResonance(Console& con);

}  // namespace korvex
