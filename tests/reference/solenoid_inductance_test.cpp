#include "reference/solenoid_inductance.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/program_stop.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

// The section's whole sessions are recorded in
// tests/golden/solenoid_inductance/; these tests check rows and colours, and
// the closing question's answers against the recorded screen.

TEST(SolenoidInductanceDialogue, ScreenRowsAndColours) {
  Session s("4\n500\n16\nn\n");
  SolenoidInductance(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(1), "");
  EXPECT_EQ(screen.row_trimmed(2), std::string(26, ' ') + "SELENOID COIL INDUCTANCE");
  EXPECT_EQ(screen.at(2, 27).foreground, kYellow);
  EXPECT_EQ(screen.at(2, 27).background, kBlue);
  EXPECT_EQ(screen.row_trimmed(4), "Enter coil diameter in inches");
  EXPECT_EQ(screen.at(4, 1).foreground, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(5), "? 4");
  EXPECT_EQ(screen.row_trimmed(7), "Enter the number of turns");
  EXPECT_EQ(screen.row_trimmed(10), "Enter the length of the coil in inches");
  EXPECT_EQ(screen.row_trimmed(13), "The inductance of this coil is 5617.978 U.H.");
  EXPECT_EQ(screen.row_trimmed(15), "Do another Y or N");
  EXPECT_EQ(screen.row_trimmed(16), "? n");
}

TEST(SolenoidInductanceDialogue, OnlyYOrSmallYRepeats) {
  // The pass aborted at the diameter, down to the closing question's answer.
  const std::string aborted = testing::screen_before_answer("solenoid_inductance/aborted_at_each_question.screen", "y");
  // Every other answer leaves the calculator; the next input is not read.
  for (const char* answer : {"n", "N", "yes", "YES", "", "x"}) {
    Session s(std::string("0\n") + answer + "\n0\nn\n");
    SolenoidInductance(s.con());
    EXPECT_EQ(s.transcript(), aborted + "? " + answer + "\n") << answer;
  }
  for (const char* answer : {"y", "Y", " y "}) {
    Session s(std::string("0\n") + answer + "\n0\nn\n");
    SolenoidInductance(s.con());
    EXPECT_EQ(s.transcript(), aborted + "? " + answer + "\n" + aborted + "? n\n") << answer;
  }
}

TEST(SolenoidInductanceDialogue, EndOfInputStopsTheProgram) {
  Session s("4\n500\n");
  EXPECT_THROW(SolenoidInductance(s.con()), ProgramStop);
}

}  // namespace
}  // namespace korvex
