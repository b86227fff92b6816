#include "gaps/rotary_gap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "gaps/transcript_text.h"
#include "support/case_name.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::after;
using testing::at_column;
using testing::Session;

const std::string kMenu = "\f\n" + at_column(27, "ROTARY GAP CALCULATIONS") +
                          "\n\nEnter choice:\n\nCalculate breaks per second - 1\n\n"
                          "Calculate electrode speed - 2\n";
const std::string kBreakRateTitle = "\f\n" + at_column(25, "ROTOR BREAKS PER SECOND CALC.") + "\n\n";
const std::string kSpeedTitle = "\f\n" + at_column(25, "ELECTRODE SPEED CALCULATION") + "\n\n";
const std::string kRpmQuestion = "Enter rotor speed in R.P.M.\n";
const std::string kElectrodeQuestion = "Enter number of rotating electrodes\n";
const std::string kDiameterQuestion = "Enter rotor electrode pattern diameter in inches\n";
const std::string kAnother = "\nDo another? Y or N\n";
const std::string kRotorDanger = "DANGER! EXCESSIVE ROTOR SPEED - EXCEEDS 6000 RPM\n\a";
const std::string kTooHigh = "BREAK RATE TOO HIGH - EXCEEDS 2000 BPS\n\a";
const std::string kTooLow = "BREAK RATE TOO LOW - LESS THAN 120 BPS\n\a";
const std::string kSpeedDanger = "DANGER! EXCESSIVE ELECTRODE SPEED - EXCEEDS 150 MPH\n\a";

std::string break_rate_report(const std::string& rpm, const std::string& electrodes, const std::string& rate) {
  return "\nWith a rotor speed of " + rpm + "R.P.M. and" + electrodes + "rotating electrodes\n" +
         "the break rate of this rotary gap is" + rate + "Breaks Per Second.\n\n";
}

std::string speed_report(const std::string& feet, const std::string& mph) {
  return "\n\nThe electrodes are moving at" + feet + "feet per second or" + mph + "M.P.H.\n";
}

std::string run(const std::string& input) {
  Session s(input);
  RotaryGap(s.con());
  return s.transcript();
}

TEST(RotaryGap, BreakRateWorkedExampleTranscript) {
  EXPECT_EQ(run("1\n3600\n8\nn\n"), kMenu + "? 1\n" + kBreakRateTitle + kRpmQuestion + "? 3600\n" + kElectrodeQuestion +
                                        "? 8\n" + break_rate_report(" 3600 ", " 8 ", " 480 ") + kAnother + "? n\n");
}

TEST(RotaryGap, ElectrodeSpeedWorkedExamplesTranscript) {
  // 12 in at 3600 rpm is shown; 15 in (160.64 mph) asks the diameter again;
  // 14 in (149.93 mph) is shown.
  EXPECT_EQ(run("2\n12\n3600\ny\n2\n15\n3600\n14\n3600\nn\n"),
            kMenu + "? 2\n" + kSpeedTitle + kDiameterQuestion + "? 12\n" + kRpmQuestion + "? 3600\n" +
                speed_report(" 188.4 ", " 128.513 ") + kAnother + "? y\n" +  //
                kMenu + "? 2\n" + kSpeedTitle + kDiameterQuestion + "? 15\n" + kRpmQuestion + "? 3600\n" +
                kSpeedDanger + kDiameterQuestion + "? 14\n" + kRpmQuestion + "? 3600\n" +
                speed_report(" 219.8 ", " 149.9318 ") + kAnother + "? n\n");
}

TEST(RotaryGap, Colours) {
  Session s("1\n0\nn\n");
  RotaryGap(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(2), at_column(25, "ROTOR BREAKS PER SECOND CALC."));
  EXPECT_EQ(screen.at(2, 25).foreground, 14);
  EXPECT_EQ(screen.row_trimmed(4), "Enter rotor speed in R.P.M.");
  EXPECT_EQ(screen.at(4, 1).foreground, 11);
  EXPECT_EQ(screen.at(4, 1).background, 1);
}

TEST(RotaryGap, MenuColours) {
  Session s("0\nn\n");
  RotaryGap(s.con());
  EXPECT_EQ(s.screen().at(2, 27).foreground, 14);
  EXPECT_EQ(s.screen().row_trimmed(4), "Enter choice:");
  EXPECT_EQ(s.screen().at(4, 1).foreground, 11);
}

