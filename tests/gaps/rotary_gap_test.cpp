#include "gaps/rotary_gap.h"

#include <gtest/gtest.h>

#include <string>

#include "gaps/transcript_text.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::at_column;
using testing::Session;

// The section's whole sessions (the worked examples, the menu's choices and
// their rounding, every limit, the overflows) are recorded in
// tests/golden/rotary_gap/; these tests check the colours.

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

}  // namespace
}  // namespace korvex
