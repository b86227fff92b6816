#include "gaps/transformer_matching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "frame/program_stop.h"
#include "gaps/transcript_text.h"
#include "rules/number_format.h"
#include "rules/number_input.h"
#include "support/case_name.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::after;
using testing::at_column;
using testing::Session;

/// The title block: a blank line, the title at column 23, a blank line.
const std::string kTitle = "\n" + at_column(23, "TRANSFORMER/CAPACITOR MATCHING") + "\n\n";
const std::string kVoltsQuestion = "What is your transformer secondary R.M.S. voltage\n";
const std::string kGapQuestion = "Is the spark gap a (1) rotary or (2) fixed\n";
const std::string kBreakRateQuestion = "Will the break rate exceed 360 bps?  Y OR N\n";
const std::string kTypeQuestion = "\nWhat type transformer? 1=neon (shunted), 2=pole & potential (nonshunted)\n";
const std::string kCurrentQuestion = "What is your transformer(s) maximum secondary current in m.a.\n";
const std::string kVoltAmpereQuestion = "\nWhat is the continuous V.A. rating of your transformer?\n";
const std::string kMore = "DO YOU WANT TO DO MORE Y OR N\n";

std::string capacitor_report(const std::string& field, const std::string& rating) {
  return "\nThe maximum primary capacitance you can use is " + field + " u.f.d.\n\n" +
         "It should have a voltage rating (sinewave) of at least" + rating + "volts A.C.\n" +
         "to insure reliability!\n\n";
}

std::string power_advice(const std::string& watts) {
  return "\n This transformer should be capable of" + watts + "watts for short periods\n" +
         "at a duty cycle of about 10% (I.E. 10 seconds on - 90 seconds off)\n" +
         "assuming a reasonable value of percent impedance.\n" +
         "Any amount of current limiting will reduce this level.\n";
}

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

TEST(TransformerMatching, PoleScreenAfterTheClear) {
  Session s("10000\n2\n2\n1000\nn\nn\n");
  TransformerMatching(s.con());
  const std::vector<std::string> rows = testing::last_screen_rows(s.transcript());
  const std::vector<std::string> expected = {
      "",
      " This transformer should be capable of 3250 watts for short periods",
      "at a duty cycle of about 10% (I.E. 10 seconds on - 90 seconds off)",
      "assuming a reasonable value of percent impedance.",
      "Any amount of current limiting will reduce this level.",
      "",
      "The maximum primary capacitance you can use is 0.0431 u.f.d.",
      "",
      "It should have a voltage rating (sinewave) of at least 25000 volts A.C.",
      "to insure reliability!",
      "",
      "DO YOU WANT A HARD COPY Y OR N",
      "? n",
      "DO YOU WANT TO DO MORE Y OR N",
      "? n",
  };
  EXPECT_EQ(rows, expected);
  // The clear keeps the colours of the dialogue.
  EXPECT_EQ(s.screen().at(2, 2).foreground, 11);
  EXPECT_EQ(s.screen().at(2, 2).background, 1);
}

struct VoltageCase {
  const char* typed;
  /// What follows the voltage's input line.
  std::string next;
  friend void PrintTo(const VoltageCase& c, std::ostream* os) { *os << c.typed; }
};

class TransformerVoltageLimits : public ::testing::TestWithParam<VoltageCase> {};

TEST_P(TransformerVoltageLimits, AcceptOrRefuse) {
  const std::string typed = GetParam().typed;
  // An accepted voltage is followed by the gap question; a refused one by its
  // message and the title printed again below (no clear), then the voltage
  // question, where 0 aborts.
  const std::string transcript = run(typed + "\n2\n1\n0\nn\n0\nn\n");
  EXPECT_EQ(after(transcript, "? " + typed + "\n").substr(0, GetParam().next.size()), GetParam().next);
  EXPECT_EQ(std::count(transcript.begin(), transcript.end(), '\f'), 1);
}

const std::string kRefusedLow = "\nVOLTAGE MUST BE 5000 OR GREATER\n\a\n" + kTitle + kVoltsQuestion;
const std::string kRefusedHigh = "\nMUST BE LESS THAN 50000 VOLTS !!!\n\a" + kTitle + kVoltsQuestion;

INSTANTIATE_TEST_SUITE_P(EachEnd, TransformerVoltageLimits,
                         ::testing::Values(VoltageCase{"5000", "\n" + kGapQuestion},
                                           VoltageCase{"50000", "\n" + kGapQuestion}, VoltageCase{"4999", kRefusedLow},
                                           VoltageCase{"4999.99", kRefusedLow}, VoltageCase{"-10000", kRefusedLow},
                                           VoltageCase{"50001", kRefusedHigh}, VoltageCase{"50000.01", kRefusedHigh},
                                           VoltageCase{"1E30", kRefusedHigh}),
                         [](const auto& test_case) { return testing::typed_case_name(test_case.param.typed); });

TEST(TransformerMatching, ZeroVoltsAbortsToTheClosingQuestion) {
  EXPECT_EQ(run("0\ny\n0\nn\n"), "\f" + kTitle + kVoltsQuestion + "? 0\nABORTED\n" + kMore + "? y\n" + "\f" + kTitle +
                                     kVoltsQuestion + "? 0\nABORTED\n" + kMore + "? n\n");
}

struct CurrentCase {
  const char* typed;
  std::string next;
  friend void PrintTo(const CurrentCase& c, std::ostream* os) { *os << c.typed; }
};

class NeonCurrentLimit : public ::testing::TestWithParam<CurrentCase> {};

TEST_P(NeonCurrentLimit, FifteenMilliamperesIsTheLeast) {
  const std::string typed = GetParam().typed;
  const std::string transcript = run("10000\n2\n1\n" + typed + "\n0\nn\n");
  EXPECT_EQ(after(transcript, "? " + typed + "\n").substr(0, GetParam().next.size()), GetParam().next);
}

