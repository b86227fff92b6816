#include "reference/formulas_menu.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "frame/console.h"
#include "reference/lc_resonance.h"
#include "reference/ohms_law.h"
#include "reference/solenoid_inductance.h"
#include "reference/spiral_inductance.h"
#include "reference/wire_chart.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

struct FormulaTool {
  const char* menu_line;
  void (*run)(Console&);  ///< nullptr: back to the main menu
};

// "selenoid" is the menu's fixed spelling (the calculator's title shares it);
// screen texts are matched letter for letter, so it is not corrected.
constexpr FormulaTool kTools[] = {
    {"Calculate selenoid coil inductance - 1", SolenoidInductance},
    {"Calculate spiral coil inductance - 2", SpiralInductance},
    {"Basic ohms law - 3", OhmsLaw},
    {"Wire chart - 4", WireChart},
    {"Freq. of L-C combination - 5", LcResonance},
    {"Main menu - 6", nullptr},
};

void show_menu(Console& con) {
  show_section_title(con, 28, "FORMULAS + WIRE CHART");
  con.line();
  con.line("Enter choice:");
  for (const FormulaTool& tool : kTools) {
    con.line();
    con.line(tool.menu_line);
  }
}

// A rounded choice that names no entry runs the first one, as every numbered
// menu of the program does; negative results and results beyond 255 go the
// same way.
const FormulaTool& tool_for(std::int64_t choice) {
  if (choice < 1 || choice > std::ssize(kTools)) return kTools[0];
  return kTools[choice - 1];
}

}  // namespace

void FormulasMenu(Console& con) {
  float choice = 0;
  // An exact 0 redraws the menu; 0.3, which rounds to 0, is a choice.
  while (choice == 0) {
    show_menu(con);
    choice = con.ask_number();
  }
  const FormulaTool& tool = tool_for(round_choice(choice));
  if (tool.run) tool.run(con);
}

bool ask_closing_question(Console& con, std::string_view question) {
  con.line();
  con.line(question);
  return is_yes(con.ask_answer());
}

}  // namespace korvex
