#pragma once
// The 80 x 25 colour text screen as a model of cells. Nothing here draws:
// the backend that watches it (ScreenObserver) writes the stream or paints the
// terminal. Tests read its rows as text and its cells' colours.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvex {

/// One character cell: the character, its foreground colour (0-15, plus 16
/// for blinking) and its background colour (0-7).
struct Cell {
  char ch = ' ';
  std::uint8_t foreground = 7;
  std::uint8_t background = 0;
  bool operator==(const Cell&) const = default;
};

/// Told about everything written to the screen, in the order it happens.
class Screen;

class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;
  /// The observer now watches `screen` (nullptr: no screen any more).
  virtual void attached(Screen* screen) { (void)screen; }
  /// Characters were written from the cursor on, all on the cursor's row: the
  /// screen splits a run where the row wraps, telling line_advanced() between.
  virtual void written(std::string_view text) = 0;
  /// The cursor moved to the start of the next row (a line ended or a full row wrapped).
  virtual void line_advanced() = 0;
  /// The screen was cleared.
  virtual void cleared() = 0;
  /// Rows 1 to 24 scrolled up by one.
  virtual void scrolled() {}
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;
  /// Ordinary output scrolls rows 1 to 24; row 25 is never written by it.
  static constexpr int kScrollRows = 24;
  /// The column of a cursor that has filled the last column of its row: the
  /// row wraps only when another character comes, so a text of exactly 80
  /// characters followed by a line end takes one row.
  static constexpr int kPendingWrap = kColumns + 1;

  Screen();
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  /// Sets the one observer (nullptr for none), telling the old and the new one.
  void set_observer(ScreenObserver* observer);

  void set_foreground(int colour);
  void set_background(int colour);
  int foreground() const { return foreground_; }
  int background() const { return background_; }

  /// Fills the screen with blanks in the current colours; cursor to row 1, column 1.
  void clear();
  /// Writes one character at the cursor in the current colours and advances.
  void put(char ch) { put(std::string_view(&ch, 1)); }
  /// Writes the characters one after the other, as put(char) each would, but
  /// tells the observer once per row instead of once per character.
  void put(std::string_view text);
  /// Moves the cursor to column 1 of the next row, scrolling rows 1 to 24 at row 24.
  void end_line();
  /// Places the cursor directly (the input line editor redraws in place).
  void move_to(int row, int column);

  /// Cursor position, both counted from 1; column() is kPendingWrap after a full row.
  int row() const { return row_; }
  int column() const { return column_; }

  const Cell& at(int row, int column) const;
  /// The 80 characters of one row.
  std::string row_text(int row) const;
  /// The row's text without its trailing blanks.
  std::string row_trimmed(int row) const;

 private:
  void scroll_up();

  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  int row_ = 1;
  int column_ = 1;
  std::uint8_t foreground_ = 7;
  std::uint8_t background_ = 0;
  ScreenObserver* observer_ = nullptr;
};

}  // namespace korvex
