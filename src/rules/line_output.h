#pragma once
// Where report lines are written: the screen, a printed sheet, or the text a
// command prints. Every report writer takes a LineOutput, so the dialogue,
// the printer and a command write the same lines through the same code.

#include <string>
#include <string_view>

#include "rules/line_writer.h"

namespace korvex {

/// Line items (texts, numbers in free format, column moves) joined on lines of
/// 80 columns by the shared LineWriter rules.
class LineOutput {
 public:
  LineOutput(const LineOutput&) = delete;
  LineOutput& operator=(const LineOutput&) = delete;

  /// Prints the items joined on one line, then ends the line. With no items it
  /// ends the current line, which prints a blank line at column 1.
  template <class... Items>
  void line(const Items&... items) {
    writer_.put(items...);
    writer_.end_line();
  }
  /// Prints the items joined, leaving the line open for what follows.
  template <class... Items>
  void put(const Items&... items) {
    writer_.put(items...);
  }
  /// `count` blank lines.
  void blank_lines(int count);

 protected:
  explicit LineOutput(LineSink& sink) : writer_(sink) {}
  ~LineOutput() = default;

 private:
  friend void end_sheet(LineOutput& out, std::string_view row);
  /// Called once a sheet's last line is out: a printer that hands each sheet
  /// to a spooler as one job completes the job here. Text and the screen
  /// have nothing to do.
  virtual void sheet_ended() {}

  LineWriter writer_;
};

/// The row of asterisks that ends every printed specification sheet.
inline constexpr std::string_view kSheetEnd = "*******************************************************************";

/// Ends a printed sheet with its row of asterisks (`row`, for the one sheet
/// whose row is longer) and tells `out` that the sheet is complete. Every
/// sheet writer ends its sheet here, so a sheet's end is an event and never
/// guessed from what a line says.
void end_sheet(LineOutput& out, std::string_view row = kSheetEnd);

/// Lines collected as text, each row ended by "\n", wrapped as the screen
/// wraps them: a character after the 80th starts the next row, and a line of
/// exactly 80 characters takes one row. A command prints this text.
class TextOutput : private LineSink, public LineOutput {
 public:
  TextOutput() : LineOutput(static_cast<LineSink&>(*this)) {}

  const std::string& text() const { return text_; }
  void clear() {
    text_.clear();
    column_ = 1;
  }

 private:
  int column() const override { return column_; }
  void write(std::string_view text) override;
  void end_line() override;

  std::string text_;
  int column_ = 1;
};

}  // namespace korvex
