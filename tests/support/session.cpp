/*
 * Feeds typed input from a string and collects what comes back in memory. Lines and single keys
 * are taken from the same text through one shared position, so a key read leaves the rest of its
 * line to the next line read. Output may wait in the stream backend until a flush, so the
 * transcript flushes before it is read.
 */
#include "support/session.h"

#include <algorithm>

namespace korvex::testing {

std::optional<std::string> StringLineSource::read_line() {
  if (pos_ >= text_.size()) return std::nullopt;
  std::size_t end = text_.find('\n', pos_);
  if (end == std::string::npos) end = text_.size();
  std::string line = text_.substr(pos_, end - pos_);
  // Steps past the newline, or past the end after a last line without one; text ending in a
  // newline thus gives no extra empty line.
  pos_ = std::min(end + 1, text_.size() + 1);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::optional<char> StringLineSource::read_key() {
  if (pos_ >= text_.size()) return std::nullopt;
  return text_[pos_++];
}

void MemoryPrinter::open() {
  ++opens;
  if (open_fault) throw PrinterFault{*open_fault};
}

void MemoryPrinter::write(std::string_view bytes) {
  ++lines_;
  // Writes are counted over the printer's whole life, and the failing one adds nothing to the
  // printed bytes.
  if (fail_at_line != 0 && lines_ == fail_at_line) throw PrinterFault{write_fault};
  printed.append(bytes);
}

void MemoryPrinter::end_sheet() {
  sheet_ends.push_back(printed.size());
  if (end_fault) throw PrinterFault{*end_fault};
}

// The backend, printer and console are built from members declared before them, so the declaration
// order in the class matters.
Session::Session(std::string input)
    : input_(std::move(input)), backend_(input_, output_), printer_(printer_device), con_(backend_, printer_) {}

std::string Session::transcript() {
  backend_.flush();
  return output_.text;
}

int Session::beeps() {
  const std::string text = transcript();
  return static_cast<int>(std::count(text.begin(), text.end(), '\a'));
}

std::vector<std::string> Session::printed_lines() const {
  std::vector<std::string> lines;
  const std::string& text = printer_device.printed;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> rows_of(const std::string& transcript) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start <= transcript.size()) {
    std::size_t end = transcript.find('\n', start);
    // A final newline adds no empty row, but a blank line in between does.
    if (end == std::string::npos) {
      if (start < transcript.size()) rows.push_back(transcript.substr(start));
      break;
    }
    rows.push_back(transcript.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

std::vector<std::string> last_screen_rows(const std::string& transcript) {
  std::string tail = transcript.substr(transcript.rfind('\f') == std::string::npos ? 0 : transcript.rfind('\f') + 1);
  tail.erase(std::remove(tail.begin(), tail.end(), '\a'), tail.end());
  return rows_of(tail);
}

}  // namespace korvex::testing
