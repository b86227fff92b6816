#pragma once
// The one face every section speaks to: colours, clearing, line items, input
// lines, the warning beep and the printer. Output goes into the screen model;
// the backend (terminal or stream) shows it and supplies the typed lines.

#include <string>
#include <string_view>

#include "frame/hard_copy.h"
#include "frame/screen.h"
#include "rules/line_output.h"

namespace korvex {

/// The terminal or the stream behind a console. It watches the screen model
/// (ScreenObserver) to show what is written.
class Backend : public ScreenObserver {
 public:
  /// Reads one input line of at most 255 characters. The console has just
  /// shown "? "; the backend echoes the line into `screen` as it is typed or
  /// taken and leaves the cursor after it. Throws ProgramStop at end of input,
  /// on a break and on a terminating signal.
  virtual std::string read_line(Screen& screen) = 0;
  /// Sounds the warning tone (600 Hz, about 0.82 s on the old console).
  virtual void beep() = 0;
  /// The end of a stop sequence: a short pause, the keyboard buffer emptied,
  /// then a wait for any key. Returns at end of input too.
  virtual void wait_for_any_key() = 0;
  /// Makes everything written so far visible (the program is about to end).
  virtual void flush() = 0;
  /// A stop report the user must still find once the program has ended. A
  /// backend whose console vanishes with the program (the full screen) writes
  /// it once more on standard error after the terminal is restored; stream
  /// mode's output keeps it already.
  virtual void repeat_after_exit(std::string_view line) { (void)line; }
};

class Console : private LineSink, public LineOutput {
 public:
  static constexpr std::size_t kMaxInputLength = 255;

  Console(Backend& backend, HardCopy& printer);
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  /// Foreground colour 0-15, plus 16 for blinking; the background stays.
  void set_foreground(int colour) { screen_.set_foreground(colour); }
  /// Background colour 0-7; the foreground stays.
  void set_background(int colour) { screen_.set_background(colour); }
  /// Fills the screen with blanks in the current colours, cursor at row 1, column 1.
  void clear() { screen_.clear(); }

  /// Shows "? ", reads a line and returns it as a number; a line that is not a
  /// number gets "Redo from start" and a fresh "? " until one is.
  float ask_number();
  /// Shows "? ", reads a line and returns it as an answer (see parse_answer).
  std::string ask_answer();

  /// The warning tone.
  void warning_beep();

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  HardCopy& printer() { return printer_; }
  Backend& backend() { return backend_; }

 private:
  int column() const override { return screen_.column(); }
  void write(std::string_view text) override { screen_.put(text); }
  void end_line() override { screen_.end_line(); }
  std::string read_input_line();

  Backend& backend_;
  HardCopy& printer_;
  Screen screen_;
};

/// The colours of the program's screens: foreground 0-15, plus 16 for blinking;
/// background 0-7.
inline constexpr int kBlue = 1;
inline constexpr int kLightCyan = 11;
inline constexpr int kYellow = 14;
inline constexpr int kBlinking = 16;

/// Starts a screen: light cyan on blue, then clear.
void setup_screen(Console& con);

/// Starts a section's screen: setup_screen, one blank line, `title` in yellow
/// at `column`, and light cyan again for what follows.
void show_section_title(Console& con, int column, std::string_view title);

}  // namespace korvex
