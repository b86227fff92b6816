#include "gaps/transformer_matching.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/program_stop.h"
#include "gaps/transcript_text.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::at_column;
using testing::Session;

// The section's whole sessions (the worked examples, each limit and choice,
// the faults) are recorded in tests/golden/transformer_matching/; these tests
// check colours, single fields, the printer and the end of input.

std::string run(const std::string& input) {
  Session s(input);
  TransformerMatching(s.con());
  return s.transcript();
}

TEST(TransformerMatching, TitleIsYellowAndTheRestLightCyanOnBlue) {
  Session s("0\nn\n");
  TransformerMatching(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(2), at_column(23, "TRANSFORMER/CAPACITOR MATCHING"));
  EXPECT_EQ(screen.at(2, 23).foreground, 14);
  EXPECT_EQ(screen.at(2, 52).foreground, 14);
  EXPECT_EQ(screen.row_trimmed(4), "What is your transformer secondary R.M.S. voltage");
  EXPECT_EQ(screen.at(4, 1).foreground, 11);
  EXPECT_EQ(screen.at(4, 1).background, 1);
  EXPECT_EQ(screen.row_trimmed(6), "ABORTED");
}

// The screen cleared for the results keeps the colours of the dialogue.
TEST(TransformerMatching, ResultsScreenKeepsTheColours) {
  Session s("10000\n2\n2\n1000\nn\nn\n");
  TransformerMatching(s.con());
  EXPECT_EQ(s.screen().row_trimmed(2), " This transformer should be capable of 3250 watts for short periods");
  EXPECT_EQ(s.screen().at(2, 2).foreground, 11);
  EXPECT_EQ(s.screen().at(2, 2).background, 1);
}

/// The capacitance field of the last round of a session.
std::string last_capacitance(const std::string& input) {
  const std::string marker = "The maximum primary capacitance you can use is ";
  const std::string transcript = run(input);
  const std::size_t at = transcript.rfind(marker);
  if (at == std::string::npos) return "<none>";
  return transcript.substr(at + marker.size(), transcript.find(" u.f.d.", at) - at - marker.size());
}

struct BreakRateCase {
  const char* what;
  std::string input;
  const char* field;
  friend void PrintTo(const BreakRateCase& c, std::ostream* os) { *os << c.what; }
};

class FastBreakFactor : public ::testing::TestWithParam<BreakRateCase> {};

TEST_P(FastBreakFactor, AppliesOnlyToTheRoundThatAnsweredYes) {
  EXPECT_EQ(last_capacitance(GetParam().input), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, FastBreakFactor,
    ::testing::Values(
        BreakRateCase{"rotary_yes", "10000\n1\ny\n1\n30\nn\nn\n", "0.0045"},
        BreakRateCase{"rotary_capital_yes", "10000\n1\nY\n1\n30\nn\nn\n", "0.0045"},
        BreakRateCase{"rotary_no", "10000\n1\nn\n1\n30\nn\nn\n", "0.0056"},
        BreakRateCase{"rotary_word_yes", "10000\n1\nyes\n1\n30\nn\nn\n", "0.0056"},
        // A fixed gap after a fast rotary round: the earlier answer is forgotten.
        BreakRateCase{"fixed_after_fast", "10000\n1\ny\n1\n30\nn\ny\n10000\n2\n1\n30\nn\nn\n", "0.0056"},
        BreakRateCase{"other_gap_after_fast", "10000\n1\ny\n1\n30\nn\ny\n10000\n3\n1\n30\nn\nn\n", "0.0056"},
        BreakRateCase{"slow_after_fast", "10000\n1\ny\n1\n30\nn\ny\n10000\n1\nn\n1\n30\nn\nn\n", "0.0056"},
        // An aborted round does not reach the gap question and keeps nothing
        // that matters: the next round asks again.
        BreakRateCase{"fast_after_abort", "0\ny\n10000\n1\ny\n1\n30\nn\nn\n", "0.0045"}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

struct MaskCase {
  const char* what;
  std::string input;
  const char* field;
  friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.what; }
};

class CapacitanceMask : public ::testing::TestWithParam<MaskCase> {};

TEST_P(CapacitanceMask, RendersInTheMaskField) { EXPECT_EQ(last_capacitance(GetParam().input), GetParam().field); }

INSTANTIATE_TEST_SUITE_P(Values, CapacitanceMask,
                         ::testing::Values(MaskCase{"worked_example", "10000\n2\n1\n30\nn\nn\n", "0.0056"},
                                           // Negative V.A.: the "-" stands just before the point, no leading zero.
                                           MaskCase{"negative_small", "10000\n2\n2\n-1000\nn\nn\n", "-.0431"},
                                           // A sign and a digit need more than the one integer position: "%".
                                           MaskCase{"negative_one", "10000\n2\n2\n-40000\nn\nn\n", "%-1.7256"},
                                           MaskCase{"negative_ten", "10000\n2\n2\n-300000\nn\nn\n", "%-12.9418"},
                                           MaskCase{"negative_hundreds", "10000\n2\n2\n-1E7\nn\nn\n", "%-431.3935"},
                                           // 10 uF or more: "%" and the full number.
                                           MaskCase{"pole_over_ten", "10000\n2\n2\n300000\nn\nn\n", "%12.9418"},
                                           MaskCase{"neon_over_ten", "5000\n2\n1\n30000\nn\nn\n", "%11.2614"},
                                           // Four positions beyond the field is still the full number.
                                           MaskCase{"four_beyond", "10000\n2\n2\n1E9\nn\nn\n", "%43139.3516"}),
                         [](const auto& test_case) { return std::string(test_case.param.what); });

TEST(TransformerMatching, FarTooWideCapacitanceUsesTheExponentForm) {
  // -43139 uF needs five positions beyond the one-digit field: "%", then no
  // integer digit (the one position goes to the sign), four fraction digits
  // and the exponent.
  EXPECT_EQ(last_capacitance("10000\n2\n2\n-1E9\nn\nn\n"), "%-.4314E+05");
}

TEST(TransformerMatching, HardCopyOnlyOnAYes) {
  for (const char* answer : {"n", "", "yes", "N"}) {
    Session s(std::string("10000\n2\n1\n30\n") + answer + "\nn\n");
    TransformerMatching(s.con());
    EXPECT_TRUE(s.printed().empty()) << answer;
  }
  Session s("10000\n2\n1\n30\nY\nn\n");
  TransformerMatching(s.con());
  EXPECT_EQ(s.printed_lines().size(), 5u);
  EXPECT_EQ(s.printed_lines()[1], "TRANSFORMER PEAK SECONDARY VOLTAGE IS 14140 VOLTS");
}

TEST(TransformerMatching, PrinterFailureStopsTheProgram) {
  Session s("10000\n2\n1\n30\ny\nn\n");
  s.printer_device.open_fault = "Device unavailable";
  try {
    TransformerMatching(s.con());
    FAIL() << "the section went on after the printer failed";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.message(), "Device unavailable");
  }
  EXPECT_TRUE(s.printed().empty());
}

TEST(TransformerMatching, EndOfInputStopsTheProgram) {
  Session s("10000\n2\n");
  EXPECT_THROW(TransformerMatching(s.con()), ProgramStop);
}

}  // namespace
}  // namespace korvex
