#include "reference/lc_resonance.h"

#include "frame/console.h"
#include "frame/dialogue.h"
#include "reference/formula_reports.h"
#include "reference/formulas_menu.h"
#include "reference/lc_resonance_calc.h"

namespace korvex {
namespace {

// One pass of the calculator, from its title to where the closing question
// follows.
void run_pass(Console& con) {
  // "RESONATE" here and "resonate frequency" in the result line are the
  // screen's fixed wording, which scripts match on: not "resonant".
  show_section_title(con, 25, "RESONATE FREQUENCY CALCULATION");
  con.blank_lines(2);
  LcCircuitInputs inputs;
  con.line(" Enter the capacitance in ufd.:");
  if (!ask_number_or_abort(con, inputs.capacitance_uf)) return;
  con.line(" Enter the inductance in uh.:");
  if (!ask_number_or_abort(con, inputs.inductance_uh)) return;

  const LcCircuit circuit = design_lc_circuit(inputs);
  if (circuit.verdict == LcCircuitVerdict::Fault) {
    show_fault(con, circuit.fault);
    return;
  }
  con.blank_lines(3);
  write_lc_circuit_report(con, circuit);
}

}  // namespace

void LcResonance(Console& con) {
  do {
    run_pass(con);
  } while (ask_closing_question(con, "DO MORE? Y OR N"));
}

}  // namespace korvex
