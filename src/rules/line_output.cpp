/*
 * Implements the sheet ending and a text sink that tracks its own column.
 */
#include "rules/line_output.h"

namespace korvex {

void LineOutput::blank_lines(int count) {
  for (int i = 0; i < count; ++i) line();
}

void end_sheet(LineOutput& out, std::string_view row) {
  out.line(row);
  out.sheet_ended();
}

void TextOutput::write(std::string_view text) {
  for (const char ch : text) {
    // Column 81 means full but not yet broken; waiting for another character keeps end_line from
    // adding an empty row after exactly 80.
    if (column_ > LineWriter::kWidth) {
      text_.push_back('\n');
      column_ = 1;
    }
    text_.push_back(ch);
    ++column_;
  }
}

void TextOutput::end_line() {
  text_.push_back('\n');
  column_ = 1;
}

}  // namespace korvex
