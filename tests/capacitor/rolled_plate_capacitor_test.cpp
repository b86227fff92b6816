#include "capacitor/rolled_plate_capacitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "capacitor/capacitor_calc.h"
#include "capacitor_screens.h"
#include "frame/console.h"
#include "rules/line_output.h"
#include "support/case_name.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::last_screen_rows;
using testing::Session;

/// One rolled calculation over a script.
struct RolledRun {
  explicit RolledRun(std::string input) : session(std::move(input)) { RolledPlateCapacitor(session.con()); }
  Session session;
};

long clears(const std::string& text) { return std::count(text.begin(), text.end(), '\f'); }

TEST(RolledPlateCapacitor, ExactlyTwoThousandthsIsTested) {
  RolledRun run("0.0625\n1\n1\n0.002\n0\n");
  // 1 square inch gives 0.0000144 uF: too low, back to the length on a cleared screen.
  EXPECT_EQ(last_screen_rows(run.session.transcript()),
            (std::vector<std::string>{"", "", "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT 0.000 UFD.", "",
                                      "Enter the overlapping length of the plates in inches", "? 0", "ABORTED", ""}));
}

// The rolled factor and the tolerance factors enter at their decimal value.
// Rounded to single first, the first three would show 0.040, 0.067 and 0.562,
// and the last two capacitances (the singles 0.9 and 1.1) would be accepted.
TEST(RolledPlateCapacitor, ConstantsEnterAtTheirWrittenValue) {
  struct Case {
    const char* input;
    const char* line;
  };
  const Case cases[] = {
      // 0.9 x 90 / 0.002 is 40500 picofarads.
      {"0.002\n9\n10\n35\n0\n", "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT 0.041 UFD."},
      {"0.001\n15\n5\n0.05\n0\n", "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT 0.068 UFD."},
      {"0.001\n25\n25\n0.6\nn\n", "The total capacitance of this unit is 0.563 u.f.d."},
      {"0.9\n900\n1000\n1\n0\n", "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT 0.900 UFD."},
      {"0.9\n1100\n1000\n1\n0\n", "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT 1.100 UFD."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    RolledRun run(c.input);
    const std::vector<std::string> screen = last_screen_rows(run.session.transcript());
    ASSERT_GE(screen.size(), 3u);
    EXPECT_EQ(screen[2], c.line);
  }
}

// With 0.9 inch of dielectric, 4500000 and 5500000 square inches give 4.5 and
// 5.5 uF, exactly 0.9 and 1.1 times a wanted 5 uF.
struct EndCase {
  const char* length;
  double tolerance_factor;
  const char* shown;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << "length " << c.length; }
};

class RolledToleranceEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(RolledToleranceEnd, IsAccepted) {
  const EndCase& c = GetParam();
  const float length = std::stof(c.length);
  ASSERT_EQ(static_cast<double>(capacitor::design_rolled_plate_capacitor({0.9f, length, 1000, 5}).results.capacitance),
            c.tolerance_factor * 5);
  RolledRun run(std::string("0.9\n") + c.length + "\n1000\n5\nn\n");
  const std::vector<std::string> screen = last_screen_rows(run.session.transcript());
  ASSERT_GE(screen.size(), 3u);
  EXPECT_EQ(screen[2], std::string("The total capacitance of this unit is ") + c.shown + " u.f.d.");
  EXPECT_EQ(run.session.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, RolledToleranceEnd,
                         ::testing::Values(EndCase{"4500", 0.9, "4.500"}, EndCase{"5500", 1.1, "5.500"}),
                         [](const auto& test_case) { return testing::typed_case_name(test_case.param.length); });

TEST(RolledPlateCapacitor, SheetOfSixLinesWithALargeCapacitance) {
  // 14.4 uF does not fit "#.###" and is shown after "%".
  RolledRun run("0.0625\n1000\n1000\n14\ny\n");
  EXPECT_EQ(run.session.printed_lines(), (std::vector<std::string>{
                                             "OIL FILLED ROLLED CAPACITOR SPECIFICATIONS:",
                                             "THE OVERLAPPING LENGTH OF THE PLATES IS 1000 INCHES",
                                             "THE OVERLAPPING WIDTH OF THE PLATES IS 1000 INCHES",
                                             "THE DIELECTRIC THICKNESS IS .0625 INCH",
                                             "The total capacitance of this unit is %14.400 u.f.d.",
                                             std::string(kSheetEnd),
                                         }));
  EXPECT_EQ(last_screen_rows(run.session.transcript()),
            (std::vector<std::string>{"", "", "The total capacitance of this unit is %14.400 u.f.d.", "",
                                      "This unit should be good for 12500 volts in Tesla coil service", "",
                                      "DO YOU WANT A HARD COPY Y OR N", "? y", ""}));
}

// The abort at each of the four questions; the blank line before the closing
// question follows.
TEST(RolledPlateCapacitor, ZeroAbortsAtEveryQuestion) {
  struct Case {
    const char* input;
    const char* tail;
  };
  const Case cases[] = {
      {"0\n", "Enter the dielectric thickness in inches\n? 0\nABORTED\n\n"},
      {"0.0625\n0\n", "Enter the overlapping length of the plates in inches\n? 0\nABORTED\n\n"},
      {"0.0625\n100\n0\n", "Enter the overlapping width of the plates in inches\n? 0\nABORTED\n\n"},
      {"0.0625\n100\n10\n0\n", "according to program 2 or the desired amount\n? 0\nABORTED\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    RolledRun run(c.input);
    const std::string text = run.session.transcript();
    const std::string tail = c.tail;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // Only the introduction cleared the screen: an abort comes before the test.
    EXPECT_EQ(clears(text), 1);
    EXPECT_TRUE(run.session.printed().empty());
  }
}

// A result too large for single precision ends the pass with the fault's
// message, where the step comes in the dialogue; the blank line before the
// closing question follows.
TEST(RolledPlateCapacitor, ResultsTooLargeForSingleEndThePassWithTheFault) {
  struct Case {
    const char* input;
    const char* tail;
  };
  const Case cases[] = {
      // The plate area, before the wanted capacitance is asked.
      {"0.0625\n1e30\n1e30\n", "? 1e30\nOverflow\n\n"},
      // The capacitance in picofarads, on the screen cleared for the test.
      {"1e-30\n1e10\n1e10\n1\n", "? 1\n\fOverflow\n\n"},
      // The rated voltage, after the accepted capacitance is shown.
      {"1e35\n1e19\n3e19\n0.0027\n",
       "? 0.0027\n\f\n\nThe total capacitance of this unit is 0.003 u.f.d.\nOverflow\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    RolledRun run(c.input);
    const std::string text = run.session.transcript();
    const std::string tail = c.tail;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_TRUE(run.session.printed().empty());
  }
}

TEST(RolledPlateCapacitor, TitleColours) {
  RolledRun run("0\n");
  const Screen& screen = run.session.screen();
  EXPECT_EQ(screen.row_trimmed(2), "                        ROLLED CAPACITOR CALCULATION.");
  EXPECT_EQ(screen.at(2, 25).foreground, kYellow);
  EXPECT_EQ(screen.at(4, 2).foreground, kLightCyan);
  EXPECT_EQ(screen.at(4, 2).background, kBlue);
}

}  // namespace
}  // namespace korvex
