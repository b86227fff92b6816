#include "gaps/series_gaps_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/line_output.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::GoldenOutput;
using testing::matches_golden_outputs;

std::string report_text(float volts) {
  TextOutput out;
  write_series_gap_report(out, design_series_gap_stack({volts}));
  return out.text();
}

std::string sheet_text(float volts) {
  TextOutput out;
  print_series_gap_sheet(out, design_series_gap_stack({volts}));
  return out.text();
}

std::string printed_sheet(float volts) {
  testing::Session s("");
  print_series_gap_sheet(s.con().printer(), design_series_gap_stack({volts}));
  return s.printed();
}

// The worked example's report and sheet, on the printer too, and the sheet of
// the highest voltage, kept in tests/golden/reports/series_gaps_report/. The
// sheet ends with its own row of asterisks, one longer than the others'.
TEST(SeriesGapReport, WritesWhatWasRecorded) {
  const std::vector<GoldenOutput> outputs = {
      {"worked_example.text", report_text(15000)},
      {"worked_example_sheet.printed", printed_sheet(15000)},
      {"highest_voltage_sheet.text", sheet_text(50000)},
  };
  EXPECT_TRUE(matches_golden_outputs("series_gaps_report", outputs));
}

TEST(SeriesGapReport, PrintingWritesNothingOnTheScreen) {
  testing::Session s("");
  print_series_gap_sheet(s.con().printer(), design_series_gap_stack({15000}));
  EXPECT_FALSE(s.printed().empty());
  EXPECT_EQ(s.transcript(), "");
  EXPECT_EQ(kSeriesGapSheetEnd.size(), kSheetEnd.size() + 1);
}

TEST(SeriesGapReport, NothingForARefusedVoltage) {
  for (const float volts : {4999.f, 50001.f}) {
    TextOutput out;
    write_series_gap_report(out, design_series_gap_stack({volts}));
    EXPECT_EQ(out.text(), "") << volts;
  }
}

}  // namespace
}  // namespace korvex
