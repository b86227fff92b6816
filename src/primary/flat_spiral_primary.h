#pragma once
// Main-menu choice 5: the flat spiral primary around the secondary coil.

namespace korvex {

class Console;

/// Asks for the secondary's frequency and the primary capacitor, then for the
/// spiral's geometry, and shows the turn search with the coil found (or the
/// advice when none is); repeats while the closing prompt is answered yes.
void FlatSpiralPrimary(Console& con);

}  // namespace korvex
