#include "gaps/transformer_matching.h"

#include "frame/console.h"
#include "frame/dialogue.h"
#include "gaps/transformer_matching_calc.h"
#include "gaps/transformer_matching_report.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

void show_title(Console& con) {
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{23}, "TRANSFORMER/CAPACITOR MATCHING");
  con.set_foreground(kLightCyan);
  con.line();
}

// Asks the secondary voltage until it is accepted, each time below a fresh
// title (the screen is not cleared). False when it is 0, which abandons the
// matching.
bool ask_secondary_volts(Console& con, TransformerMatchInputs& inputs) {
  for (;;) {
    show_title(con);
    con.line("What is your transformer secondary R.M.S. voltage");
    if (!ask_number_or_abort(con, inputs.secondary_volts)) return false;
    con.line();
    const TransformerMatchVerdict verdict = check_secondary_volts(inputs.secondary_volts);
    if (verdict == TransformerMatchVerdict::Accepted) return true;
    show_refusal(con, transformer_match_message(verdict));
    // Only the low voltage leaves a blank line before the title comes again.
    if (verdict == TransformerMatchVerdict::VoltageTooLow) con.line();
  }
}

// The gap type, and for a rotary gap whether it breaks faster than 360 per
// second. Only exactly 1 is a rotary gap; any other number asks nothing more.
void ask_gap(Console& con, TransformerMatchInputs& inputs) {
  con.line("Is the spark gap a (1) rotary or (2) fixed");
  inputs.gap = con.ask_number() == 1 ? SparkGapKind::Rotary : SparkGapKind::Fixed;
  if (inputs.gap != SparkGapKind::Rotary) return;
  con.line("Will the break rate exceed 360 bps?  Y OR N");
  inputs.fast_break = is_yes(con.ask_answer());
}

// Only exactly 1 is a neon transformer; every other type is rated in V.A.
void ask_transformer_kind(Console& con, TransformerMatchInputs& inputs) {
  con.line();
  con.line("What type transformer? 1=neon (shunted), 2=pole & potential (nonshunted)");
  inputs.kind = con.ask_number() == 1 ? TransformerKind::Neon : TransformerKind::Pole;
}

// Asks the neon current until it is enough; only the current is asked again.
// False when it is 0.
bool ask_neon_current(Console& con, TransformerMatchInputs& inputs) {
  for (;;) {
    con.line("What is your transformer(s) maximum secondary current in m.a.");
    if (!ask_number_or_abort(con, inputs.rating)) return false;
    const TransformerMatchVerdict verdict = check_neon_current(inputs.rating);
    if (verdict == TransformerMatchVerdict::Accepted) return true;
    show_refusal(con, transformer_match_message(verdict));
    con.line();
  }
}

// The continuous V.A. rating, of any sign; false when it is 0.
bool ask_volt_amperes(Console& con, TransformerMatchInputs& inputs) {
  con.line();
  con.line("What is the continuous V.A. rating of your transformer?");
  return ask_number_or_abort(con, inputs.rating);
}

// One pass of the section, from the cleared screen to just before the
// closing question. Each pass asks everything anew, so a fixed gap never
// keeps the fast-break answer of an earlier rotary pass.
void run_pass(Console& con) {
  setup_screen(con);
  TransformerMatchInputs inputs;
  if (!ask_secondary_volts(con, inputs)) return;
  ask_gap(con, inputs);
  ask_transformer_kind(con, inputs);
  const bool rated =
      inputs.kind == TransformerKind::Neon ? ask_neon_current(con, inputs) : ask_volt_amperes(con, inputs);
  if (!rated) return;
  // The power of a pole transformer and everything after it start on a
  // cleared screen, in the colours of the dialogue.
  if (inputs.kind == TransformerKind::Pole) con.clear();

  const TransformerMatch match = design_transformer_match(inputs);
  write_transformer_match_report(con, match);
  if (match.verdict == TransformerMatchVerdict::Fault) {
    show_fault(con, match.fault);
    return;
  }
  con.line("DO YOU WANT A HARD COPY Y OR N");
  if (is_yes(con.ask_answer())) print_transformer_match_sheet(con.printer(), match);
}

}  // namespace

void TransformerMatching(Console& con) {
  do {
    run_pass(con);
    con.line("DO YOU WANT TO DO MORE Y OR N");
  } while (is_yes(con.ask_answer()));
}

}  // namespace korvex
