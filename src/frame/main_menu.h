#pragma once
// The hub of the program: banner, the twelve choices, dispatch.

#include <cstdint>

namespace korvex {

class Console;

/// Shows the main menu and runs the chosen sections until choice 12, which
/// clears the screen and returns (the program then exits with status 0).
void MainMenu(Console& con);

/// A menu choice rounded to the nearest whole number, ties to even; values
/// beyond the range of 32-bit integers saturate.
std::int64_t round_choice(float choice);

}  // namespace korvex
