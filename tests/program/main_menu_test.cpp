// The main menu: its screen, the choice test and the rounding of the choice.

#include "program/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/program_stop.h"
#include "program/program.h"
#include "rules/number_input.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::Session;

/// The menu's rows as recorded (tests/golden/main_menu/exit.*).
std::vector<std::string> menu_rows() {
  return testing::rows_after_clear(testing::screen_before_answer("main_menu/exit.screen", "12"));
}

/// The program over a string script; returns its status and fills `out`.
int run_script(const std::string& input, std::string& out) {
  testing::StringLineSource source(input);
  testing::StringByteSink sink;
  testing::MemoryPrinter printer;
  int status = 0;
  {
    StreamBackend backend(source, sink);
    status = run_program(backend, printer);
  }
  out = sink.text;
  return status;
}

int banners_in(const std::string& transcript) {
  int count = 0;
  for (std::size_t at = transcript.find("* K O R V E X *"); at != std::string::npos;
       at = transcript.find("* K O R V E X *", at + 1)) {
    ++count;
  }
  return count;
}

TEST(MainMenu, ScreenRowByRowWithItsColumnsAndColours) {
  Session s("");
  EXPECT_THROW(MainMenu(s.con()), ProgramStop);  // end of input at the choice
  const std::vector<std::string> rows = menu_rows();
  ASSERT_EQ(rows.size(), 21u);
  for (int row = 1; row <= 21; ++row) {
    EXPECT_EQ(s.screen().row_trimmed(row), rows[row - 1]) << "row " << row;
  }
  EXPECT_EQ(s.screen().row_trimmed(22), "?");
  EXPECT_EQ(s.screen().row(), 22);
  EXPECT_EQ(s.screen().column(), 3);
  // The banner name blinks in yellow, the asterisks are yellow, the rest light cyan, all on blue.
  EXPECT_EQ(s.screen().at(1, 33).foreground, 30);
  EXPECT_EQ(s.screen().at(1, 47).foreground, 30);
  EXPECT_EQ(s.screen().at(3, 17).foreground, 11);
  EXPECT_EQ(s.screen().at(5, 22).foreground, 11);
  EXPECT_EQ(s.screen().at(7, 35).foreground, 11);
  EXPECT_EQ(s.screen().at(8, 2).foreground, 14);
  EXPECT_EQ(s.screen().at(8, 79).foreground, 14);
  EXPECT_EQ(s.screen().at(11, 7).foreground, 11);
  EXPECT_EQ(s.screen().at(11, 44).ch, 'T');
  EXPECT_EQ(s.screen().at(21, 44).ch, 'E');
  for (int row : {1, 8, 22, 25}) EXPECT_EQ(s.screen().at(row, 80).background, 1) << row;
}

TEST(MainMenu, TheProgramShowsTheMenuAndEndsOnTwelve) {
  std::string out;
  EXPECT_EQ(run_script("12\n", out), 0);
  EXPECT_EQ(out, testing::screen_before_answer("main_menu/exit.screen", "12") + "? 12\n\f");
}

TEST(MainMenu, ChoicesOutsideOneToTwelveRedrawSilently) {
  // Each refused choice shows the whole menu again from a cleared screen, with
  // no message and no beep; 12.4 and 12.5 are above 12 and redraw too.
  std::string out;
  EXPECT_EQ(run_script("0\n-3\n13\n0.9\n12.4\n12.5\n12\n", out), 0);
  EXPECT_EQ(banners_in(out), 7);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 8);
  EXPECT_EQ(out.find('\a'), std::string::npos);
  EXPECT_EQ(out.find("Redo"), std::string::npos);
}

TEST(MainMenu, ElevenAndAHalfRoundsToTwelveAndEnds) {
  std::string out;
  EXPECT_EQ(run_script("11.5\n", out), 0);
  EXPECT_EQ(banners_in(out), 1);
  EXPECT_EQ(out.substr(out.size() - 8), "? 11.5\n\f");
}

TEST(MainMenu, EndOfInputAtTheChoiceEndsWithStatusTwo) {
  std::string out;
  EXPECT_EQ(run_script("", out), 2);
  EXPECT_EQ(out.substr(out.size() - 5), "12\n? ");
}

TEST(RoundChoice, NearestWithTiesToEven) {
  const std::pair<float, std::int64_t> cases[] = {
      {1.4f, 1},  {1.5f, 2},   {2.5f, 2},     {3.5f, 4},           {11.5f, 12},           {0.4f, 0},
      {-0.5f, 0}, {-1.5f, -2}, {255.5f, 256}, {1e20f, 2147483647}, {-1e20f, -2147483647},
  };
  for (const auto& [choice, whole] : cases) EXPECT_EQ(round_choice(choice), whole) << choice;
}

}  // namespace
}  // namespace korvex
