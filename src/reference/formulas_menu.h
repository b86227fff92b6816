#pragma once
// Main-menu choice 10: the sub-menu of small calculators and the wire chart,
// and the dialogue pieces its tools share.

#include <string_view>

namespace korvex {

class Console;

/// Shows the sub-menu and runs the chosen tool. Every way out of a tool leads
/// to the main menu: the sub-menu is never shown again once a tool has run.
void FormulasMenu(Console& con);

/// One blank line, `question` ("Do another Y or N", "DO MORE? Y OR N") and the
/// answer; true on a yes.
bool ask_closing_question(Console& con, std::string_view question);

/// The closing question of the coil and Ohm's law calculators.
inline constexpr std::string_view kDoAnother = "Do another Y or N";

}  // namespace korvex
