#pragma once
// Checks on everything a whole-program run writes, shared by the dialogue
// monkey and the program fuzzer: no row longer than 80 characters, no
// infinity or NaN shown as "inf" or "nan" in the program's own text, nothing
// written on the screen's row 25 (a terminal of 24 rows does not show it),
// and no output that runs on without the program asking for input.

#include <cstddef>
#include <string>
#include <string_view>

#include "frame/stream_backend.h"

namespace korvex::testing {

/// True when `text` holds "inf", "infinity" or "nan" (any case) as a word of
/// its own, i.e. not inside a longer word such as "information" or "nanny".
bool has_not_a_number_word(std::string_view text);

/// The stream-mode bytes on their way to `next`, checked row by row (rows end
/// at "\n" and "\f"; "\a" takes no place). Bytes written while `echo` is on
/// are a typed line's echo: they count for the row's length but are left out
/// of the word check (a user may type "nan"; the program must not show it).
/// More than `output_limit` bytes after the last input line stop the run as
/// an end of input, and are reported as a fault.
class CheckingSink : public ByteSink {
 public:
  CheckingSink(ByteSink& next, std::size_t output_limit) : next_(next), output_limit_(output_limit) {}
  void write(std::string_view bytes) override;

  void set_echo(bool echo) { echo_ = echo; }
  void input_read() { written_since_input_ = 0; }
  /// The first fault seen, the row still open included; empty when none.
  const std::string& fault();

 private:
  void end_row();
  void note_fault(const std::string& what);

  ByteSink& next_;
  std::size_t output_limit_;
  std::size_t written_since_input_ = 0;
  bool echo_ = false;
  bool stopped_ = false;
  std::size_t row_length_ = 0;
  std::string row_text_;  ///< the row's own text, a typed line's echo as one NUL
  std::string fault_;
};

namespace detail {
struct CheckingSinkHolder {
  CheckingSink sink;
};
}  // namespace detail

/// Stream mode whose output goes through a CheckingSink to `output`. Before a
/// line is read everything so far is written out, and the echo of the line
/// right after it, so that the sink knows which bytes are the echo.
class CheckingBackend : private detail::CheckingSinkHolder, public StreamBackend {
 public:
  CheckingBackend(LineSource& input, ByteSink& output, std::size_t output_limit = 1u << 20)
      : CheckingSinkHolder{CheckingSink(output, output_limit)}, StreamBackend(input, sink) {}

  std::string read_line(Screen& screen) override;
  void attached(Screen* screen) override { screen_ = screen; }
  void written(std::string_view text) override;

  /// The first fault seen; empty when none. Call it after the run.
  const std::string& fault() {
    flush();
    return sink.fault().empty() ? screen_fault_ : sink.fault();
  }

 private:
  Screen* screen_ = nullptr;
  std::string screen_fault_;
};

/// The first fault in printed bytes (lines ending in CR LF): a line longer
/// than 80 characters or one with "inf" or "nan" as a word; empty when none.
std::string printed_fault(std::string_view printed);

}  // namespace korvex::testing
