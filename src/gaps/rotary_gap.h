#pragma once
// Main-menu choice 8: the rotary spark gap menu, with the break rate
// (RotorBreakRate) and the electrode speed (ElectrodeSpeed) calculations.

namespace korvex {

class Console;

/// Shows the rotary gap menu and runs one calculation per showing until
/// "Do another? Y or N" gets anything but a yes.
void RotaryGap(Console& con);

}  // namespace korvex
