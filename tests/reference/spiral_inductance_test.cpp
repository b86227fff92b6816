#include "reference/spiral_inductance.h"

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

// The section's whole sessions (the worked example, the aborts, the faults)
// are recorded in tests/golden/spiral_inductance/; this test checks where the
// sketches stand.

TEST(SpiralInductanceDialogue, SketchesStandAtTheirColumns) {
  Session s("5\n3\n10\nn\n");
  SpiralInductance(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(2), std::string(27, ' ') + "Spiral coil inductance");
  EXPECT_EQ(screen.at(2, 28).foreground, kYellow);
  // Rows 4 and 5: the bars either side of the centre and the R marker from the
  // middle of the gap (column 28) to the middle of the right-hand bars (34).
  const std::string bars = screen.row_text(4);
  EXPECT_EQ(bars.substr(0, 19), "Side view  -->     ");
  EXPECT_EQ(bars.substr(19, 6), "||||||");  // columns 20 to 25
  EXPECT_EQ(bars.substr(30, 6), "||||||");  // columns 31 to 36
  EXPECT_EQ(screen.at(4, 4).foreground, kLightCyan);
  const std::string r_marker = screen.row_trimmed(5);
  EXPECT_EQ(r_marker.find('|'), 27u);
  EXPECT_EQ(r_marker.rfind('|'), 33u);
  EXPECT_EQ(r_marker.substr(27), "| -R- |");
  EXPECT_EQ(screen.row_trimmed(7), "Enter measurement R in inches");
  // Rows 10 and 11: the W marker spans the right-hand bars, columns 25 to 31.
  const std::string width_bars = screen.row_trimmed(10);
  EXPECT_EQ(width_bars.find('|'), 12u);
  EXPECT_EQ(width_bars.substr(24), "|||||||");
  const std::string w_marker = screen.row_trimmed(11);
  EXPECT_EQ(w_marker.find('|'), 24u);
  EXPECT_EQ(w_marker.substr(24), "| -W- |");
  EXPECT_EQ(screen.row_trimmed(13), "Enter measurement W in inches");
  EXPECT_EQ(screen.row_trimmed(15), "Enter number of turns");  // no blank line before it
  EXPECT_EQ(screen.row_trimmed(18), "The inductance of this coil is 34.24657 U.H.");
  EXPECT_EQ(screen.row_trimmed(20), "Do another Y or N");
}

}  // namespace
}  // namespace korvex
