#include "capacitor/flat_plate_capacitor.h"

#include <gtest/gtest.h>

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

/// One flat plate calculation over a script.
struct FlatRun {
  explicit FlatRun(std::string input) : session(std::move(input)) { FlatPlateCapacitor(session.con()); }
  Session session;
};

// The abort at each numeric question; nothing is printed.
TEST(FlatPlateCapacitor, ZeroAbortsAtEveryQuestionButTheDielectricMenu) {
  struct Case {
    const char* input;
    const char* tail;
  };
  const Case cases[] = {
      {"0\n", "can handle according to program 2 or the desired value.\n? 0\n\nABORTED\n"},
      {"0.01\n0\n", "Enter the overlapping length of the plates in inches\n? 0\nABORTED\n"},
      {"0.01\n10\n0\n", "Enter the overlapping width of the plates in inches\n? 0\nABORTED\n"},
      {"0.01\n10\n10\n1\n0\n", "Enter the dielectric thickness in inches\n? 0\nABORTED\n"},
      {"0.01\n10\n10\n1\n0.0625\n0\n",
       "Mylar - 6\n? 1\n\nEnter the dielectric thickness in inches\n? 0.0625\n"
       "ENTER NUMBER OF PLATES\n? 0\nABORTED\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    FlatRun run(c.input);
    const std::string text = run.session.transcript();
    const std::string tail = c.tail;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(run.session.beeps(), 0);
    EXPECT_TRUE(run.session.printed().empty());
  }
}

// Each sheet line holds the label, the number as the screen shows it and the
// unit; the plate count is printed as entered.
struct SheetCase {
  const char* input;
  std::vector<std::string> sheet;
  friend void PrintTo(const SheetCase& c, std::ostream* os) { *os << ::testing::PrintToString(c.input); }
};

class FlatPlateSheet : public ::testing::TestWithParam<SheetCase> {};

std::string sheet_case_name(const ::testing::TestParamInfo<SheetCase>& test_case) {
  const char* const names[] = {"two_plates", "two_and_a_half_plates", "capacitance_overflows"};
  return names[test_case.index];
}

TEST_P(FlatPlateSheet, PrintsEightLines) {
  FlatRun run(GetParam().input);
  EXPECT_EQ(run.session.printed_lines(), GetParam().sheet);
  EXPECT_EQ(last_screen_rows(run.session.transcript())[0], GetParam().sheet[6]);
}

INSTANTIATE_TEST_SUITE_P(
    PlateCounts, FlatPlateSheet,
    ::testing::Values(
        // Two plates, one gap.
        SheetCase{"0.08\n100\n100\n2\n0.0625\n2\ny\n",
                  {"OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS", "THE PLATE OVERLAPPING LENGTH IS 100 INCHES",
                   "THE PLATE OVERLAPPING WIDTH IS 100 INCHES", "THE DIELECTRIC THICKNESS IS .0625 INCH",
                   "THE NUMBER OF PLATES IS 2 ", "THE RATED VOLTAGE WILL BE 14062.5 VOLTS",
                   "The total capacitance of this unit is 0.082 u.f.d.", std::string(kSheetEnd)}},
        // Two and a half plates, one and a half gaps.
        SheetCase{"1.8\n100\n100\n5\n0.01\n2.5\ny\n",
                  {"OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS", "THE PLATE OVERLAPPING LENGTH IS 100 INCHES",
                   "THE PLATE OVERLAPPING WIDTH IS 100 INCHES", "THE DIELECTRIC THICKNESS IS .01 INCH",
                   "THE NUMBER OF PLATES IS 2.5 ", "THE RATED VOLTAGE WILL BE 14000 VOLTS",
                   "The total capacitance of this unit is 1.781 u.f.d.", std::string(kSheetEnd)}},
        // 9.9995 uF rounds to 10 at three decimals and overflows "#.###".
        SheetCase{"10\n10\n10\n1\n0.0625\n12683\ny\n",
                  {"OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS", "THE PLATE OVERLAPPING LENGTH IS 10 INCHES",
                   "THE PLATE OVERLAPPING WIDTH IS 10 INCHES", "THE DIELECTRIC THICKNESS IS .0625 INCH",
                   "THE NUMBER OF PLATES IS 12683 ", "THE RATED VOLTAGE WILL BE 12500 VOLTS",
                   "The total capacitance of this unit is %10.000 u.f.d.", std::string(kSheetEnd)}}),
    sheet_case_name);

// With 1000 by 1000 inches of polyethylene and two plates these thicknesses
// give 4.5 and 5.5 uF, exactly 0.9 and 1.1 times a wanted 5 uF.
struct EndCase {
  const char* thickness_typed;
  float thickness;
  double tolerance_factor;
  const char* shown;
  friend void PrintTo(const EndCase& c, std::ostream* os) { *os << "thickness " << c.thickness_typed; }
};

class FlatPlateToleranceEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(FlatPlateToleranceEnd, IsAccepted) {
  const EndCase& c = GetParam();
  ASSERT_EQ(static_cast<double>(
                capacitor::design_flat_plate_capacitor({5, 1000, 1000, 1, c.thickness, 2}).results.capacitance),
            c.tolerance_factor * 5);
  FlatRun run(std::string("5\n1000\n1000\n1\n") + c.thickness_typed + "\n2\nn\n");
  EXPECT_EQ(last_screen_rows(run.session.transcript())[0],
            std::string("The total capacitance of this unit is ") + c.shown + " u.f.d.");
  EXPECT_EQ(run.session.beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothEnds, FlatPlateToleranceEnd,
                         ::testing::Values(EndCase{"0.109511115", 0.109511115f, 0.9, "4.500"},
                                           EndCase{"0.0896000043", 0.0896000043f, 1.1, "5.500"}),
                         [](const auto& test_case) {
                           return testing::typed_case_name(test_case.param.thickness_typed);
                         });

// 0.224 and the tolerance factors enter at their decimal value. Rounded to
// single first, the first three would show 0.039, 0.025 and 0.095, and the
// last two capacitances (the singles 0.9 and 1.1) would be accepted.
TEST(FlatPlateCapacitor, ConstantsEnterAtTheirWrittenValue) {
  struct Case {
    const char* input;
    const char* line;
  };
  const Case cases[] = {
      {"0.05\n25\n25\n1\n0.04\n6\n0\n",
       "? 6\nNOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT 0.038 UFD.\n"},
      {"0.02\n25\n25\n3\n0.04\n2\n0\n",
       "? 2\nTOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 0.024 UFD.\n"},
      {"0.1\n25\n25\n4\n0.02\n6\nn\n", "? 6\n\fThe total capacitance of this unit is 0.094 u.f.d.\n"},
      {"1\n1000\n1000\n1\n0.547555566\n2\n0\n",
       "? 2\nNOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT 0.900 UFD.\n"},
      {"1\n1000\n1000\n1\n0.448\n2\n0\n",
       "? 2\nTOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 1.100 UFD.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    FlatRun run(c.input);
    EXPECT_NE(run.session.transcript().find(c.line), std::string::npos) << run.session.transcript();
  }
}

TEST(FlatPlateCapacitor, NegativeLengthGivesANegativeCapacitanceThatIsTooLow) {
  FlatRun run("0.01\n-10\n10\n1\n0.0625\n13\n0\n");
  const std::string text = run.session.transcript();
  EXPECT_NE(text.find("? 13\n"
                      "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT -.009 UFD.\n"
                      "\aENTER NUMBER OF PLATES\n"
                      "? 0\n"
                      "ABORTED\n"),
            std::string::npos);
}

TEST(FlatPlateCapacitor, ResultsTooLargeForSingleEndThePassWithTheFault) {
  struct Case {
    const char* input;
    const char* tail;
  };
  const Case cases[] = {
      // The plate area.
      {"0.01\n1e30\n1e30\n", "? 1e30\nOverflow\n"},
      // The capacitance in picofarads.
      {"0.01\n1e19\n1e19\n3\n1e-30\n3\n", "ENTER NUMBER OF PLATES\n? 3\nOverflow\n"},
      // The thickness in thousandths, after the accepted result is shown.
      {"0.005\n1e18\n1e18\n1\n1e36\n10001\n",
       "? 10001\n\fThe total capacitance of this unit is 0.005 u.f.d.\nOverflow\n"},
      // The rated voltage from the thousandths, likewise.
      {"1.5\n1e19\n3e19\n1\n1e35\n1001\n", "? 1001\n\fThe total capacitance of this unit is 1.478 u.f.d.\nOverflow\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    FlatRun run(c.input);
    const std::string text = run.session.transcript();
    const std::string tail = c.tail;
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_TRUE(run.session.printed().empty());
  }
}

TEST(FlatPlateCapacitor, TitleColours) {
  FlatRun run("0\n");
  const Screen& screen = run.session.screen();
  EXPECT_EQ(screen.row_trimmed(2), "                     FLAT PLATE CAPACITOR CALCULATION.");
  EXPECT_EQ(screen.at(2, 22).foreground, kYellow);
  EXPECT_EQ(screen.at(4, 1).foreground, kLightCyan);
  EXPECT_EQ(screen.at(4, 1).background, kBlue);
}

}  // namespace
}  // namespace korvex
