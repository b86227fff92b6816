#pragma once
// Main-menu choice 4: the design of a home-made, oil-immersed primary
// capacitor, flat plate or rolled.

namespace korvex {

class Console;

/// The introduction and the type question, one flat plate or rolled
/// calculation, then "DO MORE Y OR N"; a yes starts again from the
/// introduction, anything else returns to the main menu.
void CapacitorConstruction(Console& con);

}  // namespace korvex
