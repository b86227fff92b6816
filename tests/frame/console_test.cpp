// The input line as the sections see it: numbers, answers, "Redo from start",
// the warning beep and end of input.

#include "frame/console.h"

#include <gtest/gtest.h>

#include "frame/program_stop.h"
#include "rules/number_input.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::Session;

TEST(Console, AskNumberRedoesFromStartUntilTheLineIsANumber) {
  // Trailing letters, a second item after a comma and a line without digits are each refused; a
  // blank between digits is skipped, so "1 000" reads as 1000. One ask_number call takes all four
  // lines.
  Session s("12abc\n1,2\nabc\n1 000\n");
  EXPECT_EQ(s.con().ask_number(), 1000.f);
  EXPECT_EQ(s.transcript(), "? 12abc\nRedo from start\n? 1,2\nRedo from start\n? abc\nRedo from start\n? 1 000\n");
}

TEST(Console, EmptyLineIsZeroAndTooLargeANumberIsRefused) {
  // 1E39 lies beyond the largest float, about 3.4E38, so it is refused like text and the same call
  // goes on to read -5.
  Session s("\n1E39\n-5\n");
  EXPECT_EQ(s.con().ask_number(), 0.f);
  EXPECT_EQ(s.con().ask_number(), -5.f);
  EXPECT_EQ(s.transcript(), "? \n? 1E39\nRedo from start\n? -5\n");
}

TEST(Console, AnswersAndYes) {
  // Blanks or quotes around y or Y do not keep it from counting as yes, but the whole word yes
  // does not count.
  Session s("  y  \nyes\n\"Y\"\n\na, b\nN\n");
  EXPECT_TRUE(is_yes(s.con().ask_answer()));
  EXPECT_FALSE(is_yes(s.con().ask_answer()));
  EXPECT_TRUE(is_yes(s.con().ask_answer()));
  EXPECT_EQ(s.con().ask_answer(), "");
  // A comma would start a second item: refused, then N is taken.
  EXPECT_EQ(s.con().ask_answer(), "N");
  EXPECT_NE(s.transcript().find("? a, b\nRedo from start\n? N\n"), std::string::npos);
}

TEST(Console, InputLineIsCutAtTwoHundredFiftyFiveCharacters) {
  Session s(std::string(300, '7') + "\n");
  EXPECT_EQ(s.con().ask_answer(), std::string(255, '7'));
  // "? " and 255 characters wrap over four rows of the screen.
  EXPECT_EQ(s.transcript(), "? " + std::string(78, '7') + "\n" + std::string(80, '7') + "\n" + std::string(80, '7') +
                                "\n" + std::string(17, '7') + "\n");
}

TEST(Console, CarriageReturnOfCrLfLinesIsNotPartOfTheLine) {
  Session s("y\r\n42\r\n");
  EXPECT_EQ(s.con().ask_answer(), "y");
  EXPECT_EQ(s.con().ask_number(), 42.f);
}

TEST(Console, EndOfInputStopsTheProgram) {
  Session s("1\n");
  EXPECT_EQ(s.con().ask_number(), 1.f);
  try {
    // The prompt is written before the missing input is noticed, hence the "? " that ends the
    // transcript.
    s.con().ask_number();
    FAIL() << "no stop at end of input";
  } catch (const ProgramStop& stop) {
    EXPECT_EQ(stop.kind(), ProgramStop::Kind::EndOfInput);
    EXPECT_EQ(stop.exit_status(), 2);
  }
  // Nothing follows the input line that was waiting.
  EXPECT_EQ(s.transcript(), "? 1\n? ");
}

TEST(Console, BeepAfterALine) {
  Session s("");
  s.con().line("ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)");
  s.con().warning_beep();
  // The beep lands in the transcript as \a, after the line's newline.
  EXPECT_EQ(s.transcript(), "ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)\n\a");
  EXPECT_EQ(s.beeps(), 1);
}

TEST(Console, SetupScreenIsLightCyanOnBlueOnAClearedScreen) {
  Session s("");
  s.con().line("old text");
  // The form feed in the transcript marks the clearing; x then lands in row 1, and the far corner
  // (25, 80) shows that cells nothing was written to turn blue too.
  setup_screen(s.con());
  s.con().put("x");
  EXPECT_EQ(s.screen().row_trimmed(1), "x");
  EXPECT_EQ(s.screen().at(1, 1).foreground, 11);
  EXPECT_EQ(s.screen().at(1, 1).background, 1);
  EXPECT_EQ(s.screen().at(25, 80).background, 1);
  EXPECT_EQ(s.transcript(), "old text\n\fx");
}

}  // namespace
}  // namespace korvex
