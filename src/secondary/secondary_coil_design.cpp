#include "secondary/secondary_coil_design.h"

#include "frame/console.h"
#include "frame/dialogue.h"
#include "rules/number_input.h"
#include "secondary/secondary_coil_calc.h"
#include "secondary/secondary_coil_report.h"

namespace korvex {
namespace {

void show_entry_screen(Console& con) {
  show_section_title(con, 28, "SECONDARY COIL DESIGN");
  con.line();
  con.line("All inputs must be entered in inches:");
  con.line();
}

// Asks for the length and the diameter until their aspect ratio is accepted.
// False when either is 0, which abandons the design.
bool ask_winding(Console& con, SecondaryCoilInputs& inputs) {
  for (;;) {
    con.line("Input proposed length of secondary winding");
    if (!ask_number_or_abort(con, inputs.length)) return false;
    con.line("Input proposed diameter of secondary winding");
    if (!ask_number_or_abort(con, inputs.diameter)) return false;
    const SecondaryCoilVerdict verdict = check_aspect_ratio(inputs.length, inputs.diameter);
    if (verdict == SecondaryCoilVerdict::Accepted) return true;
    show_refusal(con, secondary_coil_message(verdict));
  }
}

// Asks for the gauge until it is one of the table. The screen is cleared as
// soon as the gauge is entered, before it is tested, so the messages and the
// report start on a clean screen. A gauge of 0 is out of range, not an abort.
void ask_gauge(Console& con, SecondaryCoilInputs& inputs) {
  for (;;) {
    con.line("Input desired wire gauge (enameled): 10,12,14,16,18,20,22,24,26,28,30");
    inputs.gauge = con.ask_number();
    setup_screen(con);
    const SecondaryCoilVerdict verdict = check_wire_gauge(inputs.gauge);
    if (verdict == SecondaryCoilVerdict::Accepted) return;
    show_refusal(con, secondary_coil_message(verdict));
  }
}

bool ask_another(Console& con) {
  con.line("DO ANOTHER? Y OR N");
  return is_yes(con.ask_answer());
}

// A coil below 5 mH is sent back as a whole: a yes starts the section again,
// anything else leaves it, with no closing question.
bool ask_try_again(Console& con) {
  con.blank_lines(2);
  con.line(secondary_coil_message(SecondaryCoilVerdict::NotEnoughInductance).text, " TRY AGAIN Y OR N");
  con.warning_beep();
  return is_yes(con.ask_answer());
}

// One pass of the section, from the length question on; true when the user
// wants another.
bool run_pass(Console& con) {
  SecondaryCoilInputs inputs;
  for (;;) {
    if (!ask_winding(con, inputs)) return ask_another(con);
    ask_gauge(con, inputs);

    const SecondaryCoil coil = design_secondary_coil(inputs);
    write_secondary_report(con, coil);
    switch (coil.verdict) {
      case SecondaryCoilVerdict::TooManyTurns:
      case SecondaryCoilVerdict::TooFewTurns:
        show_refusal(con, secondary_coil_message(coil.verdict));
        continue;  // back to the length
      case SecondaryCoilVerdict::NotEnoughInductance: return ask_try_again(con);
      case SecondaryCoilVerdict::Fault: show_fault(con, coil.fault); return ask_another(con);
      default:
        con.line("DO YOU WISH A HARD COPY Y OR N");
        if (is_yes(con.ask_answer())) print_secondary_sheet(con.printer(), coil);
        return ask_another(con);
    }
  }
}

}  // namespace

void SecondaryCoilDesign(Console& con) {
  do {
    show_entry_screen(con);
  } while (run_pass(con));
}

}  // namespace korvex
