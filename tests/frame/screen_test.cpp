// The screen model: cells, colours, clearing and the scrolling area.

#include "frame/screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvex {
namespace {

void write(Screen& screen, const std::string& text) {
  for (char ch : text) screen.put(ch);
}

TEST(Screen, ClearFillsWithTheCurrentColoursAndHomesTheCursor) {
  Screen screen;
  write(screen, "abc");
  screen.set_foreground(11);
  screen.set_background(1);
  screen.clear();
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), 1);
  for (int row : {1, 13, 25}) {
    EXPECT_EQ(screen.row_trimmed(row), "");
    EXPECT_EQ(screen.at(row, 80).background, 1);
    EXPECT_EQ(screen.at(row, 80).foreground, 11);
  }
}

TEST(Screen, TextKeepsTheColoursItWasWrittenIn) {
  Screen screen;
  screen.set_foreground(30);
  write(screen, "K");
  screen.set_foreground(11);
  write(screen, "x");
  EXPECT_EQ(screen.at(1, 1).foreground, 30);
  EXPECT_EQ(screen.at(1, 2).foreground, 11);
  EXPECT_EQ(screen.at(1, 1).ch, 'K');
}

TEST(Screen, LinesScrollRowsOneToTwentyFourAndRowTwentyFiveIsNeverWritten) {
  Screen screen;
  for (int i = 1; i <= 30; ++i) {
    write(screen, "line " + std::to_string(i));
    screen.end_line();
  }
  EXPECT_EQ(screen.row(), 24);
  // 30 lines ended on 24 rows: rows show lines 8 to 30, then the cursor row.
  EXPECT_EQ(screen.row_trimmed(1), "line 8");
  EXPECT_EQ(screen.row_trimmed(23), "line 30");
  EXPECT_EQ(screen.row_trimmed(24), "");
  EXPECT_EQ(screen.row_trimmed(25), "");
}

TEST(Screen, FullRowWrapsOnlyWhenTheNextCharacterComes) {
  Screen screen;
  write(screen, std::string(80, 'a'));
  EXPECT_EQ(screen.row(), 1);
  EXPECT_EQ(screen.column(), Screen::kPendingWrap);
  write(screen, "b");
  EXPECT_EQ(screen.row(), 2);
  EXPECT_EQ(screen.column(), 2);
  EXPECT_EQ(screen.row_trimmed(2), "b");
}

/// Writes down what the screen tells its observer: runs of text as they come,
/// "|" for a line advance, "^" for a scroll.
class RecordingObserver : public ScreenObserver {
 public:
  void written(std::string_view text) override { events.emplace_back(text); }
  void line_advanced() override { events.emplace_back("|"); }
  void cleared() override { events.emplace_back("clear"); }
  void scrolled() override { events.emplace_back("^"); }
  std::vector<std::string> events;
};

TEST(Screen, TextIsToldOncePerRowAndSplitWhereTheRowWraps) {
  Screen screen;
  RecordingObserver observer;
  screen.set_observer(&observer);
  screen.move_to(24, 75);
  // 6 characters fill row 24, the next 80 fill the row scrolled in, the last
  // 14 start another.
  const std::string text = std::string(6, 'a') + std::string(80, 'b') + std::string(14, 'c');
  screen.put(text);
  EXPECT_EQ(observer.events, (std::vector<std::string>{std::string(6, 'a'), "^", "|", std::string(80, 'b'), "^", "|",
                                                       std::string(14, 'c')}));
  EXPECT_EQ(screen.row(), 24);
  EXPECT_EQ(screen.column(), 15);
  EXPECT_EQ(screen.row_text(22), std::string(74, ' ') + std::string(6, 'a'));
  EXPECT_EQ(screen.row_text(23), std::string(80, 'b'));
  EXPECT_EQ(screen.row_trimmed(24), std::string(14, 'c'));
  screen.set_observer(nullptr);
}

TEST(Screen, TextLeavesTheSameCellsAndCursorAsItsCharactersOneByOne) {
  Screen whole;
  Screen by_character;
  const std::string text = "The number of turns is: " + std::string(150, '#') + " closewound";
  for (Screen* screen : {&whole, &by_character}) {
    screen->set_foreground(14);
    screen->set_background(1);
    screen->move_to(3, 40);
  }
  whole.put(text);
  write(by_character, text);
  EXPECT_EQ(whole.row(), by_character.row());
  EXPECT_EQ(whole.column(), by_character.column());
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      ASSERT_EQ(whole.at(row, column), by_character.at(row, column)) << row << "," << column;
    }
  }
  EXPECT_EQ(whole.at(5, 1).foreground, 14);
  // Row 3 takes 41 characters from column 40, row 4 the next 80.
  EXPECT_EQ(whole.row_trimmed(5), std::string(53, '#') + " closewound");
}

TEST(Screen, ColoursOutOfRangeAreClamped) {
  Screen screen;
  screen.set_foreground(99);
  screen.set_background(-4);
  EXPECT_EQ(screen.foreground(), 31);
  EXPECT_EQ(screen.background(), 0);
}

}  // namespace
}  // namespace korvex
