#pragma once
// The single-layer solenoid inductance calculator of the formula sub-menu.

namespace korvex {

class Console;

/// Asks the diameter, turns and length of a solenoid and shows its inductance
/// in microhenries; a yes at "Do another Y or N" runs it again from its title,
/// anything else returns to the main menu.
void SolenoidInductance(Console& con);

}  // namespace korvex
