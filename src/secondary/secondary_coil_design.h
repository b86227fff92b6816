#pragma once
// Main-menu choice 1: the design of the secondary winding from its length,
// diameter and wire gauge.

namespace korvex {

class Console;

/// The whole section, from its entry screen until the user leaves it.
void SecondaryCoilDesign(Console& con);

}  // namespace korvex
