#pragma once
// The joining and wrapping of items on an 80-column line, shared by the screen
// and the printer so that the two can never differ.

#include <string_view>

namespace korvex {

/// A move to column `number` (counted from 1) of the current line.
struct Column {
  int number;
};

/// Where a LineWriter's characters go: a screen or a printer line.
class LineSink {
 public:
  virtual ~LineSink() = default;
  /// The column the next character goes to, from 1; 81 when the line is full.
  virtual int column() const = 0;
  /// Writes the characters in order; a character after the 80th starts the
  /// next line.
  virtual void write(std::string_view text) = 0;
  /// Ends the current line.
  virtual void end_line() = 0;
};

/// Writes items back to back on a line: texts, numbers (in free format, with
/// their own sign position and trailing blank) and column moves. An item that
/// is longer than the rest of a line that already holds something starts on
/// the next line; a text longer than the whole line runs on to the next.
class LineWriter {
 public:
  static constexpr int kWidth = 80;

  explicit LineWriter(LineSink& sink) : sink_(sink) {}

  template <class... Items>
  void put(const Items&... items) {
    (item(items), ...);
  }
  void end_line() { sink_.end_line(); }

  void item(std::string_view text);
  void item(float number);
  void item(Column column);
  // Numbers are single-precision working values: a double or an integer must
  // be stored (rounded to a float) by the caller first.
  void item(double) = delete;
  void item(int) = delete;

 private:
  LineSink& sink_;
};

}  // namespace korvex
