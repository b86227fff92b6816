#include "gaps/series_gaps.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/program_stop.h"
#include "gaps/transcript_text.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::at_column;
using testing::Session;

// The section's whole sessions (the worked example, the voltage's limits and
// refusals, the hard copy declined) are recorded in tests/golden/series_gaps/;
// these tests check the colours, single sheet lines and the printer.

TEST(SeriesGaps, Colours) {
  Session s("0\nn\n");
  SeriesGaps(s.con());
  EXPECT_EQ(s.screen().row_trimmed(2), at_column(25, "MULTIPLE SERIES GAP DESIGN"));
  EXPECT_EQ(s.screen().at(2, 25).foreground, 14);
  EXPECT_EQ(s.screen().at(4, 1).foreground, 11);
  EXPECT_EQ(s.screen().at(4, 1).background, 1);
}

TEST(SeriesGaps, SheetOfTheLargestStack) {
  Session s("50000\nY\nn\n");
  SeriesGaps(s.con());
  ASSERT_EQ(s.printed_lines().size(), 7u);
  EXPECT_EQ(s.printed_lines()[1], "THE TRANSFORMER SECONDARY VOLTAGE IS 50000 ");
  EXPECT_EQ(s.printed_lines()[2], "This series gap system should be built with 28.0 gaps");
}

TEST(SeriesGaps, PrinterFailureStopsTheProgram) {
  Session s("15000\ny\nn\n");
  s.printer_device.fail_at_line = 3;
  s.printer_device.write_fault = "Out of paper";
  try {
    SeriesGaps(s.con());
    FAIL() << "the section went on after the printer failed";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.kind(), ProgramStop::Kind::PrinterFailure);
    EXPECT_EQ(stop.message(), "Out of paper");
  }
  EXPECT_EQ(s.printed_lines().size(), 2u);
  EXPECT_EQ(s.transcript().find("DO ANOTHER"), std::string::npos);
}

}  // namespace
}  // namespace korvex
