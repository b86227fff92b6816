#include "reference/solenoid_inductance.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/program_stop.h"
#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

const std::string kTitle = "\f\n" + std::string(26, ' ') + "SELENOID COIL INDUCTANCE\n";
const std::string kDiameter = "\nEnter coil diameter in inches\n";
const std::string kTurns = "\nEnter the number of turns\n";
const std::string kLength = "\nEnter the length of the coil in inches\n";
const std::string kClosing = "\nDo another Y or N\n";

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

TEST(SolenoidInductanceDialogue, EachAbortAsksNothingMore) {
  struct Case {
    const char* input;
    std::string expected;
  };
  const Case cases[] = {
      {"0\nn\n", kTitle + kDiameter + "? 0\nABORTED\n" + kClosing + "? n\n"},
      {"4\n0\nn\n", kTitle + kDiameter + "? 4\n" + kTurns + "? 0\nABORTED\n" + kClosing + "? n\n"},
      // The length is always asked before it is tested; 0 then aborts with
      // neither the warning nor a result.
      {"-4\n500\n0\nn\n",
       kTitle + kDiameter + "? -4\n" + kTurns + "? 500\n" + kLength + "? 0\nABORTED\n" + kClosing + "? n\n"},
  };
  for (const Case& c : cases) {
    Session s(c.input);
    SolenoidInductance(s.con());
    EXPECT_EQ(s.transcript(), c.expected) << c.input;
    EXPECT_EQ(s.beeps(), 0) << c.input;
  }
}

TEST(SolenoidInductanceDialogue, OnlyYOrSmallYRepeats) {
  // Every other answer leaves the calculator; the next input is not read.
  for (const char* answer : {"n", "N", "yes", "YES", "", "x"}) {
    Session s(std::string("0\n") + answer + "\n0\nn\n");
    SolenoidInductance(s.con());
    EXPECT_EQ(s.transcript(), kTitle + kDiameter + "? 0\nABORTED\n" + kClosing + "? " + answer + "\n") << answer;
  }
  for (const char* answer : {"y", "Y", " y "}) {
    Session s(std::string("0\n") + answer + "\n0\nn\n");
    SolenoidInductance(s.con());
    EXPECT_EQ(s.transcript(), kTitle + kDiameter + "? 0\nABORTED\n" + kClosing + "? " + answer + "\n" + kTitle +
                                  kDiameter + "? 0\nABORTED\n" + kClosing + "? n\n")
        << answer;
  }
}

TEST(SolenoidInductanceDialogue, NegativeDiameterWarnsAndStillComputes) {
  // Radius -1, length 2: always too long; 1 x 100 / (-9 + 20) = 9.090909.
  Session s("-2\n10\n2\nn\n");
  SolenoidInductance(s.con());
  EXPECT_EQ(s.transcript(), kTitle + kDiameter + "? -2\n" + kTurns + "? 10\n" + kLength + "? 2\n" +
                                "COIL IS TOO LONG, INCREASE DIA. OR SHORTEN\n\a" +
                                "\nThe inductance of this coil is 9.090909 U.H.\n" + kClosing + "? n\n");
}

TEST(SolenoidInductanceDialogue, ZeroDenominatorAndOverflowEndThePassWithOneMessage) {
  struct Case {
    const char* input;
    std::string expected;
  };
  const Case cases[] = {
      // Radius -10, length 9: 9 x (-10) + 10 x 9 = 0.
      {"-20\n5\n9\nn\n", kTitle + kDiameter + "? -20\n" + kTurns + "? 5\n" + kLength + "? 9\n" +
                             "COIL IS TOO LONG, INCREASE DIA. OR SHORTEN\n\aDivision by zero\n" + kClosing + "? n\n"},
      {"1e30\n1\n1\nn\n",
       kTitle + kDiameter + "? 1e30\n" + kTurns + "? 1\n" + kLength + "? 1\n" + "Overflow\n" + kClosing + "? n\n"},
  };
  for (const Case& c : cases) {
    Session s(c.input);
    SolenoidInductance(s.con());
    EXPECT_EQ(s.transcript(), c.expected) << c.input;
  }
}

TEST(SolenoidInductanceDialogue, EndOfInputStopsTheProgram) {
  Session s("4\n500\n");
  EXPECT_THROW(SolenoidInductance(s.con()), ProgramStop);
}

}  // namespace
}  // namespace korvex
