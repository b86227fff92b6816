#include "primary/flat_spiral_primary.h"

#include "frame/console.h"
#include "frame/dialogue.h"
#include "primary/spiral_primary_calc.h"
#include "primary/spiral_primary_report.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

void show_title(Console& con) {
  show_section_title(con, 24, "FLAT SPIRAL PRIMARY CALCULATION");
  con.blank_lines(2);
}

// Asks for the frequency until it is accepted. The blank line below the
// answer comes before the check, so a refusal stands one line lower.
bool ask_frequency(Console& con, SpiralPrimaryInputs& inputs) {
  for (;;) {
    con.line();
    con.line("Enter the frequency in Khz. of the secondary coil with terminal");
    con.line("according to program #1 or your actual measurements");
    if (!ask_number_or_abort(con, inputs.frequency)) return false;
    con.line();
    const SpiralPrimaryVerdict verdict = check_frequency(inputs.frequency);
    if (verdict == SpiralPrimaryVerdict::Accepted) return true;
    show_refusal(con, spiral_primary_message(verdict));
  }
}

bool ask_capacitance(Console& con, SpiralPrimaryInputs& inputs) {
  for (;;) {
    con.line("Enter in u.f.d. the value of the primary capacitor");
    if (!ask_number_or_abort(con, inputs.capacitance)) return false;
    const SpiralPrimaryVerdict verdict = check_capacitance(inputs.capacitance);
    if (verdict == SpiralPrimaryVerdict::Accepted) return true;
    show_refusal(con, spiral_primary_message(verdict));
  }
}

// The first screen: frequency and capacitance until they need at most 200 uH.
// Too much inductance asks for both again, from the frequency.
bool ask_resonance(Console& con, SpiralPrimaryInputs& inputs) {
  for (;;) {
    if (!ask_frequency(con, inputs) || !ask_capacitance(con, inputs)) return false;
    const SpiralPrimaryVerdict verdict = check_needed_inductance(inputs.frequency, inputs.capacitance);
    if (verdict == SpiralPrimaryVerdict::Accepted) return true;
    show_refusal(con, spiral_primary_message(verdict));
  }
}

bool ask_spacing(Console& con, SpiralGeometry& geometry) {
  for (;;) {
    con.line("Enter the turn to turn spacing of the primary in inches");
    con.line("(usually equal to the conductor diameter)");
    if (!ask_number_or_abort(con, geometry.turn_spacing)) return false;
    const SpiralPrimaryVerdict verdict = check_turn_spacing(geometry.turn_spacing);
    if (verdict == SpiralPrimaryVerdict::Accepted) return true;
    show_refusal(con, spiral_primary_message(verdict));
  }
}

// The second screen. The diameters and the clearance are refused only at 0,
// which abandons the design: anything else goes to the search as typed.
bool ask_geometry(Console& con, SpiralGeometry& geometry) {
  setup_screen(con);
  con.line("Enter the diameter of the secondary coil in inches");
  if (!ask_number_or_abort(con, geometry.secondary_diameter)) return false;
  con.line("Enter the diameter of the primary conductor in inches");
  if (!ask_number_or_abort(con, geometry.conductor_diameter)) return false;
  if (!ask_spacing(con, geometry)) return false;
  con.line("Enter the spacing in inches between the secondary and the primary inside turn");
  con.line("(usually 2-3 times the primary conductor diameter)");
  return ask_number_or_abort(con, geometry.inside_clearance);
}

// The turn search's screen: the search as far as it went, then the coil's
// hard copy question, the advice when no turn count fits, or the fault after
// the lines computed before it.
void spiral_turn_search(Console& con, const SpiralPrimary& primary) {
  setup_screen(con);
  write_spiral_primary_report(con, primary);
  switch (primary.verdict) {
    case SpiralPrimaryVerdict::Accepted:
      con.line("DO YOU WANT A HARD COPY Y OR N");
      if (is_yes(con.ask_answer())) print_spiral_primary_sheet(con.printer(), primary);
      return;
    case SpiralPrimaryVerdict::TooMuchInductanceAtThreeTurns:
      show_refusal(con, spiral_primary_message(primary.verdict));
      return;
    case SpiralPrimaryVerdict::TooLittleInductanceAtFifteenTurns:
      con.line();
      show_refusal(con, spiral_primary_message(primary.verdict));
      return;
    case SpiralPrimaryVerdict::Fault: show_fault(con, primary.fault); return;
    default:  // the inputs were asked until they were accepted
      return;
  }
}

// One pass of the section, from the frequency question on; true when the
// user wants another.
bool run_pass(Console& con) {
  SpiralPrimaryInputs inputs;
  if (ask_resonance(con, inputs) && ask_geometry(con, inputs.geometry)) {
    spiral_turn_search(con, design_spiral_primary(inputs));
  }
  con.line();
  con.line("DO ANOTHER? Y OR N");
  return is_yes(con.ask_answer());
}

}  // namespace

void FlatSpiralPrimary(Console& con) {
  do {
    show_title(con);
  } while (run_pass(con));
}

}  // namespace korvex
