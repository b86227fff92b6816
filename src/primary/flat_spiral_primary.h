#pragma once
// Main-menu choice 5: the flat spiral primary around the secondary coil.

namespace korvex {

class Console;

/// Asks for the secondary's frequency and the primary capacitor, works out the
/// needed inductance, asks for the spiral's geometry and hands over to the
/// turn search; repeats while the closing prompt is answered yes.
void FlatSpiralPrimary(Console& con);

}  // namespace korvex
