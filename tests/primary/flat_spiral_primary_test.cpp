#include "primary/flat_spiral_primary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "frame/console.h"
#include "primary/spiral_primary_calc.h"
#include "primary/spiral_values.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

// The section's whole sessions are recorded in tests/golden/flat_spiral_primary/;
// these tests check the colours, the printer, and that the values typed in
// the boundary sessions are the boundaries.

/// The typed lines of a recorded session of this section, comments included.
std::string recorded_input(const std::string& name) {
  return read_golden(golden_root() / "flat_spiral_primary" / (name + ".input")).value_or("<no " + name + ">");
}

TEST(FlatSpiralPrimary, NoHardCopyNeverOpensThePrinter) {
  Session s("200\n.01\n6\n.25\n.25\n.75\nn\nn\n");
  FlatSpiralPrimary(s.con());
  EXPECT_TRUE(s.printed().empty());
  EXPECT_EQ(s.printer_device.opens, 0);
}

TEST(FlatSpiralPrimary, TitleInYellowAtColumn24AndTheQuestionsInLightCyan) {
  Session s("0\nn\n");
  FlatSpiralPrimary(s.con());
  // Rows 1 to 6: blank, title, two blanks, the blank before the question, the question.
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_text(2).find("FLAT SPIRAL PRIMARY CALCULATION"), 23u);
  EXPECT_EQ(screen.at(2, 24).foreground, kYellow);
  EXPECT_EQ(screen.at(2, 24).background, kBlue);
  EXPECT_EQ(screen.row_text(6).rfind("Enter the frequency in Khz.", 0), 0u);
  EXPECT_EQ(screen.at(6, 1).foreground, kLightCyan);
  EXPECT_EQ(screen.at(6, 1).background, kBlue);
}

/// A single written with the nine digits that bring it back exactly.
std::string typed_single(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", double(value));
  return text;
}

// The session two_hundred_microhenries types the capacitance that needs
// exactly 200 uH at 16 kHz, then the next smaller single, which needs a
// little more.
TEST(FlatSpiralPrimary, TwoHundredMicrohenriesSessionTypesTheBoundary) {
  float capacitance = 0.49f;
  while (needed_inductance(16, capacitance) > 200) capacitance = std::nextafter(capacitance, 1.f);
  ASSERT_EQ(needed_inductance(16, capacitance), 200.f);
  const float smaller = std::nextafter(capacitance, 0.f);
  ASSERT_GT(needed_inductance(16, smaller), 200.f);
  const std::string input = recorded_input("two_hundred_microhenries");
  EXPECT_NE(input.find("\n16\n" + typed_single(capacitance) + "\n0\ny\n16\n" + typed_single(smaller) + "\n"),
            std::string::npos)
      << input;
}

// The session needed_inductance_at_three_turns types the secondary diameter
// that makes 3 turns of the worked spiral exactly the 63.33925 uH that 200 kHz
// needs with 0.01 uF.
TEST(FlatSpiralPrimary, ThreeTurnsSessionTypesTheExactDiameter) {
  const float needed = needed_inductance(200, 0.01f);
  SpiralGeometry geometry = kWorkedGeometry;
  geometry.secondary_diameter = 113.f;
  while (inductance_at(geometry, 3) < needed) {
    geometry.secondary_diameter = std::nextafter(geometry.secondary_diameter, 200.f);
  }
  ASSERT_EQ(inductance_at(geometry, 3), needed);
  const std::string input = recorded_input("needed_inductance_at_three_turns");
  EXPECT_NE(input.find("\n200\n.01\n" + typed_single(geometry.secondary_diameter) + "\n"), std::string::npos) << input;
}

}  // namespace
}  // namespace korvex::testing
