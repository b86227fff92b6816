#include "reference/ohms_law.h"

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

const std::string kMenu = "\f\n" + std::string(31, ' ') +
                          "BASIC OHMS LAW\n"
                          "\nEnter the value to be solved for:\n"
                          "\nVoltage - 1\n"
                          "\nCurrent - 2\n"
                          "\nResistance - 3\n";
const std::string kClosing = "\nDo another Y or N\n";

// The three cases as far as their first question.
const std::string kVoltageCase = "\f\nEnter the current level in amp(s)\n";
const std::string kCurrentCase = "\fEnter voltage level in volt(s)\n";
const std::string kResistanceCase = "\f\nEnter the voltage level in volt(s)\n";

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

TEST(OhmsLawDialogue, MenuRoundingTiesToEven) {
  struct Case {
    const char* choice;
    const std::string* first_screen;
  };
  const Case cases[] = {
      {"1", &kVoltageCase},
      {"4", &kVoltageCase},
      {"0.2", &kVoltageCase},
      {"3.5", &kVoltageCase},  // rounded to 4
      {"1.5", &kCurrentCase},
      {"2.5", &kCurrentCase},
      {"2", &kCurrentCase},
      {"3", &kResistanceCase},
      {"2.6", &kResistanceCase},
      // Chosen for the results no menu line names at all: the first case.
      {"-2", &kVoltageCase},
      {"256", &kVoltageCase},
      {"1e30", &kVoltageCase},
  };
  for (const Case& c : cases) {
    Session s(std::string(c.choice) + "\n0\nn\n");
    OhmsLaw(s.con());
    EXPECT_EQ(s.transcript(), kMenu + "? " + c.choice + "\n" + *c.first_screen + "? 0\nABORTED\n" + kClosing + "? n\n")
        << c.choice;
  }
}

TEST(OhmsLawDialogue, ChoiceZeroAbortsToTheClosingQuestion) {
  Session s("0\nn\n");
  OhmsLaw(s.con());
  EXPECT_EQ(s.transcript(), kMenu + "? 0\nABORTED\n" + kClosing + "? n\n");
}

TEST(OhmsLawDialogue, SecondValueZeroAborts) {
  Session s("2\n120\n0\nn\n");
  OhmsLaw(s.con());
  EXPECT_EQ(s.transcript(), kMenu + "? 2\n" + kCurrentCase + "? 120\n\nEnter resistance in ohm(s)\n? 0\nABORTED\n" +
                                kClosing + "? n\n");
}

TEST(OhmsLawDialogue, YesShowsItsOwnMenuAgainAndAnythingElseLeaves) {
  Session yes("0\ny\n0\nyes\n");
  OhmsLaw(yes.con());
  EXPECT_EQ(yes.transcript(),
            kMenu + "? 0\nABORTED\n" + kClosing + "? y\n" + kMenu + "? 0\nABORTED\n" + kClosing + "? yes\n");
  Session empty("0\n\n");
  OhmsLaw(empty.con());
  EXPECT_EQ(empty.transcript(), kMenu + "? 0\nABORTED\n" + kClosing + "? \n");
}

TEST(OhmsLawDialogue, NegativeValuesAreTakenAsEntered) {
  Session s("1\n-2\n50\nn\n");
  OhmsLaw(s.con());
  EXPECT_EQ(s.screen().row_trimmed(8), "The voltage is-100 volt(s)");
}

TEST(OhmsLawDialogue, OverflowEndsTheCaseWithOneMessage) {
  struct Case {
    const char* input;
    std::string expected;
  };
  const Case cases[] = {
      {"1\n1e30\n1e30\nn\n", kMenu + "? 1\n" + kVoltageCase + "? 1e30\n\nEnter the resistance in ohms\n" +
                                 "? 1e30\nOverflow\n" + kClosing + "? n\n"},
      {"2\n1e30\n1e-30\nn\n", kMenu + "? 2\n" + kCurrentCase + "? 1e30\n\nEnter resistance in ohm(s)\n" +
                                  "? 1e-30\nOverflow\n" + kClosing + "? n\n"},
      {"3\n1e30\n1e-30\nn\n", kMenu + "? 3\n" + kResistanceCase + "? 1e30\n" +
                                  "\nEnter the current level in amp(s)\n? 1e-30\nOverflow\n" + kClosing + "? n\n"},
  };
  for (const Case& c : cases) {
    Session s(c.input);
    OhmsLaw(s.con());
    EXPECT_EQ(s.transcript(), c.expected) << c.input;
  }
}

}  // namespace
}  // namespace korvex
