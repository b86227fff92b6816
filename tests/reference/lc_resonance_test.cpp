#include "reference/lc_resonance.h"

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

// The section's whole sessions (the worked examples, the aborts, the open
// cases) are recorded in tests/golden/lc_resonance/; this test checks rows and
// colours.

TEST(LcResonanceDialogue, ScreenRows) {
  Session s(".01\n10000\nn\n");
  LcResonance(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(2), std::string(24, ' ') + "RESONATE FREQUENCY CALCULATION");
  EXPECT_EQ(screen.at(2, 25).foreground, kYellow);
  EXPECT_EQ(screen.row_trimmed(5), " Enter the capacitance in ufd.:");
  EXPECT_EQ(screen.at(5, 2).foreground, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(7), " Enter the inductance in uh.:");
  EXPECT_EQ(screen.row_trimmed(12), "The resonate frequency of this L-C combination is   15.9 khz.");
  EXPECT_EQ(screen.row_trimmed(14), "DO MORE? Y OR N");
}

}  // namespace
}  // namespace korvex
