#include "frame/line_editor.h"

#include <algorithm>

namespace korvex {

LineEditor::Result LineEditor::apply(Key key) {
  using Kind = Key::Kind;
  switch (key.kind) {
    case Kind::Char: type(key.ch); break;
    case Kind::Backspace:
      if (cursor_ > 0) text_.erase(--cursor_, 1);
      break;
    case Kind::Delete:
      if (cursor_ < text_.size()) text_.erase(cursor_, 1);
      break;
    case Kind::Left:
      if (cursor_ > 0) --cursor_;
      break;
    case Kind::Right:
      if (cursor_ < text_.size()) ++cursor_;
      break;
    case Kind::Home: cursor_ = 0; break;
    case Kind::End: cursor_ = text_.size(); break;
    case Kind::Insert: insert_ = !insert_; break;
    case Kind::Escape:
      text_.clear();
      cursor_ = 0;
      break;
    case Kind::Tab: tab(); break;
    case Kind::Enter: return Result::Done;
    case Kind::Break: return Result::Broken;
    case Kind::None: break;
  }
  return Result::Continue;
}

void LineEditor::type(char ch) {
  if (cursor_ < text_.size() && !insert_) {
    // Overwriting never lengthens the line, so it is allowed on a full line.
    text_[cursor_++] = ch;
    return;
  }
  if (text_.size() >= kMaxLength) return;
  text_.insert(cursor_++, 1, ch);
}

void LineEditor::tab() {
  // Blanks are inserted up to the next multiple of the tab width, in either
  // mode; only as many as the length limit lets in.
  const std::size_t wanted = kTabWidth - cursor_ % kTabWidth;
  const std::size_t count = std::min(wanted, kMaxLength - text_.size());
  text_.insert(cursor_, count, ' ');
  cursor_ += count;
}

}  // namespace korvex
