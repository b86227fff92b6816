#include "capacitor/rolled_plate_capacitor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "capacitor/capacitor_calc.h"
#include "frame/console.h"
#include "support/case_name.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::last_screen_rows;
using testing::Session;

// The whole screens and sheets of the calculation's sessions are recorded in
// tests/golden/rolled_plate_capacitor/; these tests check single lines.

/// One rolled calculation over a script.
struct RolledRun {
  explicit RolledRun(std::string input) : session(std::move(input)) { RolledPlateCapacitor(session.con()); }
  Session session;
};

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
