#include "capacitor/flat_plate_capacitor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "capacitor/capacitor_calc.h"
#include "frame/console.h"
#include "support/case_name.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::last_screen_rows;
using testing::Session;

// The whole screens and sheets of the calculation's sessions are recorded in
// tests/golden/flat_plate_capacitor/; these tests check single lines.

/// One flat plate calculation over a script.
struct FlatRun {
  explicit FlatRun(std::string input) : session(std::move(input)) { FlatPlateCapacitor(session.con()); }
  Session session;
};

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
