#pragma once
// Ohm's law solved for the voltage, the current or the resistance.

namespace korvex {

class Console;

/// Asks which quantity is wanted and runs its case; a yes at "Do another Y or
/// N" shows its own menu again, anything else returns to the main menu.
void OhmsLaw(Console& con);

/// The cases, each on a cleared screen: the two known quantities are entered
/// (0 aborts) and the third is shown, or the fault of a result beyond the
/// range of a single. Each ends where the closing question follows.
void OhmsLawVoltage(Console& con);
void OhmsLawCurrent(Console& con);
void OhmsLawResistance(Console& con);

}  // namespace korvex
