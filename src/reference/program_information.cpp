#include "reference/program_information.h"

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "frame/console.h"
#include "reference/information_pages.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

constexpr std::int64_t kReturnChoice = 11;

// The leading and inner spaces put every left-hand entry at column 17, every
// right-hand entry at column 43 and the return entry at column 26.
constexpr const char* kMenuLines[] = {
    "                Secondary design - 1      Trans/cap matching - 2",
    "                Series gaps - 3           Cap. constr - 4",
    "                Spiral pri. calc - 5      Toroid/sphere chart - 6",
    "                Rotary gap calc. - 7      Formula/wire chart - 8",
    "                Spark vrs pwr - 9         Program intro - 10",
    "                         Return to main menu - 11",
};

void show_help_menu(Console& con) {
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line("                               Program information");
  con.set_foreground(kLightCyan);
  con.line();
  con.line(" Enter choice:");
  con.line();
  // A blank line between menu lines; the input line follows the last at once.
  for (std::size_t i = 0; i < std::size(kMenuLines); ++i) {
    if (i > 0) con.line();
    con.line(kMenuLines[i]);
  }
}

/// Shows the help menu and reads a choice; 0 shows the menu again silently.
float ask_help_choice(Console& con) {
  for (;;) {
    show_help_menu(con);
    const float choice = con.ask_number();
    if (choice != 0) return choice;
  }
}

/// The page a rounded choice other than 11 shows. A choice that names no page
/// shows page 1, as choice 1 does: that covers the non-zero choices that round
/// to 0 (such as 0.4) and 12 to 255, and also the negative ones and those
/// above 255, so that no menu choice is ever left without an answer.
const InformationPage& page_for_choice(std::int64_t whole) {
  if (whole >= 1 && whole <= kInformationPageCount) return information_page(static_cast<int>(whole));
  return information_page(1);
}

void show_page(Console& con, const InformationPage& page) {
  setup_screen(con);
  con.set_foreground(kYellow);
  for (const PageStep& step : page.layout) {
    switch (step.kind) {
      case PageStep::Kind::Title: con.line(page.title); break;
      case PageStep::Kind::Blank: con.line(); break;
      case PageStep::Kind::Cyan: con.set_foreground(kLightCyan); break;
      case PageStep::Kind::Text:
        for (std::string_view text_line : step.lines) con.line(text_line);
        break;
    }
  }
  con.line(page.closing_question);
}

}  // namespace

void ProgramInformation(Console& con) {
  for (;;) {
    const std::int64_t whole = round_choice(ask_help_choice(con));
    if (whole == kReturnChoice) return;
    show_page(con, page_for_choice(whole));
    if (!is_yes(con.ask_answer())) return;
  }
}

}  // namespace korvex
