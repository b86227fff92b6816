#pragma once
// The editing keys of the input line as a pure state machine: the terminal
// backend feeds it the keys that KeyDecoder makes of the terminal's bytes and
// draws its text and cursor; tests drive it directly. Nothing here knows
// about the screen or the terminal.

#include <cstddef>
#include <string>

namespace korvex {

/// One decoded keystroke.
struct Key {
  enum class Kind {
    None,  ///< a keystroke the input line ignores (an unknown sequence, a control character)
    Char,  ///< a printable ASCII character, in `ch`
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    End,
    Insert,
    Escape,
    Tab,
    Enter,
    Break,  ///< Ctrl-C
  };

  Kind kind = Kind::None;
  char ch = '\0';

  static Key of(Kind kind) { return Key{kind, '\0'}; }
  static Key character(char ch) { return Key{Kind::Char, ch}; }
  bool operator==(const Key&) const = default;
};

class LineEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;
  static constexpr std::size_t kTabWidth = 8;

  enum class Result {
    Continue,  ///< the line is still being edited
    Done,      ///< Enter: text() is the accepted line
    Broken,    ///< Ctrl-C: the line is abandoned
  };

  /// Applies one key. The editor starts empty, in overwrite mode.
  Result apply(Key key);

  const std::string& text() const { return text_; }
  /// The cursor as an index into text(), 0 to text().size().
  std::size_t cursor() const { return cursor_; }
  bool insert_mode() const { return insert_; }

 private:
  void type(char ch);
  void tab();

  std::string text_;
  std::size_t cursor_ = 0;
  bool insert_ = false;
};

}  // namespace korvex
