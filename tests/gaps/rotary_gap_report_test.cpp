/*
 * Checks the text that the break rate and electrode speed writers make from a design. Each helper
 * runs its inputs through the design function and hands the result to the writer, so a change in
 * either the calculation or the wording shows up here. Accepted designs are compared with recorded
 * outputs, while refused and faulted ones must leave the output empty.
 */
#include "gaps/rotary_gap_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/line_output.h"
#include "support/golden.h"

namespace korvex {
namespace {

using testing::GoldenOutput;
using testing::matches_golden_outputs;

std::string break_rate_text(const BreakRateInputs& inputs) {
  TextOutput out;
  write_break_rate_report(out, design_break_rate(inputs));
  return out.text();
}

std::string electrode_speed_text(const ElectrodeSpeedInputs& inputs) {
  TextOutput out;
  write_electrode_speed_report(out, design_electrode_speed(inputs));
  return out.text();
}

// The reports of accepted designs, kept in tests/golden/reports/rotary_gap_report/.
TEST(RotaryGapReport, WritesWhatWasRecorded) {
  const std::vector<GoldenOutput> outputs = {
      {"break_rate_worked_example.text", break_rate_text({3600, 8})},
      // A negative diameter gives negative speeds, each in its field.
      {"electrode_speed_negative_diameter.text", electrode_speed_text({-12, 3600})},
  };
  EXPECT_TRUE(matches_golden_outputs("rotary_gap_report", outputs));
}

// Only an accepted design has a report; the dialogue shows the refusal.
TEST(RotaryGapReport, NothingForARefusedOrFaultedDesign) {
  for (const BreakRateInputs inputs :
       {BreakRateInputs{6001, 8}, BreakRateInputs{1800, 3}, BreakRateInputs{6000, 21}, BreakRateInputs{6000, 3e38f}}) {
    // The refused design is still handed to the writer, so the writer itself must stay silent. A
    // new output for each row keeps one row's text from failing the next.
    TextOutput out;
    write_break_rate_report(out, design_break_rate(inputs));
    EXPECT_EQ(out.text(), "") << inputs.rotor_rpm << " rpm, " << inputs.electrode_count << " electrodes";
  }
  for (const ElectrodeSpeedInputs inputs :
       {ElectrodeSpeedInputs{15, 3600}, ElectrodeSpeedInputs{12, 6001}, ElectrodeSpeedInputs{1e37f, 6000}}) {
    TextOutput out;
    write_electrode_speed_report(out, design_electrode_speed(inputs));
    EXPECT_EQ(out.text(), "") << inputs.pattern_diameter << " inches at " << inputs.rotor_rpm << " rpm";
  }
}

}  // namespace
}  // namespace korvex