// A refused current asks only the current again: not the voltage, gap or type.
const std::string kRefusedCurrent =
    "NOT ENOUGH CURRENT FOR TESLA COIL WORK, THIS PROGRAM REQUIRES AT LEAST 15 MA.\n\a\n" + kCurrentQuestion +
    "? 0\nABORTED\n" + kMore;

INSTANTIATE_TEST_SUITE_P(
    EachEnd, NeonCurrentLimit,
    ::testing::Values(CurrentCase{"15", "\nThe maximum primary capacitance you can use is 0.0028 u.f.d."},
                      CurrentCase{"14.9", kRefusedCurrent}, CurrentCase{"-30", kRefusedCurrent},
                      CurrentCase{"0", "ABORTED\n" + kMore}),
    [](const auto& test_case) { return testing::typed_case_name(test_case.param.typed); });

struct TypeCase {
  const char* typed;
  bool neon;
  friend void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.typed; }
};

class TransformerTypeChoice : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TransformerTypeChoice, OnlyExactlyOneIsNeon) {
  const std::string typed = GetParam().typed;
  const std::string next = after(run("10000\n2\n" + typed + "\n0\nn\n"), kTypeQuestion + "? " + typed + "\n");
  const std::string& question = GetParam().neon ? kCurrentQuestion : kVoltAmpereQuestion;
  EXPECT_EQ(next.substr(0, question.size()), question);
}

// The type is compared with 1 as typed, never rounded.
INSTANTIATE_TEST_SUITE_P(NotRounded, TransformerTypeChoice,
                         ::testing::Values(TypeCase{"1", true}, TypeCase{"1.0", true}, TypeCase{"0", false},
                                           TypeCase{"2", false}, TypeCase{"3", false}, TypeCase{"0.9", false},
                                           TypeCase{"1.1", false}, TypeCase{"1.5", false}, TypeCase{"-1", false}),
                         [](const auto& test_case) { return testing::typed_case_name(test_case.param.typed); });

struct GapCase {
  const char* typed;
  bool asks_break_rate;
  friend void PrintTo(const GapCase& c, std::ostream* os) { *os << c.typed; }
};

class GapTypeChoice : public ::testing::TestWithParam<GapCase> {};

TEST_P(GapTypeChoice, OnlyExactlyOneIsRotary) {
  const std::string typed = GetParam().typed;
  const std::string answer = GetParam().asks_break_rate ? "y\n" : "";
  const std::string next = after(run("10000\n" + typed + "\n" + answer + "1\n0\nn\n"), "? " + typed + "\n");
  const std::string expected =
      GetParam().asks_break_rate ? kBreakRateQuestion + "? y\n" + kTypeQuestion : kTypeQuestion;
  EXPECT_EQ(next.substr(0, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(NotRounded, GapTypeChoice,
                         ::testing::Values(GapCase{"1", true}, GapCase{"2", false}, GapCase{"0", false},
                                           GapCase{"1.4", false}, GapCase{"0.6", false}, GapCase{"3", false}),
                         [](const auto& test_case) { return testing::typed_case_name(test_case.param.typed); });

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

TEST(TransformerMatching, NegativeVoltAmperesOnScreenAndPaper) {
  Session s("10000\n2\n2\n-1000\ny\nn\n");
  TransformerMatching(s.con());
  EXPECT_EQ(after(s.transcript(), "? -1000\n"), "\f" + power_advice("-3250 ") + capacitor_report("-.0431", " 25000 ") +
                                                    "DO YOU WANT A HARD COPY Y OR N\n? y\n" + kMore + "? n\n");
  EXPECT_EQ(s.printed_lines().at(2), "The maximum primary capacitance you can use is -.0431 u.f.d.");
}

struct FaultCase {
  const char* what;
  const char* volt_amperes;
  const char* message;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }
};

class UnboundedVoltAmperes : public ::testing::TestWithParam<FaultCase> {};

TEST_P(UnboundedVoltAmperes, ShowTheFaultThenTheClosingQuestion) {
  Session s(std::string("10000\n2\n2\n") + GetParam().volt_amperes + "\nn\n");
  TransformerMatching(s.con());
  const std::string transcript = s.transcript();
  EXPECT_EQ(after(transcript, std::string("? ") + GetParam().volt_amperes + "\n"),
            std::string("\f") + GetParam().message + "\n" + kMore + "? n\n");
  EXPECT_FALSE(testing::shows_non_finite(transcript));
  EXPECT_TRUE(s.printed().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, UnboundedVoltAmperes,
                         ::testing::Values(FaultCase{"huge", "3E38", "Overflow"},
                                           FaultCase{"huge_negative", "-3E38", "Overflow"}),
                         [](const auto& test_case) { return std::string(test_case.param.what); });

TEST(TransformerMatching, TinyVoltAmperesShowTheirWattsBeforeTheImpedanceFails) {
  // The watts and the advice come before the impedance is computed: a current
  // too small to divide by leaves them on the screen, then the fault.
  for (const auto& [volt_amperes, message] : {std::pair{"1E-40", "Overflow"}, std::pair{"1E-45", "Division by zero"}}) {
    Session s(std::string("10000\n2\n2\n") + volt_amperes + "\nn\n");
    TransformerMatching(s.con());
    const float watts = static_cast<float>(double(parse_number(volt_amperes).value()) * 3.25f);
    EXPECT_EQ(after(s.transcript(), std::string("? ") + volt_amperes + "\n"),
              "\f" + power_advice(format_free(watts)) + message + "\n" + kMore + "? n\n")
        << volt_amperes;
  }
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
