#include "support/output_check.h"

#include "frame/program_stop.h"
#include "frame/screen.h"

namespace korvex::testing {
namespace {

bool is_letter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

bool has_not_a_number_word(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_letter(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    std::string word;
    while (end < text.size() && is_letter(text[end])) word += lower(text[end++]);
    if (word == "inf" || word == "infinity" || word == "nan") return true;
    i = end;
  }
  return false;
}

std::string CheckingBackend::read_line(Screen& screen) {
  written_since_input_ = 0;
  echoing_ = true;
  row_text_ += '\0';  // the echo, whatever it is, separates the words around it
  struct EchoScope {
    bool& flag;
    ~EchoScope() { flag = false; }
  } scope{echoing_};
  std::string line = StreamBackend::read_line(screen);
  ++lines_read_;
  return line;
}

void CheckingBackend::written(char ch) {
  StreamBackend::written(ch);
  ++row_length_;
  if (!echoing_) row_text_ += ch;
  if (++written_since_input_ > output_limit_) {
    note_fault("more than " + std::to_string(output_limit_) + " characters written without reading input");
    throw ProgramStop::end_of_input();
  }
}

void CheckingBackend::line_advanced() {
  end_row();
  StreamBackend::line_advanced();
}

void CheckingBackend::cleared() {
  end_row();
  StreamBackend::cleared();
}

void CheckingBackend::end_row() {
  if (row_length_ > static_cast<std::size_t>(Screen::kColumns)) {
    note_fault("a row of " + std::to_string(row_length_) + " characters");
  }
  if (has_not_a_number_word(row_text_)) note_fault("inf or nan shown");
  row_length_ = 0;
  row_text_.clear();
}

void CheckingBackend::note_fault(const std::string& what) {
  if (!fault_.empty()) return;
  std::string row = row_text_;
  for (char& ch : row) {
    if (ch == '\0') ch = '|';
  }
  fault_ = what + " in row \"" + row + "\"";
}

std::string printed_fault(std::string_view printed) {
  std::size_t start = 0;
  while (start < printed.size()) {
    std::size_t end = printed.find("\r\n", start);
    if (end == std::string_view::npos) end = printed.size();
    const std::string_view line = printed.substr(start, end - start);
    if (line.size() > static_cast<std::size_t>(Screen::kColumns)) {
      return "a printed line of " + std::to_string(line.size()) + " characters: " + std::string(line);
    }
    if (has_not_a_number_word(line)) return "inf or nan printed: " + std::string(line);
    start = end + 2;
  }
  return {};
}

}  // namespace korvex::testing
