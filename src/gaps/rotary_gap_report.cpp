/*
 * Turns finished designs into lines of text, computing nothing itself.
 */
#include "gaps/rotary_gap_report.h"

namespace korvex {

void write_break_rate_report(LineOutput& out, const BreakRateDesign& design) {
  // A design refused for its rotor speed has no break rate to print.
  if (design.verdict != RotaryGapVerdict::Accepted) return;
  out.line();
  out.line("With a rotor speed of ", design.inputs.rotor_rpm, "R.P.M. and", design.inputs.electrode_count,
           "rotating electrodes");
  out.line("the break rate of this rotary gap is", design.results.breaks_per_second, "Breaks Per Second.");
  out.line();
}

void write_electrode_speed_report(LineOutput& out, const ElectrodeSpeedDesign& design) {
  // A design refused for electrode speed does hold both speeds, but they are still not printed.
  if (design.verdict != RotaryGapVerdict::Accepted) return;
  out.blank_lines(2);
  out.line("The electrodes are moving at", design.results.feet_per_second, "feet per second or",
           design.results.miles_per_hour, "M.P.H.");
}

}  // namespace korvex
