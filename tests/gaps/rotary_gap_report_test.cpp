#include "gaps/rotary_gap_report.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/line_output.h"

namespace korvex {
namespace {

TEST(RotaryGapReport, BreakRateAsText) {
  TextOutput out;
  write_break_rate_report(out, design_break_rate({3600, 8}));
  EXPECT_EQ(out.text(),
            "\n"
            "With a rotor speed of  3600 R.P.M. and 8 rotating electrodes\n"
            "the break rate of this rotary gap is 480 Breaks Per Second.\n"
            "\n");
}

TEST(RotaryGapReport, ElectrodeSpeedAsText) {
  TextOutput out;
  write_electrode_speed_report(out, design_electrode_speed({-12, 3600}));
  EXPECT_EQ(out.text(), "\n\nThe electrodes are moving at-188.4 feet per second or-128.513 M.P.H.\n");
}

// Only an accepted design has a report; the dialogue shows the refusal.
TEST(RotaryGapReport, NothingForARefusedOrFaultedDesign) {
  for (const BreakRateInputs inputs :
       {BreakRateInputs{6001, 8}, BreakRateInputs{1800, 3}, BreakRateInputs{6000, 21}, BreakRateInputs{6000, 3e38f}}) {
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
