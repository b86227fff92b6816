#pragma once
// Main-menu choice 2: the largest primary capacitor a neon or pole
// transformer can charge, and its voltage rating, on screen and on paper.

namespace korvex {

class Console;

/// Runs passes of the matching until "DO YOU WANT TO DO MORE Y OR N" gets
/// anything but a yes.
void TransformerMatching(Console& con);

}  // namespace korvex