struct ChoiceCase {
  const char* typed;
  std::string runs;
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.typed; }
};

class RotaryMenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RotaryMenuChoice, RoundsToTheNearestTiesToEven) {
  const std::string typed = GetParam().typed;
  const std::string next = after(run(typed + "\n0\nn\n"), "? " + typed + "\n");
  EXPECT_EQ(next.substr(0, GetParam().runs.size()), GetParam().runs);
}

const std::string kRunsBreakRate = kBreakRateTitle + kRpmQuestion + "? 0\nABORTED\n" + kAnother;
const std::string kRunsSpeed = kSpeedTitle + kDiameterQuestion + "? 0\nABORTED\n" + kAnother;

// Negative choices and choices beyond 255 run the break rate, like every
// other choice that names no entry.
INSTANTIATE_TEST_SUITE_P(Choices, RotaryMenuChoice,
                         ::testing::Values(ChoiceCase{"0", "ABORTED\n" + kAnother}, ChoiceCase{"0.4", kRunsBreakRate},
                                           ChoiceCase{"0.5", kRunsBreakRate}, ChoiceCase{"-0.4", kRunsBreakRate},
                                           ChoiceCase{"1", kRunsBreakRate}, ChoiceCase{"1.4", kRunsBreakRate},
                                           ChoiceCase{"1.5", kRunsSpeed}, ChoiceCase{"2", kRunsSpeed},
                                           ChoiceCase{"2.5", kRunsSpeed}, ChoiceCase{"2.6", kRunsBreakRate},
                                           ChoiceCase{"3.5", kRunsBreakRate}, ChoiceCase{"7", kRunsBreakRate},
                                           ChoiceCase{"255", kRunsBreakRate}, ChoiceCase{"256", kRunsBreakRate},
                                           ChoiceCase{"-1", kRunsBreakRate}, ChoiceCase{"-2", kRunsBreakRate},
                                           ChoiceCase{"1E30", kRunsBreakRate}, ChoiceCase{"-1E30", kRunsBreakRate}),
                         [](const auto& test_case) { return testing::typed_case_name(test_case.param.typed); });

struct LimitCase {
  const char* what;
  /// Typed after the menu choice; each script then aborts with 0.
  std::string input;
  /// What the section shows after the calculation's title.
  std::string shown;
  friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.what; }
};

class RotaryLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RotaryLimits, EachEndAcceptedAndEachRefusalReasksItsQuestion) {
  const std::string transcript = run(GetParam().input + "0\nn\n");
  const std::string body = after(after(transcript, "? "), "\n");
  EXPECT_EQ(body.substr(0, GetParam().shown.size()), GetParam().shown);
}

