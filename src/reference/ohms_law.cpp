#include "reference/ohms_law.h"

#include <cstdint>

#include "rules/arithmetic.h"
#include "frame/dialogue.h"
#include "frame/console.h"
#include "rules/number_input.h"
#include "reference/formulas_menu.h"

namespace korvex {
namespace {

struct OhmsLawCase {
  const char* menu_line;
  void (*run)(Console&, OhmsLawValues&);
};

constexpr OhmsLawCase kCases[] = {
    {"Voltage - 1", OhmsLawVoltage},
    {"Current - 2", OhmsLawCurrent},
    {"Resistance - 3", OhmsLawResistance},
};

constexpr std::int64_t kCaseCount = sizeof kCases / sizeof kCases[0];

void show_menu(Console& con) {
  show_section_title(con, 32, "BASIC OHMS LAW");
  con.line();
  con.line("Enter the value to be solved for:");
  for (const OhmsLawCase& entry : kCases) {
    con.line();
    con.line(entry.menu_line);
  }
}

// A rounded choice that names no case (0.2, 4, 3.5, negative or beyond 255)
// runs the first one, as every numbered menu of the program does.
const OhmsLawCase& case_for(std::int64_t choice) {
  if (choice < 1 || choice > kCaseCount) return kCases[0];
  return kCases[choice - 1];
}

}  // namespace

void OhmsLawVoltage(Console& con, OhmsLawValues& v) {
  setup_screen(con);
  con.line();
  con.line("Enter the current level in amp(s)");
  if (!ask_number_or_abort(con, v.current_)) return;
  con.line();
  con.line("Enter the resistance in ohms");
  if (!ask_number_or_abort(con, v.resistance_)) return;
  v.voltage_ = store(double(v.current_) * v.resistance_);
  con.line();
  con.line("The voltage is", v.voltage_, "volt(s)");
}

void OhmsLawCurrent(Console& con, OhmsLawValues& v) {
  // The first question stands on the top row of the cleared screen.
  setup_screen(con);
  con.line("Enter voltage level in volt(s)");
  if (!ask_number_or_abort(con, v.voltage_)) return;
  con.line();
  con.line("Enter resistance in ohm(s)");
  if (!ask_number_or_abort(con, v.resistance_)) return;
  v.current_ = store(double(v.voltage_) / v.resistance_);
  con.line();
  con.line("The current level is", v.current_, "amp(s)");
}

void OhmsLawResistance(Console& con, OhmsLawValues& v) {
  setup_screen(con);
  con.line();
  con.line("Enter the voltage level in volt(s)");
  if (!ask_number_or_abort(con, v.voltage_)) return;
  con.line();
  con.line("Enter the current level in amp(s)");
  if (!ask_number_or_abort(con, v.current_)) return;
  v.resistance_ = store(double(v.voltage_) / v.current_);
  con.line();
  con.line("The resistance is", v.resistance_, "ohm(s)");
}

void OhmsLaw(Console& con) {
  OhmsLawValues values{};
  do {
    show_menu(con);
    if (ask_number_or_abort(con, values.choice_)) {
      const OhmsLawCase& chosen = case_for(round_choice(values.choice_));
      run_calculation(con, [&] { chosen.run(con, values); });
    }
  } while (ask_closing_question(con, kDoAnother));
}

}  // namespace korvex
