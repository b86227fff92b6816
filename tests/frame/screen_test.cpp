// The screen model: cells, colours, clearing and the scrolling area.

#include <gtest/gtest.h>

#include "frame/screen.h"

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

TEST(Screen, ColoursOutOfRangeAreClamped) {
  Screen screen;
  screen.set_foreground(99);
  screen.set_background(-4);
  EXPECT_EQ(screen.foreground(), 31);
  EXPECT_EQ(screen.background(), 0);
}

}  // namespace
}  // namespace korvex