// Break rate: a refusal asks rotor speed and electrode count again.
// Electrode speed: a rotor speed refusal asks the rotor speed again, an
// excessive electrode speed asks the diameter again.
INSTANTIATE_TEST_SUITE_P(
    Limits, RotaryLimits,
    ::testing::Values(LimitCase{"rpm_6000", "1\n6000\n20\n",
                                kBreakRateTitle + kRpmQuestion + "? 6000\n" + kElectrodeQuestion + "? 20\n" +
                                    break_rate_report(" 6000 ", " 20 ", " 2000 ")},
                      LimitCase{
                          "rpm_6001", "1\n6001\n",
                          kBreakRateTitle + kRpmQuestion + "? 6001\n" + kRotorDanger + kRpmQuestion + "? 0\nABORTED\n"},
                      LimitCase{"rate_2100", "1\n6000\n21\n",
                                kBreakRateTitle + kRpmQuestion + "? 6000\n" + kElectrodeQuestion + "? 21\n" + kTooHigh +
                                    kRpmQuestion + "? 0\nABORTED\n"},
                      LimitCase{"rate_120", "1\n1800\n4\n",
                                kBreakRateTitle + kRpmQuestion + "? 1800\n" + kElectrodeQuestion + "? 4\n" +
                                    break_rate_report(" 1800 ", " 4 ", " 120 ")},
                      LimitCase{"rate_90", "1\n1800\n3\n",
                                kBreakRateTitle + kRpmQuestion + "? 1800\n" + kElectrodeQuestion + "? 3\n" + kTooLow +
                                    kRpmQuestion + "? 0\nABORTED\n"},
                      // No abort at the electrode count: 0 electrodes is a break rate too low.
                      LimitCase{"no_electrodes", "1\n3600\n0\n",
                                kBreakRateTitle + kRpmQuestion + "? 3600\n" + kElectrodeQuestion + "? 0\n" + kTooLow +
                                    kRpmQuestion + "? 0\nABORTED\n"},
                      LimitCase{"negative_rpm", "1\n-3600\n8\n",
                                kBreakRateTitle + kRpmQuestion + "? -3600\n" + kElectrodeQuestion + "? 8\n" + kTooLow +
                                    kRpmQuestion + "? 0\nABORTED\n"},
                      LimitCase{"speed_rpm_6001", "2\n12\n6001\n",
                                kSpeedTitle + kDiameterQuestion + "? 12\n" + kRpmQuestion + "? 6001\n" + kRotorDanger +
                                    kRpmQuestion + "? 0\nABORTED\n"},
                      LimitCase{"speed_rpm_6000", "2\n8\n6000\n",
                                kSpeedTitle + kDiameterQuestion + "? 8\n" + kRpmQuestion + "? 6000\n" +
                                    speed_report(" 209.3333 ", " 142.7922 ")},
                      // At 3600 rpm a pattern of 14.00637 inches (the single 14.0063696)
                      // gives exactly 150 mph through the stored steps, and the next single
                      // diameter up the nearest speed above it.
                      LimitCase{"just_under_150_mph", "2\n14.00636\n3600\n",
                                kSpeedTitle + kDiameterQuestion + "? 14.00636\n" + kRpmQuestion + "? 3600\n" +
                                    speed_report(" 219.8998 ", " 149.9999 ")},
                      LimitCase{"exactly_150_mph", "2\n14.00637\n3600\n",
                                kSpeedTitle + kDiameterQuestion + "? 14.00637\n" + kRpmQuestion + "? 3600\n" +
                                    speed_report(" 219.9 ", " 150 ")},
                      LimitCase{"just_over_150_mph", "2\n14.0063705\n3600\n",
                                kSpeedTitle + kDiameterQuestion + "? 14.0063705\n" + kRpmQuestion + "? 3600\n" +
                                    kSpeedDanger + kDiameterQuestion + "? 0\nABORTED\n"},
                      LimitCase{"negative_diameter", "2\n-12\n3600\n",
                                kSpeedTitle + kDiameterQuestion + "? -12\n" + kRpmQuestion + "? 3600\n" +
                                    speed_report("-188.4 ", "-128.513 ")},
                      LimitCase{"speed_rpm_abort", "2\n12\n",
                                kSpeedTitle + kDiameterQuestion + "? 12\n" + kRpmQuestion + "? 0\nABORTED\n"}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

struct FaultCase {
  const char* what;
  std::string input;
  std::string tail;
  friend void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }
};

class RotaryFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(RotaryFaults, OverflowShowsItsMessageThenTheClosingQuestion) {
  const std::string transcript = run(GetParam().input + "n\n");
  const std::string& tail = GetParam().tail;
  ASSERT_GE(transcript.size(), tail.size());
  EXPECT_EQ(transcript.substr(transcript.size() - tail.size()), tail);
  EXPECT_FALSE(testing::shows_non_finite(transcript));
}

INSTANTIATE_TEST_SUITE_P(Unbounded, RotaryFaults,
                         ::testing::Values(FaultCase{"electrode_count", "1\n6000\n3E38\n",
                                                     kElectrodeQuestion + "? 3E38\nOverflow\n" + kAnother + "? n\n"},
                                           FaultCase{"negative_electrode_count", "1\n6000\n-3E38\n",
                                                     kElectrodeQuestion + "? -3E38\nOverflow\n" + kAnother + "? n\n"},
                                           // The circumference overflows before the rotor speed is asked.
                                           FaultCase{"diameter", "2\n3E38\n",
                                                     kDiameterQuestion + "? 3E38\nOverflow\n" + kAnother + "? n\n"},
                                           // The circumference fits; times the rotor speed it does not.
                                           FaultCase{"diameter_times_speed", "2\n1E37\n6000\n",
                                                     kRpmQuestion + "? 6000\nOverflow\n" + kAnother + "? n\n"}),
                         [](const auto& test_case) { return std::string(test_case.param.what); });

}  // namespace
}  // namespace korvex
