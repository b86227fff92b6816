#pragma once
// The hub of the program: banner, the twelve choices, dispatch.

namespace korvex {

class Console;

/// Shows the main menu and runs the chosen sections until choice 12, which
/// clears the screen and returns (the program then exits with status 0).
void MainMenu(Console& con);

}  // namespace korvex
