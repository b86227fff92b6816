#include "reference/program_information.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "program/main_menu.h"
#include "frame/program_stop.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::last_screen_rows;
using testing::rows_of;
using testing::Session;

constexpr int kYellow = 14;
constexpr int kLightCyan = 11;
constexpr int kMaxTextWidth = 76;

const std::vector<std::string> kHelpMenuRows = {
    "",
    "                               Program information",
    "",
    " Enter choice:",
    "",
    "                Secondary design - 1      Trans/cap matching - 2",
    "",
    "                Series gaps - 3           Cap. constr - 4",
    "",
    "                Spiral pri. calc - 5      Toroid/sphere chart - 6",
    "",
    "                Rotary gap calc. - 7      Formula/wire chart - 8",
    "",
    "                Spark vrs pwr - 9         Program intro - 10",
    "",
    "                         Return to main menu - 11",
};

/// The help menu from a clear, with `typed` at its input line.
std::string help_menu_transcript(const std::string& typed) {
  std::string text = "\f";
  for (const std::string& row : kHelpMenuRows) text += row + "\n";
  return text + "? " + typed + "\n";
}

int count_clears(const std::string& transcript) {
  int clears = 0;
  for (char ch : transcript) clears += ch == '\f';
  return clears;
}

/// Every non-blank cell of `row` has foreground `colour`.
void expect_row_colour(const Screen& screen, int row, int colour) {
  for (int c = 1; c <= Screen::kColumns; ++c) {
    const Cell& cell = screen.at(row, c);
    if (cell.ch != ' ') {
      EXPECT_EQ(cell.foreground, colour) << "row " << row << " column " << c;
    }
  }
}

TEST(HelpMenu, ShowsRowByRowThenReturnsOnEleven) {
  Session s("11\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  EXPECT_EQ(s.transcript(), help_menu_transcript("11"));

  const Screen& screen = s.screen();
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(screen.row_trimmed(r), kHelpMenuRows[r - 1]) << "row " << r;
    expect_row_colour(screen, r, r == 2 ? kYellow : kLightCyan);
  }
  EXPECT_EQ(screen.row_trimmed(17), "? 11");
  EXPECT_EQ(screen.at(2, 32).ch, 'P');
  EXPECT_EQ(screen.at(2, 31).ch, ' ');
  // Left-hand entries at column 17, right-hand ones at column 43, the return
  // entry at column 26.
  for (int r = 6; r <= 14; r += 2) {
    EXPECT_EQ(screen.at(r, 16).ch, ' ') << "row " << r;
    EXPECT_NE(screen.at(r, 17).ch, ' ') << "row " << r;
    EXPECT_EQ(screen.at(r, 42).ch, ' ') << "row " << r;
    EXPECT_NE(screen.at(r, 43).ch, ' ') << "row " << r;
  }
  EXPECT_EQ(screen.at(16, 25).ch, ' ');
  EXPECT_EQ(screen.at(16, 26).ch, 'R');
}

