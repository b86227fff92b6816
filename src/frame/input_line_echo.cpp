#include "frame/input_line_echo.h"

#include <string>

namespace korvex {

void InputLineEcho::start(const Screen& screen) {
  origin_row_ = screen.row();
  origin_column_ = screen.column();
  end_row_ = origin_row_;
  end_column_ = origin_column_;
  drawn_length_ = 0;
}

void InputLineEcho::render(Screen& screen, const LineEditor& editor) {
  const std::string& text = editor.text();
  screen.move_to(origin_row_, origin_column_);
  screen.put(text);
  end_row_ = screen.row();
  end_column_ = screen.column();
  // Blanks over the cells a longer earlier text used; they lie on rows that
  // are already there, so this never scrolls.
  if (drawn_length_ > text.size()) screen.put(std::string(drawn_length_ - text.size(), ' '));
  drawn_length_ = text.size();

  if (editor.cursor() == text.size()) {
    finish(screen);
    return;
  }
  const int cell = (origin_row_ - 1) * Screen::kColumns + (origin_column_ - 1) + static_cast<int>(editor.cursor());
  screen.move_to(cell / Screen::kColumns + 1, cell % Screen::kColumns + 1);
}

}  // namespace korvex
