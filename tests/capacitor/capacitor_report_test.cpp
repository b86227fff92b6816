#include "capacitor/capacitor_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/line_output.h"
#include "support/golden.h"

namespace korvex::capacitor {
namespace {

using testing::GoldenOutput;
using testing::matches_golden_outputs;

std::string flat_report(const FlatPlateInputs& inputs) {
  TextOutput out;
  write_flat_plate_report(out, design_flat_plate_capacitor(inputs));
  return out.text();
}

std::string rolled_report(const RolledPlateInputs& inputs) {
  TextOutput out;
  write_rolled_plate_report(out, design_rolled_plate_capacitor(inputs));
  return out.text();
}

std::string flat_sheet(const FlatPlateInputs& inputs) {
  TextOutput out;
  print_flat_plate_sheet(out, design_flat_plate_capacitor(inputs));
  return out.text();
}

std::string rolled_sheet(const RolledPlateInputs& inputs) {
  TextOutput out;
  print_rolled_plate_sheet(out, design_rolled_plate_capacitor(inputs));
  return out.text();
}

// The texts and sheets of accepted designs, kept in
// tests/golden/reports/capacitor_report/. Each sheet line holds the label, the
// number as the screen shows it and the unit; the plate count is printed as
// entered.
TEST(CapacitorReport, WritesWhatWasRecorded) {
  const std::vector<GoldenOutput> outputs = {
      {"flat_worked_stack.text", flat_report({0.01f, 10, 10, 1, 0.0625f, 13})},
      {"flat_worked_stack_sheet.text", flat_sheet({0.01f, 10, 10, 1, 0.0625f, 13})},
      // Two and a half plates, one and a half gaps.
      {"flat_two_and_a_half_plates_sheet.text", flat_sheet({1.8f, 100, 100, 5, 0.01f, 2.5f})},
      // 9.9995 uF rounds to 10 at three decimals and overflows "#.###".
      {"flat_capacitance_overflows_sheet.text", flat_sheet({10, 10, 10, 1, 0.0625f, 12683})},
      {"rolled_worked_roll.text", rolled_report({0.0625f, 100, 10, 0.015f})},
      // 14.4 uF does not fit "#.###" and is shown after "%". The sheet has no
      // plate count and no rated voltage.
      {"rolled_large_capacitance_sheet.text", rolled_sheet({0.0625f, 1000, 1000, 14})},
  };
  EXPECT_TRUE(matches_golden_outputs("capacitor_report", outputs));
}

// The report stops where the design did: the refusal line of a stack out of
// the band, the capacitance alone when the rating faulted, nothing before a
// capacitance.
TEST(FlatPlateReport, StopsWhereTheDesignStopped) {
  EXPECT_EQ(flat_report({0.01f, 10, 10, 1, 0.0625f, 12}),
            "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT 0.009 UFD.\n");
  EXPECT_EQ(flat_report({0.01f, 10, 10, 1, 0.0625f, 15}),
            "TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 0.011 UFD.\n");
  EXPECT_EQ(flat_report({0.01f, -10, 10, 1, 0.0625f, 13}),
            "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT -.009 UFD.\n");
  EXPECT_EQ(flat_report({0.005f, 1e18f, 1e18f, 1, 1e36f, 10001}),
            "The total capacitance of this unit is 0.005 u.f.d.\n");
  EXPECT_EQ(flat_report({0.001f, 10, 10, 1, 0.0625f, 13}), "");
  EXPECT_EQ(flat_report({0.01f, 10, 10, 2.5f, 0.0625f, 13}), "");
  EXPECT_EQ(flat_report({0.01f, 10, 10, 1, 0.0625f, 1.9f}), "");
  EXPECT_EQ(flat_report({0.01f, 1e30f, 1e30f, 1, 0.0625f, 13}), "");
  EXPECT_EQ(flat_report({0.01f, 1e19f, 1e19f, 3, 1e-30f, 3}), "");
}

TEST(RolledPlateReport, StopsWhereTheDesignStopped) {
  EXPECT_EQ(rolled_report({0.0625f, 100, 10, 0.013f}),
            "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT 0.014 UFD.\n");
  EXPECT_EQ(rolled_report({0.0625f, 100, 10, 0.02f}),
            "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT 0.014 UFD.\n");
  EXPECT_EQ(rolled_report({0.0625f, -100, 10, 0.015f}),
            "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT -.014 UFD.\n");
  EXPECT_EQ(rolled_report({1e35f, 1e19f, 3e19f, 0.0027f}), "The total capacitance of this unit is 0.003 u.f.d.\n");
  EXPECT_EQ(rolled_report({0.0625f, 100, 10, 0.001f}), "");
  EXPECT_EQ(rolled_report({0.0625f, 1e30f, 1e30f, 0.015f}), "");
  EXPECT_EQ(rolled_report({1e-30f, 1e10f, 1e10f, 1}), "");
}

}  // namespace
}  // namespace korvex::capacitor
