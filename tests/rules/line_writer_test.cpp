// Joining and wrapping of line items, on the screen and on the printer alike.

#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

namespace korvex {
namespace {

using testing::rows_of;
using testing::Session;

std::string text_of(int length, char ch = 'x') { return std::string(static_cast<std::size_t>(length), ch); }

TEST(LineWriter, JoinsTextsAndNumbersWithTheNumbersOwnBlanks) {
  Session s("");
  s.con().line("TRANSFORMER PEAK SECONDARY VOLTAGE IS", 14140.f, "VOLTS");
  s.con().line("A", -2.5f, "B");
  EXPECT_EQ(s.transcript(), "TRANSFORMER PEAK SECONDARY VOLTAGE IS 14140 VOLTS\nA-2.5 B\n");
}

TEST(LineWriter, NumberThatDoesNotFitStartsOnTheNextRow) {
  // 70 used: " 1234567 " is 9 characters and fits in the 10 left.
  Session a("");
  a.con().line(text_of(70), 1234567.f);
  EXPECT_EQ(a.transcript(), text_of(70) + " 1234567 \n");
  // 75 used: " 930.2325 " is 10 characters, more than the 5 left.
  Session b("");
  b.con().line(text_of(75), 930.2325f);
  EXPECT_EQ(b.transcript(), text_of(75) + "\n 930.2325 \n");
}

TEST(LineWriter, LongTextMovesToTheNextRowOnlyWhenTheLineHoldsSomething) {
  Session s("");
  // A text longer than the rest of the line moves to the next row...
  s.con().line("The estimated LOADed Q will be approx.", 50.94894f, "depending on the coupling and coil form losses,");
  // ...and a text longer than a whole row, started at column 1, runs on.
  s.con().line("EXCEEDS 1000 TURNS, USE LARGER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 400 AND 800 TURNS.");
  EXPECT_EQ(rows_of(s.transcript()),
            (std::vector<std::string>{
                "The estimated LOADed Q will be approx. 50.94894 ",
                "depending on the coupling and coil form losses,",
                "EXCEEDS 1000 TURNS, USE LARGER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 400 AND",
                " 800 TURNS.",
            }));
}

TEST(LineWriter, ExactlyEightyCharactersFillOneRowWithNoEmptyRowAfter) {
  Session s("");
  s.con().line(text_of(80));
  s.con().line("next");
  EXPECT_EQ(s.transcript(), text_of(80) + "\nnext\n");
  EXPECT_EQ(s.screen().row_text(1), text_of(80));
  EXPECT_EQ(s.screen().row_trimmed(2), "next");
  EXPECT_EQ(s.screen().row(), 3);
}

TEST(LineWriter, ColumnMoves) {
  Session s("");
  s.con().line(Column{5}, "a");              // blanks up to column 5
  s.con().line("abcd", Column{5}, "b");      // already at column 5: nothing written
  s.con().line("abcdefgh", Column{3}, "c");  // past column 3: new line, then blanks
  EXPECT_EQ(s.transcript(), "    a\nabcdb\nabcdefgh\n  c\n");
}

TEST(LineWriter, PrinterBreaksLinesAfterTheEightiethCharacterWithCrLf) {
  Session s("");
  s.con().printer().line(text_of(85, 'p'));
  s.con().printer().line("SHORT", 4.f);
  EXPECT_EQ(s.printed(), text_of(80, 'p') + "\r\n" + "ppppp\r\n" + "SHORT 4 \r\n");
  // The printer follows the same joining rule as the screen.
  Session t("");
  t.con().printer().line(text_of(75, 'p'), 930.2325f);
  EXPECT_EQ(t.printed(), text_of(75, 'p') + "\r\n 930.2325 \r\n");
}

}  // namespace
}  // namespace korvex
