/*
 * Runs a console dialogue that reads three numbers, passes them to design_solenoid_coil and prints
 * the report, repeating while the closing question asks for another. An early return from a pass,
 * on an abort or a fault, still leads to that question.
 */
#include "reference/solenoid_inductance.h"

#include "frame/console.h"
#include "frame/dialogue.h"
#include "reference/coil_inductance_calc.h"
#include "reference/formula_reports.h"
#include "reference/formulas_menu.h"

namespace korvex {
namespace {

// One pass of the calculator, from its title to where the closing question
// follows.
void run_pass(Console& con) {
  show_section_title(con, 27, "SELENOID COIL INDUCTANCE");
  SolenoidCoilInputs inputs;
  con.line();
  con.line("Enter coil diameter in inches");
  if (!ask_number_or_abort(con, inputs.diameter)) return;
  con.line();
  con.line("Enter the number of turns");
  if (!ask_number_or_abort(con, inputs.turns)) return;
  con.line();
  con.line("Enter the length of the coil in inches");
  if (!ask_number_or_abort(con, inputs.length)) return;

  const SolenoidCoil coil = design_solenoid_coil(inputs);
  // Too long is only a warning: the pass goes on, and the report still follows unless the verdict
  // is a fault.
  if (coil.too_long) {
    con.line(kSolenoidTooLongWarning);
    con.warning_beep();
  }
  if (coil.verdict == SolenoidCoilVerdict::Fault) {
    show_fault(con, coil.fault);
    return;
  }
  con.line();
  write_solenoid_coil_report(con, coil);
}

}  // namespace

void SolenoidInductance(Console& con) {
  do {
    run_pass(con);
  } while (ask_closing_question(con, kDoAnother));
}

}  // namespace korvex
