#pragma once
// A console over strings for dialogue tests: the typed lines go in, the stream
// transcript, the screen model and the printed bytes come out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/console.h"
#include "frame/hard_copy.h"
#include "frame/stream_backend.h"

namespace korvex::testing {

/// Input lines from a string, as a script would pipe them.
class StringLineSource : public LineSource {
 public:
  explicit StringLineSource(std::string text) : text_(std::move(text)) {}
  std::optional<std::string> read_line() override;
  std::optional<char> read_key() override;
  bool line_waiting() const override { return text_.find('\n', pos_) != std::string::npos; }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

class StringByteSink : public ByteSink {
 public:
  void write(std::string_view bytes) override { text.append(bytes); }
  std::string text;
};

/// A printer kept in memory; it can be made to fail at a given line.
class MemoryPrinter : public PrinterDevice {
 public:
  void open() override;
  void write(std::string_view bytes) override;
  void end_sheet() override;

  std::string printed;
  int opens = 0;
  /// For each sheet end, how many bytes had been printed then.
  std::vector<std::size_t> sheet_ends;
  /// When set, ending a sheet fails with this message.
  std::optional<std::string> end_fault;
  /// When set, opening fails with this message.
  std::optional<std::string> open_fault;
  /// When set, writing line number `fail_at_line` (from 1) fails with `write_fault`.
  int fail_at_line = 0;
  std::string write_fault = "Device fault";

 private:
  int lines_ = 0;
};

/// One scripted conversation with the console.
class Session {
 public:
  /// `input` holds the typed lines, each ending with "\n".
  explicit Session(std::string input);

  Console& con() { return con_; }
  Screen& screen() { return con_.screen(); }
  /// Everything stream mode has written so far.
  std::string transcript();
  /// The printed bytes, CR LF line ends included.
  const std::string& printed() const { return printer_device.printed; }
  /// The printed lines without their CR LF.
  std::vector<std::string> printed_lines() const;
  /// The number of warning tones so far.
  int beeps();

  MemoryPrinter printer_device;

 private:
  StringLineSource input_;
  StringByteSink output_;
  StreamBackend backend_;
  HardCopy printer_;
  Console con_;
};

/// The transcript split into rows at "\n", with "\f" and "\a" kept in place.
std::vector<std::string> rows_of(const std::string& transcript);

/// The transcript from its last screen clear on, split into rows, with the
/// beeps removed: what the last screen shows in order.
std::vector<std::string> last_screen_rows(const std::string& transcript);

}  // namespace korvex::testing
