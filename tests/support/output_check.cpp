/*
 * Watches output for faults on its way to its destination. The backend sends its bytes through the
 * sink, which rebuilds rows from them and remembers the first fault, while writes on the screen
 * model are checked by row number. Flushes around each line read make the echo flag cover just the
 * bytes of the echo. Printed text is checked separately, in one pass over a finished string.
 */
#include "support/output_check.h"

#include "frame/program_stop.h"
#include "frame/screen.h"

namespace korvex::testing {
namespace {

bool is_letter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

// Compares whole runs of letters, so "nanny" is one word and passes, while "-inf" yields "inf" and
// is caught.
bool has_not_a_number_word(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_letter(text[i])) {
      ++i;
      continue;
    }
    std::string word;
    for (; i < text.size() && is_letter(text[i]); ++i) word += lower(text[i]);
    if (word == "inf" || word == "infinity" || word == "nan") return true;
  }
  return false;
}

void CheckingSink::write(std::string_view bytes) {
  next_.write(bytes);
  if (stopped_) return;
  bool echo_started = false;
  for (char ch : bytes) {
    if (ch == '\n' || ch == '\f') {
      end_row();
    } else if (ch != '\a') {
      ++row_length_;
      if (!echo_) {
        row_text_ += ch;
      } else if (!echo_started) {
        row_text_ += '\0';  // the echo, whatever it is, separates the words around it
        echo_started = true;
      }
    }
  }
  written_since_input_ += bytes.size();
  if (written_since_input_ > output_limit_) {
    note_fault("more than " + std::to_string(output_limit_) + " bytes written without reading input");
    // Once only: the backend's last flush as it is destroyed comes here too.
    stopped_ = true;
    throw ProgramStop::end_of_input();
  }
}

const std::string& CheckingSink::fault() {
  if (fault_.empty() && !stopped_) {
    // The row still open at the end (the question that found no line).
    const std::size_t length = row_length_;
    end_row();
    // end_row zeroes the length; putting it back lets a second call, or more bytes on the same
    // row, still see the full width.
    row_length_ = length;
  }
  return fault_;
}

void CheckingSink::end_row() {
  if (row_length_ > static_cast<std::size_t>(Screen::kColumns)) {
    note_fault("a row of " + std::to_string(row_length_) + " characters");
  }
  if (has_not_a_number_word(row_text_)) note_fault("inf or nan shown");
  row_length_ = 0;
  row_text_.clear();
}

void CheckingSink::note_fault(const std::string& what) {
  // Later faults are dropped, so a row both too long and holding "nan" is reported for its length.
  if (!fault_.empty()) return;
  std::string row = row_text_;
  for (char& ch : row) {
    if (ch == '\0') ch = '|';
  }
  fault_ = what + " in row \"" + row + "\"";
}

std::string CheckingBackend::read_line(Screen& screen) {
  flush();
  // The allowance restarts before the line is read, so the echo counts towards the next one.
  sink.input_read();
  sink.set_echo(true);
  // Turns the echo off on return, after the flush below, and also when read_line throws.
  struct EchoScope {
    CheckingSink& sink;
    ~EchoScope() { sink.set_echo(false); }
  } scope{sink};
  std::string line = StreamBackend::read_line(screen);
  flush();  // the echo, and nothing else
  return line;
}

void CheckingBackend::written(std::string_view text) {
  // The screen tells of a write while its cursor is still on the row written.
  if (screen_ != nullptr && screen_->row() > Screen::kScrollRows && screen_fault_.empty()) {
    screen_fault_ = "\"" + std::string(text) + "\" written on row " + std::to_string(screen_->row());
  }
  StreamBackend::written(text);
}

std::string printed_fault(std::string_view printed) {
  std::size_t start = 0;
  while (start < printed.size()) {
    std::size_t end = printed.find("\r\n", start);
    if (end == std::string_view::npos) end = printed.size();
    const std::string_view line = printed.substr(start, end - start);
    if (line.size() > static_cast<std::size_t>(Screen::kColumns)) {
      return "a printed line of " + std::string(std::to_string(line.size())) + " characters: " + std::string(line);
    }
    if (has_not_a_number_word(line)) return "inf or nan printed: " + std::string(line);
    // Skips the CR LF; after an unterminated last line this passes the end and stops the loop.
    start = end + 2;
  }
  return {};
}

}  // namespace korvex::testing
