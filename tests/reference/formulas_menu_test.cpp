#include "reference/formulas_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "program/main_menu.h"
#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

const std::string kMenu = "\f\n" + std::string(27, ' ') +
                          "FORMULAS + WIRE CHART\n"
                          "\nEnter choice:\n"
                          "\nCalculate selenoid coil inductance - 1\n"
                          "\nCalculate spiral coil inductance - 2\n"
                          "\nBasic ohms law - 3\n"
                          "\nWire chart - 4\n"
                          "\nFreq. of L-C combination - 5\n"
                          "\nMain menu - 6\n";

const std::string kSolenoid = "\f\n" + std::string(26, ' ') + "SELENOID COIL INDUCTANCE\n";
const std::string kSpiral = "\f\n" + std::string(27, ' ') + "Spiral coil inductance\n";
const std::string kOhmsLaw = "\f\n" + std::string(31, ' ') + "BASIC OHMS LAW\n";
const std::string kWireChart = "\f\n" + std::string(29, ' ') + "ENAMELED WIRE CHART\n";
const std::string kLcResonance = "\f\n" + std::string(24, ' ') + "RESONATE FREQUENCY CALCULATION\n";

int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(FormulasMenuDialogue, ScreenAndColours) {
  Session s("6\n");
  FormulasMenu(s.con());
  EXPECT_EQ(s.transcript(), kMenu + "? 6\n");
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(1), "");
  EXPECT_EQ(screen.row_trimmed(2), std::string(27, ' ') + "FORMULAS + WIRE CHART");
  EXPECT_EQ(screen.at(2, 28).foreground, 14);
  EXPECT_EQ(screen.at(2, 28).background, 1);
  EXPECT_EQ(screen.row_trimmed(4), "Enter choice:");
  EXPECT_EQ(screen.at(4, 1).foreground, 11);
  EXPECT_EQ(screen.row_trimmed(6), "Calculate selenoid coil inductance - 1");
  EXPECT_EQ(screen.row_trimmed(16), "Main menu - 6");
  EXPECT_EQ(screen.row_trimmed(17), "? 6");  // the input line follows directly
}

TEST(FormulasMenuDialogue, ZeroRedrawsTheMenuWithoutMessageOrBeep) {
  Session s("0\n0\n6\n");
  FormulasMenu(s.con());
  EXPECT_EQ(s.transcript(), kMenu + "? 0\n" + kMenu + "? 0\n" + kMenu + "? 6\n");
}

TEST(FormulasMenuDialogue, ChoicesRoundToEvenAndUnlistedOnesRunTheSolenoid) {
  struct Case {
    const char* choice;
    const std::string* tool;  ///< nullptr: straight back to the main menu
  };
  const Case cases[] = {
      {"1", &kSolenoid},
      {"0.3", &kSolenoid},
      {"7", &kSolenoid},
      {"200", &kSolenoid},
      {"255", &kSolenoid},
      {"2", &kSpiral},
      {"1.5", &kSpiral},
      {"2.5", &kSpiral},
      {"3", &kOhmsLaw},
      {"3.4", &kOhmsLaw},
      {"4", &kWireChart},
      {"4.5", &kWireChart},
      {"5", &kLcResonance},
      {"4.6", &kLcResonance},
      {"6", nullptr},
      {"5.5", nullptr},
      {"6.5", nullptr},
      // No menu line names these: chosen to run the solenoid like the rest.
      {"-3", &kSolenoid},
      {"256", &kSolenoid},
      {"1e30", &kSolenoid},
      {"-1e30", &kSolenoid},
  };
  for (const Case& c : cases) {
    // Each tool is left at once: 0 aborts it (Enter alone leaves the chart) and n ends it.
    const std::string leave = c.tool == &kWireChart ? "\n" : "0\nn\n";
    Session s(std::string(c.choice) + "\n" + (c.tool ? leave : ""));
    FormulasMenu(s.con());
    const std::string transcript = s.transcript();
    const std::string menu_part = kMenu + "? " + c.choice + "\n";
    ASSERT_EQ(transcript.substr(0, menu_part.size()), menu_part) << c.choice;
    const std::string after = transcript.substr(menu_part.size());
    if (c.tool) {
      EXPECT_EQ(after.substr(0, c.tool->size()), *c.tool) << c.choice;
    } else {
      EXPECT_EQ(after, "") << c.choice;
    }
    EXPECT_EQ(count_of(transcript, "Main menu - 6"), 1) << c.choice;
  }
}

TEST(FormulasMenuDialogue, NoToolComesBackToTheSubMenu) {
  // The Ohm's law calculator shows its own menu again on a yes; its no, like
  // the no of every tool, ends the whole section.
  Session s("3\n0\ny\n0\nn\n");
  FormulasMenu(s.con());
  const std::string transcript = s.transcript();
  EXPECT_EQ(count_of(transcript, "Main menu - 6"), 1);
  EXPECT_EQ(count_of(transcript, "BASIC OHMS LAW"), 2);
  EXPECT_EQ(transcript.substr(transcript.size() - 4), "? n\n");
}

// The whole way from the main menu and back: choice 10, the solenoid worked
// example, n at the closing question, the main menu again, 12.
TEST(FormulasMenuDialogue, FromTheMainMenuAndBack) {
  Session s("10\n1\n4\n500\n16\nn\n12\n");
  MainMenu(s.con());
  const std::string transcript = s.transcript();
  const std::string main_menu = transcript.substr(0, transcript.find("? 10\n"));
  ASSERT_NE(main_menu.find("Formulas + wire chart - 10"), std::string::npos);
  EXPECT_EQ(transcript, main_menu + "? 10\n" + kMenu + "? 1\n" + kSolenoid +
                            "\nEnter coil diameter in inches\n? 4\n"
                            "\nEnter the number of turns\n? 500\n"
                            "\nEnter the length of the coil in inches\n? 16\n"
                            "\nThe inductance of this coil is 5617.978 U.H.\n"
                            "\nDo another Y or N\n? n\n" +
                            main_menu + "? 12\n\f");
}

TEST(FormulasMenuDialogue, EveryToolEndsInTheMainMenu) {
  // Each tool's way out, reached through main-menu choice 10; the main menu
  // follows each time (its banner counted), the sub-menu never.
  const char* const scripts[] = {
      "10\n1\n0\nn\n12\n",           // solenoid, abort, no
      "10\n2\n5\n3\n10\nN\n12\n",    // spiral worked example, no
      "10\n3\n1\n2\n50\n\n12\n",     // Ohm's law, empty answer
      "10\n4\n\n12\n",               // wire chart, Enter alone
      "10\n5\n.01\n10000\nn\n12\n",  // L-C, no
      "10\n6\n12\n",                 // back at once
  };
  for (const char* script : scripts) {
    Session s(script);
    MainMenu(s.con());
    const std::string transcript = s.transcript();
    EXPECT_EQ(count_of(transcript, "* K O R V E X *"), 2) << script;
    EXPECT_EQ(count_of(transcript, "Main menu - 6"), 1) << script;
    EXPECT_EQ(transcript.substr(transcript.size() - 6), "? 12\n\f") << script;
  }
}

}  // namespace
}  // namespace korvex
