/*
 * Runs the help section through scripted sessions and checks both the output stream and the screen
 * it leaves behind. A session types a menu choice, reads the page it brings up and answers the
 * closing question; a yes leads back to the menu, another answer leaves the section. Counting
 * clears in the stream tells how many screens were shown, while the screen gives the rows and
 * colours of the last one. Scripts must supply every answer the section asks for, since running
 * out of input raises ProgramStop.
 */
#include "reference/program_information.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/program_stop.h"
#include "reference/reference_screens.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::count_clears;
using testing::help_menu_transcript;
using testing::kPageTitles;
using testing::last_screen_rows;
using testing::rows_after_clear;
using testing::rows_of;
using testing::Session;

constexpr int kMaxTextWidth = 76;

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
  // The transcript is built with an empty answer, so its row 17 is a bare prompt. The loop
  // therefore stops at row 16, and the input line is checked separately with the typed 11.
  const std::vector<std::string> menu_rows = rows_after_clear(help_menu_transcript(""));
  ASSERT_EQ(menu_rows.size(), 17u);  // the menu and its input line
  for (int r = 1; r <= 16; ++r) {
    EXPECT_EQ(screen.row_trimmed(r), menu_rows[r - 1]) << "row " << r;
    // Blank rows pass the colour check without testing anything, because only non-blank cells are
    // compared.
    expect_row_colour(screen, r, r == 2 ? kYellow : kLightCyan);
  }
  EXPECT_EQ(screen.row_trimmed(17), "? 11");
  EXPECT_EQ(screen.at(2, 32).ch, 'P');
  EXPECT_EQ(screen.at(2, 31).ch, ' ');
  // Left-hand entries at column 17, right-hand ones at column 43, the return
  // entry at column 26.
  for (int r = 6; r <= 14; r += 2) {
    // Checking the blank before an entry as well as its first character pins the column from both
    // sides.
    EXPECT_EQ(screen.at(r, 16).ch, ' ') << "row " << r;
    EXPECT_NE(screen.at(r, 17).ch, ' ') << "row " << r;
    EXPECT_EQ(screen.at(r, 42).ch, ' ') << "row " << r;
    EXPECT_NE(screen.at(r, 43).ch, ' ') << "row " << r;
  }
  EXPECT_EQ(screen.at(16, 25).ch, ' ');
  EXPECT_EQ(screen.at(16, 26).ch, 'R');
}

