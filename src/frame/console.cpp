/*
 * Questions loop through one shared read until the parser accepts the line, so callers get a
 * parsed value or the ProgramStop that read_line throws, which nothing here catches.
 */
#include "frame/console.h"

#include "rules/number_input.h"

namespace korvex {

// LineOutput receives this object as its sink before screen_ is constructed, so nothing may be
// written through it until the members exist.
Console::Console(Backend& backend, HardCopy& printer)
    : LineOutput(static_cast<LineSink&>(*this)), backend_(backend), printer_(printer) {
  screen_.set_observer(&backend_);
}

std::string Console::read_input_line() {
  put("? ");
  std::string text = backend_.read_line(screen_);
  // The cursor still stands after the echoed text; without this, "Redo from start" would continue
  // the typed line.
  screen_.end_line();
  return text;
}

float Console::ask_number() {
  for (;;) {
    if (auto value = parse_number(read_input_line())) return *value;
    line("Redo from start");
  }
}

std::string Console::ask_answer() {
  for (;;) {
    if (auto answer = parse_answer(read_input_line())) return *answer;
    line("Redo from start");
  }
}

void Console::warning_beep() { backend_.beep(); }

void setup_screen(Console& con) {
  con.set_foreground(kLightCyan);
  con.set_background(kBlue);
  // Clearing comes last because it fills with the current colours; done earlier, the old
  // background would remain.
  con.clear();
}

void show_section_title(Console& con, int column, std::string_view title) {
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{column}, title);
  con.set_foreground(kLightCyan);
}

}  // namespace korvex