TEST(HelpMenu, ZeroRedrawsTheMenuSilently) {
  Session s("0\n\n11\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  EXPECT_EQ(s.transcript(), help_menu_transcript("0") + help_menu_transcript("") + help_menu_transcript("11"));
  EXPECT_EQ(s.beeps(), 0);
}

TEST(HelpMenu, TextIsRedoneFromStart) {
  Session s("six\n11\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  EXPECT_EQ(s.transcript(), help_menu_transcript("six") + "Redo from start\n? 11\n");
}

const std::string kTitles[] = {
    "                            SECONDARY DESIGN",
    "                            Trans/capac. matching",
    "                                Series Gaps",
    "                         Capacitor design calculation",
    "                      Spiral primary coil calculations",
    "                          Toroid  and Sphere charts",
    "                       Rotary gap bps and speed calc.",
    "                          Formula and wire chart",
    "                       Spark length vrs power input",
    "                            Program introduction",
};

/// The title of the page a session shows after the help menu.
std::string page_title_shown(const std::string& choice) {
  Session s(choice + "\nn\n");
  ProgramInformation(s.con());
  const std::string transcript = s.transcript();
  EXPECT_EQ(count_clears(transcript), 2) << choice;
  // The title is on row 1 or 2 of the page.
  const Screen& screen = s.screen();
  return screen.row_trimmed(1).empty() ? screen.row_trimmed(2) : screen.row_trimmed(1);
}

TEST(HelpMenu, ChoicesRoundToEvenAndUnlistedOnesShowPageOne) {
  const struct {
    const char* choice;
    int page;
  } cases[] = {
      {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},    {"5", 5},     {"6", 6},      {"7", 7},
      {"8", 8},   {"9", 9},   {"10", 10}, {"0.4", 1},  {"10.5", 10}, {"11.5", 1},   {"12", 1},
      {"200", 1}, {"255", 1}, {"2.5", 2}, {"3.5", 4},  {"-0.4", 1},  {"-3", 1},     {"256", 1},
      {"1E+30", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(page_title_shown(c.choice), kTitles[c.page - 1]) << "choice " << c.choice;
  }
}

TEST(HelpMenu, ElevenAndItsRoundingsReturnAtOnce) {
  for (const std::string choice : {"11", "10.6", "11.4"}) {
    Session s(choice + "\n");
    ASSERT_NO_THROW(ProgramInformation(s.con())) << choice;
    EXPECT_EQ(s.transcript(), help_menu_transcript(choice));
  }
}

/// A page's expected layout, written as in its description: T title, B blank,
/// C back to light cyan, a digit n a paragraph of n lines, K the four-line
/// contact block.
struct PageLayout {
  int page;
  std::string layout;
  std::string closing_question;
};

const PageLayout kLayouts[] = {
    {1, "T C B B 6 B 4 2 B", "MORE INFO? Y OR N"},
    {2, "B T C B B 4 B 5 2 B", "MORE INFO? Y OR N"},
    {3, "B T C B 3 3 B", "MORE INFO? Y or N"},
    {4, "B T C B 3 1 B", "MORE INFO? Y or N"},
    {5, "B T C B 6 B 5 B 4 B", "MORE INFO? Y OR N"},
    {6, "B T C B B B 3 2 B", "MORE INFO? Y OR N"},
    {7, "B T C B B 2 2 B 3 B B B", "MORE INFO? Y OR N"},
    {8, "T B C 2 B", "MORE INFO? Y or N"},
    {9, "B T C B B 2 B B", "MORE INFO? Y or N"},
    {10, "T C B 4 B 5 B 2 B K B", "MORE INFO? Y OR N"},
};

void PrintTo(const PageLayout& layout, std::ostream* out) { *out << "page " << layout.page << " \"" << layout.layout << '"'; }

class PageLayouts : public ::testing::TestWithParam<PageLayout> {};

// Checks the page row by row from the screen: blank rows, the title row in
// yellow, light cyan from the colour change on, each paragraph's first line
// indented and its other lines starting at column 1, the closing question,
// then the input line; no line longer than 76 characters.
TEST_P(PageLayouts, FollowTheLayoutOnOneScreen) {
  const PageLayout& expected = GetParam();
  Session s(std::to_string(expected.page) + "\nn\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  const std::string transcript = s.transcript();
  ASSERT_EQ(count_clears(transcript), 2);
  const Screen& screen = s.screen();

  int row = 1;
  int colour = kYellow;
  int paragraphs = 0;
  std::istringstream steps(expected.layout);
  std::string step;
  while (steps >> step) {
    if (step == "B") {
      EXPECT_EQ(screen.row_trimmed(row), "") << "row " << row;
      ++row;
    } else if (step == "T") {
      EXPECT_EQ(screen.row_trimmed(row), kTitles[expected.page - 1]) << "row " << row;
      expect_row_colour(screen, row, kYellow);
      ++row;
    } else if (step == "C") {
      colour = kLightCyan;
    } else if (step == "K") {
      for (int i = 0; i < 4; ++i, ++row) {
        EXPECT_NE(screen.row_trimmed(row), "") << "contact row " << row;
        expect_row_colour(screen, row, colour);
      }
    } else {
      const int lines = std::stoi(step);
      // The first paragraph of page 1 is indented by two spaces, all others by one.
      const std::string indent = expected.page == 1 && paragraphs == 0 ? "  " : " ";
      const std::string first = screen.row_text(row);
      EXPECT_EQ(first.substr(0, indent.size()), indent) << "row " << row;
      EXPECT_NE(first[indent.size()], ' ') << "row " << row;
      for (int i = 1; i < lines; ++i) EXPECT_NE(screen.at(row + i, 1).ch, ' ') << "row " << row + i;
      for (int i = 0; i < lines; ++i) expect_row_colour(screen, row + i, colour);
      row += lines;
      ++paragraphs;
    }
  }
  EXPECT_EQ(colour, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(row), expected.closing_question) << "row " << row;
  expect_row_colour(screen, row, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(row + 1), "? n");
  for (int r = row + 2; r <= Screen::kRows; ++r) EXPECT_EQ(screen.row_trimmed(r), "") << "row " << r;

  // Nothing scrolled: the stream shows exactly the rows of the screen.
  const std::vector<std::string> page_rows = last_screen_rows(transcript);
  ASSERT_EQ(static_cast<int>(page_rows.size()), row + 1);
  for (int r = 1; r <= row + 1; ++r) {
    EXPECT_EQ(page_rows[r - 1], screen.row_trimmed(r)) << "row " << r;
    EXPECT_LE(page_rows[r - 1].size(), static_cast<std::size_t>(kMaxTextWidth)) << "row " << r;
  }
}

std::string page_test_name(const ::testing::TestParamInfo<PageLayout>& param_info) {
  return "Page" + std::to_string(param_info.param.page);
}

INSTANTIATE_TEST_SUITE_P(Information, PageLayouts, ::testing::ValuesIn(kLayouts), page_test_name);

TEST(PageLayouts, OnlyPagesOneEightAndTenHaveTheirTitleOnTheTopRow) {
  for (int page = 1; page <= 10; ++page) {
    Session s(std::to_string(page) + "\nn\n");
    ProgramInformation(s.con());
    const bool on_top = page == 1 || page == 8 || page == 10;
    EXPECT_EQ(s.screen().row_trimmed(1), on_top ? kTitles[page - 1] : "") << "page " << page;
  }
}

TEST(PageLayouts, PageTenPointsToTheProjectNotToAPerson) {
  Session s("10\nn\n");
  ProgramInformation(s.con());
  std::string contact;
  for (int r = 17; r <= 20; ++r) contact += s.screen().row_trimmed(r) + "\n";
  EXPECT_NE(contact.find("README"), std::string::npos) << contact;
  EXPECT_NE(contact.find("maintainers"), std::string::npos) << contact;
}

TEST(ClosingQuestion, OnlyYOrSmallYShowsTheHelpMenuAgain) {
  const struct {
    const char* answer;
    bool again;
  } cases[] = {{"Y", true}, {"y", true}, {" y ", true}, {"N", false}, {"yes", false}, {"YES", false}, {"", false}};
  for (const auto& c : cases) {
    const std::string script = std::string("3\n") + c.answer + "\n" + (c.again ? "11\n" : "");
    Session s(script);
    ASSERT_NO_THROW(ProgramInformation(s.con())) << '"' << c.answer << '"';
    const std::string transcript = s.transcript();
    EXPECT_EQ(count_clears(transcript), c.again ? 3 : 2) << '"' << c.answer << '"';
    const std::vector<std::string> rows = rows_of(transcript);
    ASSERT_GE(rows.size(), 2u);
    if (c.again) {
      EXPECT_EQ(transcript.substr(transcript.rfind('\f')), help_menu_transcript("11"));
    } else {
      EXPECT_EQ(rows.back(), std::string("? ") + c.answer);
      EXPECT_EQ(rows[rows.size() - 2], "MORE INFO? Y or N");
    }
  }
}

TEST(ClosingQuestion, AYesKeepsTheSectionGoingFromPageToPage) {
  Session s("5\nY\n0\n8\ny\n10\nN\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  const std::string transcript = s.transcript();
  // Help menu, page 5, help menu, help menu again after 0, page 8, help menu, page 10.
  EXPECT_EQ(count_clears(transcript), 7);
  EXPECT_EQ(s.screen().row_trimmed(1), kTitles[9]);
  EXPECT_EQ(s.beeps(), 0);
}

TEST(ClosingQuestion, EndOfInputStopsTheProgram) {
  Session s("1\n");
  EXPECT_THROW(ProgramInformation(s.con()), ProgramStop);
}

// From the main menu and back to it.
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
  EXPECT_EQ(screens[4].substr(0, 2 + kTitles[8].size()), "\f\n" + kTitles[8]);
  EXPECT_EQ(screens[5].substr(0, banner.size()), banner);
  EXPECT_EQ(screens[6], "\f");
}

}  // namespace
}  // namespace korvex
