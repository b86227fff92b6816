#include "reference/formulas_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "reference/reference_screens.h"
#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::count_of;
using korvex::testing::formulas_menu_screen;
using korvex::testing::kSolenoidTitle;
using korvex::testing::Session;

const std::string kSpiral = "\f\n" + std::string(27, ' ') + "Spiral coil inductance\n";
const std::string kOhmsLaw = "\f\n" + std::string(31, ' ') + "BASIC OHMS LAW\n";
const std::string kWireChart = "\f\n" + std::string(29, ' ') + "ENAMELED WIRE CHART\n";
const std::string kLcResonance = "\f\n" + std::string(24, ' ') + "RESONATE FREQUENCY CALCULATION\n";

TEST(FormulasMenuDialogue, ScreenAndColours) {
  Session s("6\n");
  FormulasMenu(s.con());
  EXPECT_EQ(s.transcript(), formulas_menu_screen() + "? 6\n");
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(1), "");
  EXPECT_EQ(screen.row_trimmed(2), std::string(27, ' ') + "FORMULAS + WIRE CHART");
  EXPECT_EQ(screen.at(2, 28).foreground, kYellow);
  EXPECT_EQ(screen.at(2, 28).background, kBlue);
  EXPECT_EQ(screen.row_trimmed(4), "Enter choice:");
  EXPECT_EQ(screen.at(4, 1).foreground, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(6), "Calculate selenoid coil inductance - 1");
  EXPECT_EQ(screen.row_trimmed(16), "Main menu - 6");
  EXPECT_EQ(screen.row_trimmed(17), "? 6");  // the input line follows directly
}

TEST(FormulasMenuDialogue, ZeroRedrawsTheMenuWithoutMessageOrBeep) {
  Session s("0\n0\n6\n");
  FormulasMenu(s.con());
  EXPECT_EQ(s.transcript(),
            formulas_menu_screen() + "? 0\n" + formulas_menu_screen() + "? 0\n" + formulas_menu_screen() + "? 6\n");
}

TEST(FormulasMenuDialogue, ChoicesRoundToEvenAndUnlistedOnesRunTheSolenoid) {
  struct Case {
    const char* choice;
    const std::string* tool;  ///< nullptr: straight back to the main menu
  };
  const Case cases[] = {
      {"1", &kSolenoidTitle},
      {"0.3", &kSolenoidTitle},
      {"7", &kSolenoidTitle},
      {"200", &kSolenoidTitle},
      {"255", &kSolenoidTitle},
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
      {"-3", &kSolenoidTitle},
      {"256", &kSolenoidTitle},
      {"1e30", &kSolenoidTitle},
      {"-1e30", &kSolenoidTitle},
  };
  for (const Case& c : cases) {
    // Each tool is left at once: 0 aborts it (Enter alone leaves the chart) and n ends it.
    const std::string leave = c.tool == &kWireChart ? "\n" : "0\nn\n";
    Session s(std::string(c.choice) + "\n" + (c.tool ? leave : ""));
    FormulasMenu(s.con());
    const std::string transcript = s.transcript();
    const std::string menu_part = formulas_menu_screen() + "? " + c.choice + "\n";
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

}  // namespace
}  // namespace korvex
