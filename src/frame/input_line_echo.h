#pragma once
// Where an input line is echoed on the screen model while it is edited, for
// the backends that draw the screen themselves (the terminal and the page).
// The line starts at the cursor and is put as ordinary output is, so the
// model wraps it at column 80 and scrolls it at row 24; the cursor follows
// the editor's.

#include <cstddef>

#include "frame/line_editor.h"
#include "frame/screen.h"

namespace korvex {

class InputLineEcho {
 public:
  /// A new line from the screen's cursor on.
  void start(const Screen& screen);
  /// The screen scrolled while the line is edited: its start moved up a row.
  void scrolled() { --origin_row_; }
  /// Puts the editor's text in place of what was shown before and places the
  /// cursor where the editor's is.
  void render(Screen& screen, const LineEditor& editor);
  /// The cursor after the line's text, where the line is accepted.
  void finish(Screen& screen) const { screen.move_to(end_row_, end_column_); }

 private:
  int origin_row_ = 1;
  int origin_column_ = 1;
  std::size_t drawn_length_ = 0;
  int end_row_ = 1;
  int end_column_ = 1;
};

}  // namespace korvex
