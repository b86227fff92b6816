#include "reference/ohms_law.h"

#include <cstdint>
#include <iterator>

#include "frame/console.h"
#include "frame/dialogue.h"
#include "reference/formula_reports.h"
#include "reference/formulas_menu.h"
#include "reference/ohms_law_calc.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

struct OhmsLawCase {
  const char* menu_line;
  void (*run)(Console&);
};

constexpr OhmsLawCase kCases[] = {
    {"Voltage - 1", OhmsLawVoltage},
    {"Current - 2", OhmsLawCurrent},
    {"Resistance - 3", OhmsLawResistance},
};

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
  if (choice < 1 || choice > std::ssize(kCases)) return kCases[0];
  return kCases[choice - 1];
}

// The end of every case once both values are entered: the solved quantity
// after a blank line, or the fault at once.
void show_solution(Console& con, const OhmsLawInputs& inputs) {
  const OhmsLawCircuit circuit = solve_ohms_law(inputs);
  if (circuit.verdict == OhmsLawVerdict::Fault) {
    show_fault(con, circuit.fault);
    return;
  }
  con.line();
  write_ohms_law_report(con, circuit);
}

// One pass of the calculator: its menu and the chosen case, up to where the
// closing question follows.
void run_pass(Console& con) {
  show_menu(con);
  float choice = 0;
  if (!ask_number_or_abort(con, choice)) return;
  case_for(round_choice(choice)).run(con);
}

}  // namespace

void OhmsLawVoltage(Console& con) {
  OhmsLawInputs inputs{.unknown = OhmsLawUnknown::Voltage};
  setup_screen(con);
  con.line();
  con.line("Enter the current level in amp(s)");
  if (!ask_number_or_abort(con, inputs.current)) return;
  con.line();
  con.line("Enter the resistance in ohms");
  if (!ask_number_or_abort(con, inputs.resistance)) return;
  show_solution(con, inputs);
}

void OhmsLawCurrent(Console& con) {
  OhmsLawInputs inputs{.unknown = OhmsLawUnknown::Current};
  // The first question stands on the top row of the cleared screen.
  setup_screen(con);
  con.line("Enter voltage level in volt(s)");
  if (!ask_number_or_abort(con, inputs.voltage)) return;
  con.line();
  con.line("Enter resistance in ohm(s)");
  if (!ask_number_or_abort(con, inputs.resistance)) return;
  show_solution(con, inputs);
}

void OhmsLawResistance(Console& con) {
  OhmsLawInputs inputs{.unknown = OhmsLawUnknown::Resistance};
  setup_screen(con);
  con.line();
  con.line("Enter the voltage level in volt(s)");
  if (!ask_number_or_abort(con, inputs.voltage)) return;
  con.line();
  con.line("Enter the current level in amp(s)");
  if (!ask_number_or_abort(con, inputs.current)) return;
  show_solution(con, inputs);
}

void OhmsLaw(Console& con) {
  do {
    run_pass(con);
  } while (ask_closing_question(con, kDoAnother));
}

}  // namespace korvex
