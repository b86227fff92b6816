#include "reference/lc_resonance.h"

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

const std::string kTitle = "\f\n" + std::string(24, ' ') + "RESONATE FREQUENCY CALCULATION\n\n\n";
const std::string kCapacitance = " Enter the capacitance in ufd.:\n";
const std::string kInductance = " Enter the inductance in uh.:\n";
const std::string kClosing = "\nDO MORE? Y OR N\n";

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

TEST(LcResonanceDialogue, AbortsAskNothingMore) {
  Session first("0\nn\n");
  LcResonance(first.con());
  EXPECT_EQ(first.transcript(), kTitle + kCapacitance + "? 0\nABORTED\n" + kClosing + "? n\n");
  Session second(".01\n0\nno\n");
  LcResonance(second.con());
  EXPECT_EQ(second.transcript(),
            kTitle + kCapacitance + "? .01\n" + kInductance + "? 0\nABORTED\n" + kClosing + "? no\n");
}

TEST(LcResonanceDialogue, OpenCasesShowOneMessageThenTheClosingQuestion) {
  struct Case {
    const char* capacitance;
    const char* inductance;
    const char* message;
  };
  const Case cases[] = {
      {"-.01", "10000", "Illegal function call"},
      {"1e-30", "1e-30", "Division by zero"},
      {"1e38", "1e38", "Overflow"},
  };
  for (const Case& c : cases) {
    Session s(std::string(c.capacitance) + "\n" + c.inductance + "\nn\n");
    LcResonance(s.con());
    EXPECT_EQ(s.transcript(), kTitle + kCapacitance + "? " + c.capacitance + "\n" + kInductance + "? " + c.inductance +
                                  "\n" + c.message + "\n" + kClosing + "? n\n")
        << c.message;
  }
}

}  // namespace
}  // namespace korvex