TEST(HelpMenu, ZeroRedrawsTheMenuSilently) {
  // The empty second line acts as a 0 and redraws the menu too, so three menus appear in all.
  Session s("0\n\n11\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  EXPECT_EQ(s.transcript(), help_menu_transcript("0") + help_menu_transcript("") + help_menu_transcript("11"));
  EXPECT_EQ(s.beeps(), 0);
}

TEST(HelpMenu, TextIsRedoneFromStart) {
  Session s("six\n11\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  // Text that is not a number brings a message and a new prompt below the old one; the menu is not
  // drawn again.
  EXPECT_EQ(s.transcript(), help_menu_transcript("six") + "Redo from start\n? 11\n");
}

/// The title of the page a session shows after the help menu.
std::string page_title_shown(const std::string& choice) {
  // The n answers the page's closing question, so the section returns and leaves the page on the
  // screen.
  Session s(choice + "\nn\n");
  ProgramInformation(s.con());
  const std::string transcript = s.transcript();
  // One clear belongs to the menu and one to the page; a third would mean that the menu had come
  // back.
  EXPECT_EQ(count_clears(transcript), 2) << choice;
  // The title is on row 1 or 2 of the page.
  const Screen& screen = s.screen();
  return screen.row_trimmed(1).empty() ? screen.row_trimmed(2) : screen.row_trimmed(1);
}

TEST(HelpMenu, ChoicesRoundToEvenAndUnlistedOnesShowPageOne) {
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 10.5 gives 10, while 11.5 gives
  // 12, which is not listed and so shows page 1. Both 0.4 and -0.4 also show page 1, although they
  // round to 0; they do not redraw the menu as an entered 0 does.
  const struct {
    const char* choice;
    int page;
  } cases[] = {
      {"1", 1},   {"2", 2},   {"3", 3},    {"4", 4},     {"5", 5},    {"6", 6},     {"7", 7},   {"8", 8},
      {"9", 9},   {"10", 10}, {"0.4", 1},  {"10.5", 10}, {"11.5", 1}, {"12", 1},    {"200", 1}, {"255", 1},
      {"2.5", 2}, {"3.5", 4}, {"-0.4", 1}, {"-3", 1},    {"256", 1},  {"1E+30", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(page_title_shown(c.choice), kPageTitles[c.page - 1]) << "choice " << c.choice;
  }
}

TEST(HelpMenu, ElevenAndItsRoundingsReturnAtOnce) {
  for (const std::string choice : {"11", "10.6", "11.4"}) {
    // The script holds no answer to a closing question, so a choice that wrongly opened a page
    // would run out of input and throw.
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

// Page 3 reads as follows: row 1 blank, row 2 title, row 3 blank, paragraphs on rows 4 to 6 and 7
// to 9, row 10 blank. The question then falls on row 11 and the input line on row 12. The spelling
// of "or" differs between pages and is compared exactly.
const PageLayout kLayouts[] = {
    {1, "T C B B 6 B 4 2 B", "MORE INFO? Y OR N"},       {2, "B T C B B 4 B 5 2 B", "MORE INFO? Y OR N"},
    {3, "B T C B 3 3 B", "MORE INFO? Y or N"},           {4, "B T C B 3 1 B", "MORE INFO? Y or N"},
    {5, "B T C B 6 B 5 B 4 B", "MORE INFO? Y OR N"},     {6, "B T C B B B 3 2 B", "MORE INFO? Y OR N"},
    {7, "B T C B B 2 2 B 3 B B B", "MORE INFO? Y OR N"}, {8, "T B C 2 B", "MORE INFO? Y or N"},
    {9, "B T C B B 2 B B", "MORE INFO? Y or N"},         {10, "T C B 4 B 5 B 2 B K B", "MORE INFO? Y OR N"},
};

// GoogleTest finds this by its name and argument type and uses it to describe the parameter in
// failure messages.
void PrintTo(const PageLayout& layout, std::ostream* out) {
  *out << "page " << layout.page << " \"" << layout.layout << '"';
}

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

  // The row is the next one to check and moves on with each step except C, which only changes the
  // colour expected of later text.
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
      EXPECT_EQ(screen.row_trimmed(row), kPageTitles[expected.page - 1]) << "row " << row;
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
      // Any step that is not a known letter must be a line count; stoi throws on anything else, so
      // a mistyped layout fails the test.
      const int lines = std::stoi(step);
      // The first paragraph of page 1 is indented by two spaces, all others by one.
      const std::string indent = expected.page == 1 && paragraphs == 0 ? "  " : " ";
      const std::string first = screen.row_text(row);
      EXPECT_EQ(first.substr(0, indent.size()), indent) << "row " << row;
      EXPECT_NE(first[indent.size()], ' ') << "row " << row;
      // A nonblank first column on the following lines also proves that the paragraph has not
      // ended early.
      for (int i = 1; i < lines; ++i) EXPECT_NE(screen.at(row + i, 1).ch, ' ') << "row " << row + i;
      for (int i = 0; i < lines; ++i) expect_row_colour(screen, row + i, colour);
      row += lines;
      ++paragraphs;
    }
  }
  // Catches a layout that leaves out its C step, which would otherwise go on expecting yellow.
  EXPECT_EQ(colour, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(row), expected.closing_question) << "row " << row;
  expect_row_colour(screen, row, kLightCyan);
  EXPECT_EQ(screen.row_trimmed(row + 1), "? n");
  for (int r = row + 2; r <= Screen::kRows; ++r) EXPECT_EQ(screen.row_trimmed(r), "") << "row " << r;

  // Nothing scrolled: the stream shows exactly the rows of the screen.
  const std::vector<std::string> page_rows = last_screen_rows(transcript);
  // Here the row is that of the closing question, so the stream must hold one more row for the
  // input line. The assertion also guards the indexing below.
  ASSERT_EQ(static_cast<int>(page_rows.size()), row + 1);
  for (int r = 1; r <= row + 1; ++r) {
    EXPECT_EQ(page_rows[r - 1], screen.row_trimmed(r)) << "row " << r;
    EXPECT_LE(page_rows[r - 1].size(), static_cast<std::size_t>(kMaxTextWidth)) << "row " << r;
  }
}

std::string page_test_name(const ::testing::TestParamInfo<PageLayout>& param_info) {
  // GoogleTest needs unique test names without punctuation or spaces, so a page may appear only
  // once in the layouts.
  return "Page" + std::to_string(param_info.param.page);
}

// The prefix makes these run as Information/PageLayouts, apart from the plain PageLayouts test
// below; a test filter has to allow for both.
INSTANTIATE_TEST_SUITE_P(Information, PageLayouts, ::testing::ValuesIn(kLayouts), page_test_name);

TEST(PageLayouts, OnlyPagesOneEightAndTenHaveTheirTitleOnTheTopRow) {
  for (int page = 1; page <= 10; ++page) {
    Session s(std::to_string(page) + "\nn\n");
    ProgramInformation(s.con());
    const bool on_top = page == 1 || page == 8 || page == 10;
    EXPECT_EQ(s.screen().row_trimmed(1), on_top ? kPageTitles[page - 1] : "") << "page " << page;
  }
}

TEST(PageLayouts, PageTenPointsToTheProjectNotToAPerson) {
  Session s("10\nn\n");
  ProgramInformation(s.con());
  std::string contact;
  // These are the four rows of the K block: page 10's layout puts 16 rows before it. A change to
  // the paragraphs above must move this range too.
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
    // Only a yes needs the extra 11, to leave the menu that comes back.
    const std::string script = std::string("3\n") + c.answer + "\n" + (c.again ? "11\n" : "");
    Session s(script);
    ASSERT_NO_THROW(ProgramInformation(s.con())) << '"' << c.answer << '"';
    const std::string transcript = s.transcript();
    // Menu and page make two clears, and the menu shown again makes the third.
    EXPECT_EQ(count_clears(transcript), c.again ? 3 : 2) << '"' << c.answer << '"';
    const std::vector<std::string> rows = rows_of(transcript);
    ASSERT_GE(rows.size(), 2u);
    if (c.again) {
      // The text from the last form feed onward is the final screen alone, which must be a
      // complete menu.
      EXPECT_EQ(transcript.substr(transcript.rfind('\f')), help_menu_transcript("11"));
    } else {
      EXPECT_EQ(rows.back(), std::string("? ") + c.answer);
      EXPECT_EQ(rows[rows.size() - 2], "MORE INFO? Y or N");
    }
  }
}

TEST(ClosingQuestion, AYesKeepsTheSectionGoingFromPageToPage) {
  // The 0 is typed at the menu that follows page 5, so it costs one more clear without opening a
  // page.
  Session s("5\nY\n0\n8\ny\n10\nN\n");
  ASSERT_NO_THROW(ProgramInformation(s.con()));
  const std::string transcript = s.transcript();
  // Help menu, page 5, help menu, help menu again after 0, page 8, help menu, page 10.
  EXPECT_EQ(count_clears(transcript), 7);
  EXPECT_EQ(s.screen().row_trimmed(1), kPageTitles[9]);
  EXPECT_EQ(s.beeps(), 0);
}

TEST(ClosingQuestion, EndOfInputStopsTheProgram) {
  // The input ends after the choice, so page 1 is shown and its closing question finds nothing to
  // read.
  Session s("1\n");
  EXPECT_THROW(ProgramInformation(s.con()), ProgramStop);
}

}  // namespace
}  // namespace korvex
