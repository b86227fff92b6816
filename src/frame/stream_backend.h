#pragma once
// Stream mode: the console for scripts and tests. Standard output receives the
// screen's rows as they are written (each row's text as written, then a
// newline; a clear as "\f"; the warning tone as "\a"), with no escape
// sequences; input lines come from standard input, one per question.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/console.h"

namespace korvex {

/// Where stream-mode input lines come from.
class LineSource {
 public:
  virtual ~LineSource() = default;
  /// The next line without its line end (a CR before the LF is dropped too),
  /// or nothing at end of input.
  virtual std::optional<std::string> read_line() = 0;
  /// One keystroke for the stop sequence; nothing at end of input.
  virtual std::optional<char> read_key() = 0;
  /// True when a whole line can be read without waiting.
  virtual bool line_waiting() const = 0;
};

/// Where stream-mode output goes.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(std::string_view bytes) = 0;
  /// True once nobody reads the output any more (a closed pipe). The dialogue
  /// then ends at its next question, as at the end of input: with an endless
  /// input it would otherwise never end.
  virtual bool closed() const { return false; }
};

/// Lines from a file descriptor (standard input), read in large blocks.
class FdLineSource : public LineSource {
 public:
  explicit FdLineSource(int fd) : fd_(fd) {}
  std::optional<std::string> read_line() override;
  std::optional<char> read_key() override;
  bool line_waiting() const override;

 private:
  bool fill();

  int fd_;
  std::string buffer_;
  std::size_t start_ = 0;
  bool ended_ = false;
};

/// Bytes to a file descriptor (standard output).
class FdByteSink : public ByteSink {
 public:
  explicit FdByteSink(int fd) : fd_(fd) {}
  void write(std::string_view bytes) override;
  bool closed() const override { return closed_; }

 private:
  int fd_;
  bool broken_ = false;  ///< a write failed: nothing more is written
  bool closed_ = false;  ///< it failed because nobody reads (EPIPE)
};

class StreamBackend : public Backend {
 public:
  /// Output is gathered and written once a row end finds this much of it, and
  /// in any case before the program waits for input (no whole line waiting)
  /// and before it ends: never a write per character or per row while more
  /// input is waiting.
  static constexpr std::size_t kOutputBlock = 1 << 16;

  /// `echo_input`: whether the lines read are written to the output too. A
  /// terminal echoes what is typed on it itself, and its line end with it.
  StreamBackend(LineSource& input, ByteSink& output, bool echo_input = true)
      : input_(input), output_(output), echo_input_(echo_input) {}
  ~StreamBackend() override;

  std::string read_line(Screen& screen) override;
  void beep() override { out_.push_back('\a'); }
  void wait_for_any_key() override;
  void flush() override;

  void written(std::string_view text) override;
  void line_advanced() override;
  void cleared() override;

 private:
  void flush_if_large();

  LineSource& input_;
  ByteSink& output_;
  bool echo_input_;
  /// The line being read goes into the screen model but not to the output.
  bool hiding_input_ = false;
  /// The line end after an unechoed line: the terminal has shown it already.
  bool hiding_line_end_ = false;
  std::string out_;
};

/// Stream mode over standard input and output; the lines read are echoed
/// unless standard input is a terminal.
std::unique_ptr<Backend> make_standard_stream_backend();

}  // namespace korvex
