#include "reference/ohms_law.h"

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

// The section's whole sessions (the menu's choices and their rounding, the
// aborts, the closing question, the overflows) are recorded in
// tests/golden/ohms_law/; these tests check rows and colours.

TEST(OhmsLawDialogue, MenuScreenAndColours) {
  Session s("0\nn\n");
  OhmsLaw(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(2), std::string(31, ' ') + "BASIC OHMS LAW");
  EXPECT_EQ(screen.at(2, 32).foreground, kYellow);
  EXPECT_EQ(screen.row_trimmed(4), "Enter the value to be solved for:");
  EXPECT_EQ(screen.at(4, 1).foreground, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(6), "Voltage - 1");
  EXPECT_EQ(screen.row_trimmed(8), "Current - 2");
  EXPECT_EQ(screen.row_trimmed(10), "Resistance - 3");
  EXPECT_EQ(screen.row_trimmed(11), "? 0");
  EXPECT_EQ(screen.row_trimmed(12), "ABORTED");
  EXPECT_EQ(screen.row_trimmed(13), "");
  EXPECT_EQ(screen.row_trimmed(14), "Do another Y or N");
}

TEST(OhmsLawDialogue, FirstQuestionRowOfEachCase) {
  struct Case {
    const char* choice;
    int row;
    const char* question;
  };
  const Case cases[] = {
      {"1", 2, "Enter the current level in amp(s)"},
      {"2", 1, "Enter voltage level in volt(s)"},  // the top row, no blank line before it
      {"3", 2, "Enter the voltage level in volt(s)"},
  };
  for (const Case& c : cases) {
    Session s(std::string(c.choice) + "\n0\nn\n");
    OhmsLaw(s.con());
    const Screen& screen = s.screen();
    EXPECT_EQ(screen.row_trimmed(c.row), c.question) << c.choice;
    EXPECT_EQ(screen.at(c.row, 1).foreground, kLightCyan) << c.choice;  // no title, no colour change
    EXPECT_EQ(screen.row_trimmed(c.row + 1), "? 0") << c.choice;
    EXPECT_EQ(screen.row_trimmed(c.row + 2), "ABORTED") << c.choice;
  }
}

TEST(OhmsLawDialogue, NegativeValuesAreTakenAsEntered) {
  Session s("1\n-2\n50\nn\n");
  OhmsLaw(s.con());
  EXPECT_EQ(s.screen().row_trimmed(8), "The voltage is-100 volt(s)");
}

}  // namespace
}  // namespace korvex
