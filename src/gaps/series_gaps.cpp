#include "gaps/series_gaps.h"

#include "frame/console.h"
#include "frame/dialogue.h"
#include "gaps/series_gaps_calc.h"
#include "gaps/series_gaps_report.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

void show_title(Console& con) {
  show_section_title(con, 25, "MULTIPLE SERIES GAP DESIGN");
  con.line();
}

// Shows the refusal of a voltage out of range. The low voltage has a blank
// line between its message and the beep; the high one has none.
void show_voltage_refusal(Console& con, SeriesGapStackVerdict verdict) {
  const VerdictMessage message = series_gap_stack_message(verdict);
  if (verdict != SeriesGapStackVerdict::VoltageTooLow) {
    show_refusal(con, message);
    return;
  }
  con.line(message.text);
  con.line();
  con.warning_beep();
}

// One pass of the section, from the title to just before the closing
// question. A refused voltage is asked again below, without a new title.
void run_pass(Console& con) {
  show_title(con);
  SeriesGapStackInputs inputs;
  for (;;) {
    con.line("What is your transformer R.M.S. secondary voltage");
    if (!ask_number_or_abort(con, inputs.secondary_volts, AfterAnswer::BlankLine)) return;

    const SeriesGapStack stack = design_series_gap_stack(inputs);
    switch (stack.verdict) {
      case SeriesGapStackVerdict::VoltageTooLow:
      case SeriesGapStackVerdict::VoltageTooHigh:
        show_voltage_refusal(con, stack.verdict);
        continue;  // back to the voltage
      case SeriesGapStackVerdict::Fault: show_fault(con, stack.fault); return;
      case SeriesGapStackVerdict::Accepted:
        write_series_gap_report(con, stack);
        con.line("DO YOU WANT A HARD COPY?");
        if (is_yes(con.ask_answer())) print_series_gap_sheet(con.printer(), stack);
        return;
    }
  }
}

}  // namespace

void SeriesGaps(Console& con) {
  do {
    run_pass(con);
    con.line("DO ANOTHER Y OR N");
  } while (is_yes(con.ask_answer()));
}

}  // namespace korvex
