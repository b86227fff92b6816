/*
 * Turns a finished or partly finished transformer match into text lines, as a report that follows
 * how far the design got and as a fixed sheet for an accepted design. Both take their figures from
 * the match's results and calculate nothing themselves.
 */
#include "gaps/transformer_matching_report.h"

#include <cmath>

#include "rules/number_format.h"

namespace korvex {
namespace {

void write_short_period_power(LineOutput& out, float watts) {
  out.line();
  out.line(" This transformer should be capable of", watts, "watts for short periods");
  out.line("at a duty cycle of about 10% (I.E. 10 seconds on - 90 seconds off)");
  out.line("assuming a reasonable value of percent impedance.");
  out.line("Any amount of current limiting will reduce this level.");
}

void write_capacitor(LineOutput& out, const TransformerMatchResults& r) {
  out.line();
  out.line(format_masked(kCapacitanceMask, {r.capacitance_uf}));
  out.line();
  out.line("It should have a voltage rating (sinewave) of at least", r.rating_volts_ac, "volts A.C.");
  out.line("to insure reliability!");
  out.line();
}

}  // namespace

void write_transformer_match_report(LineOutput& out, const TransformerMatch& match) {
  const TransformerMatchResults& r = match.results;
  // NaN marks a value the design never stored, so a neon transformer skips this block and a
  // refused design writes nothing.
  if (!std::isnan(r.short_period_watts)) write_short_period_power(out, r.short_period_watts);
  // The capacitance alone is tested because the calculation stores the voltage rating right after
  // it.
  if (!std::isnan(r.capacitance_uf)) write_capacitor(out, r);
}

// Nothing here tests for NaN, so the caller must pass an accepted design.
void print_transformer_match_sheet(LineOutput& out, const TransformerMatch& match) {
  const TransformerMatchResults& r = match.results;
  out.line("TRANSFORMER/CAPACITOR MATCHING");
  out.line("TRANSFORMER PEAK SECONDARY VOLTAGE IS", r.peak_volts, "VOLTS");
  out.line(format_masked(kCapacitanceMask, {r.capacitance_uf}));
  out.line("THE CAPACITOR VOLTAGE RATING SHOULD BE", r.rating_volts_ac, "VOLTS A.C.");
  end_sheet(out);
}

}  // namespace korvex
