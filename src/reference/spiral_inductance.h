#pragma once
// The flat spiral coil inductance calculator of the formula sub-menu.

namespace korvex {

class Console;

/// Shows side-view sketches of a flat spiral, asks its mean radius R, winding
/// width W and turns, and shows its inductance in microhenries; a yes at "Do
/// another Y or N" runs it again from its title, anything else returns to the
/// main menu.
void SpiralInductance(Console& con);

}  // namespace korvex
