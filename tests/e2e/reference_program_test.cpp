// The reference sections reached through the main menu and left back to it:
// the formula sub-menu's tools, the charts and the help pages.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program/main_menu.h"
#include "reference/reference_screens.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::chart_transcript;
using testing::ChartScreen;
using testing::count_clears;
using testing::count_of;
using testing::help_menu_transcript;
using testing::kPageTitles;
using testing::kSpark;
using testing::kSphere;
using testing::kToroid;
using testing::last_screen_rows;
using testing::Session;

// The whole way from the main menu through the formula sub-menu's solenoid
// and back is recorded in tests/golden/main_menu/formulas_solenoid_and_back.

TEST(FormulasFromMainMenu, EveryToolEndsInTheMainMenu) {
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

// From the main menu and back to it: the banner comes again after the chart.
TEST(ChartsFromMainMenu, ChoicesSevenNineAndElevenShowTheirChartAndComeBack) {
  const struct {
    const char* choice;
    const ChartScreen* chart;
  } cases[] = {{"7", &kToroid}, {"9", &kSphere}, {"11", &kSpark}, {"11.4", &kSpark}};
  for (const auto& c : cases) {
    Session s(std::string(c.choice) + "\n\n12\n");
    ASSERT_NO_THROW(MainMenu(s.con())) << c.choice;
    const std::string transcript = s.transcript();
    const std::size_t chart_start = transcript.find('\f', 1);
    ASSERT_NE(chart_start, std::string::npos);
    const std::size_t menu_again = transcript.find('\f', chart_start + 1);
    ASSERT_NE(menu_again, std::string::npos);
    EXPECT_EQ(transcript.substr(chart_start, menu_again - chart_start), chart_transcript(*c.chart, "")) << c.choice;
    const auto menu_rows = last_screen_rows(transcript.substr(0, transcript.rfind('\f')));
    ASSERT_FALSE(menu_rows.empty());
    EXPECT_EQ(menu_rows[0], "                                * K O R V E X *") << c.choice;
  }
}

// Choice 6 and back, twice: the help menu, then page 9 and a no.
TEST(ProgramInformationFromMainMenu, ChoiceSixShowsTheHelpMenuAndElevenComesBack) {
  Session s("6\n11\n6\n9\nN\n12\n");
  ASSERT_NO_THROW(MainMenu(s.con()));
  const std::string transcript = s.transcript();
  // Main menu, help menu, main menu, help menu, page 9, main menu, exit.
  ASSERT_EQ(count_clears(transcript), 7);
  std::vector<std::string> screens;
  for (std::size_t at = transcript.find('\f'); at != std::string::npos;) {
    const std::size_t next = transcript.find('\f', at + 1);
    screens.push_back(transcript.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  const std::string banner = "\f                                * K O R V E X *\n";
  EXPECT_EQ(screens[0].substr(0, banner.size()), banner);
  EXPECT_EQ(screens[1], help_menu_transcript("11"));
  EXPECT_EQ(screens[2].substr(0, banner.size()), banner);
  EXPECT_EQ(screens[3], help_menu_transcript("9"));
  EXPECT_EQ(screens[4].substr(0, 2 + kPageTitles[8].size()), "\f\n" + kPageTitles[8]);
  EXPECT_EQ(screens[5].substr(0, banner.size()), banner);
  EXPECT_EQ(screens[6], "\f");
}

}  // namespace
}  // namespace korvex
