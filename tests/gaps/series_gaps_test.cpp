#include "gaps/series_gaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "frame/program_stop.h"
#include "gaps/transcript_text.h"
#include "support/case_name.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::after;
using testing::at_column;
using testing::Session;

const std::string kTitle = "\n" + at_column(25, "MULTIPLE SERIES GAP DESIGN") + "\n\n";
const std::string kQuestion = "What is your transformer R.M.S. secondary voltage\n";
const std::string kAdvice =
    "each gap should be set at approximately .010 - .020 inch\n"
    "and cooled by an air blast at power levels above 1 kilowatt.\n"
    "\n"
    " If a rotary gap is also used, decrease the number of\n"
    "series gaps by two to insure reliable firing, or narrow the gaps.\n"
    "\n";
const std::string kHardCopyQuestion = "DO YOU WANT A HARD COPY?\n";
const std::string kAnother = "DO ANOTHER Y OR N\n";

std::string gap_line(const std::string& field) {
  return "This series gap system should be built with " + field + "0 gaps\n";
}

std::string run(const std::string& input) {
  Session s(input);
  SeriesGaps(s.con());
  return s.transcript();
}

TEST(SeriesGaps, Colours) {
  Session s("0\nn\n");
  SeriesGaps(s.con());
  EXPECT_EQ(s.screen().row_trimmed(2), at_column(25, "MULTIPLE SERIES GAP DESIGN"));
  EXPECT_EQ(s.screen().at(2, 25).foreground, 14);
  EXPECT_EQ(s.screen().at(4, 1).foreground, 11);
  EXPECT_EQ(s.screen().at(4, 1).background, 1);
}

struct VoltageCase {
  const char* typed;
  /// What follows the voltage's input line and its blank line.
  std::string next;
  friend void PrintTo(const VoltageCase& c, std::ostream* os) { *os << c.typed; }
};

class SeriesGapVoltage : public ::testing::TestWithParam<VoltageCase> {};

TEST_P(SeriesGapVoltage, CountOrRefusal) {
  const std::string typed = GetParam().typed;
  const std::string transcript = run(typed + "\nn\n0\nn\n");
  EXPECT_EQ(after(transcript, "? " + typed + "\n\n").substr(0, GetParam().next.size()), GetParam().next);
  // A refusal never clears the screen.
  EXPECT_EQ(std::count(transcript.begin(), transcript.end(), '\f'), 1);
}

// A refusal asks the voltage again below, without the title.
const std::string kTooLow = "MUST BE 5000 VOLTS OR GREATER\n\n\a" + kQuestion + "? n\n";
const std::string kTooHigh = "MUST BE LESS THAN 50000 VOLTS !!!\n\a" + kQuestion + "? n\n";

INSTANTIATE_TEST_SUITE_P(Limits, SeriesGapVoltage,
                         ::testing::Values(VoltageCase{"15000", gap_line(" 8.")},  // 8.33
                                           VoltageCase{"5000", gap_line(" 3.")},   // 2.78, least accepted
                                           VoltageCase{"50000", gap_line("28.")},  // 27.78, most accepted
                                           VoltageCase{"9900", gap_line(" 6.")},   // 5.5 rounds up
                                           VoltageCase{"4999", kTooLow}, VoltageCase{"-15000", kTooLow},
                                           VoltageCase{"50001", kTooHigh}, VoltageCase{"3E38", kTooHigh}),
                         [](const auto& test_case) { return testing::typed_case_name(test_case.param.typed); });

TEST(SeriesGaps, AnythingButYesPrintsNothing) {
  for (const char* answer : {"n", "", "yes", "YES", "x"}) {
    Session s(std::string("15000\n") + answer + "\nn\n");
    SeriesGaps(s.con());
    EXPECT_TRUE(s.printed().empty()) << answer;
    EXPECT_EQ(after(s.transcript(), kHardCopyQuestion), "? " + std::string(answer) + "\n" + kAnother + "? n\n");
  }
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
