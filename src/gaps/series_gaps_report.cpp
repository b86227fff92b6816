/*
 * Writes a series gap design as a screen report and as a printed sheet; both show the count
 * through the same mask, so they agree on the rounded number.
 */
#include "gaps/series_gaps_report.h"

#include "rules/number_format.h"

namespace korvex {

void write_series_gap_report(LineOutput& out, const SeriesGapStack& stack) {
  // A refused voltage still has a gap count, so the verdict must decide, not the count.
  if (stack.verdict != SeriesGapStackVerdict::Accepted) return;
  out.line(format_masked(kGapCountMask, {stack.results.gap_count}));
  out.line("each gap should be set at approximately .010 - .020 inch");
  out.line("and cooled by an air blast at power levels above 1 kilowatt.");
  out.line();
  out.line(" If a rotary gap is also used, decrease the number of");
  out.line("series gaps by two to insure reliable firing, or narrow the gaps.");
  out.line();
}

// Does not test the verdict, so the caller must pass an accepted design, as the dialogue does.
void print_series_gap_sheet(LineOutput& out, const SeriesGapStack& stack) {
  out.line("SERIES GAP SPECIFICATIONS:");
  out.line("THE TRANSFORMER SECONDARY VOLTAGE IS", stack.inputs.secondary_volts);
  out.line(format_masked(kGapCountMask, {stack.results.gap_count}));
  out.line("EACH GAP SHOULD TOTAL APPROXIMATELY .010-.020 INCH.");
  out.line("IF A ROTARY GAP IS ALSO USED, DECREASE THE NUMBER OF");
  out.line("SERIES GAPS BY TWO OR NARROW THE GAPS.");
  end_sheet(out, kSeriesGapSheetEnd);
}

}  // namespace korvex
