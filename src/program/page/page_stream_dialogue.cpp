#include "program/page/page_stream_dialogue.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "command/command_streams.h"
#include "frame/hard_copy.h"
#include "frame/stream_backend.h"
#include "program/program.h"

namespace korvex {
namespace {

// The input's lines as a pipe's reader takes them: a CR before the LF is
// dropped, and a last line without its line end still counts as a line.
class TextLineSource final : public LineSource {
 public:
  explicit TextLineSource(std::string_view text) : text_(text) {}

  std::optional<std::string> read_line() override {
    if (at_ >= text_.size()) return std::nullopt;
    const std::size_t end = text_.find('\n', at_);
    std::string line(text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_));
    at_ = end == std::string_view::npos ? text_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  std::optional<char> read_key() override {
    if (at_ >= text_.size()) return std::nullopt;
    return text_[at_++];
  }

  bool line_waiting() const override { return text_.find('\n', at_) != std::string_view::npos; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// The screen's rows to the streams' standard output.
class OutputSink final : public ByteSink {
 public:
  explicit OutputSink(CommandStreams& streams) : streams_(streams) {}
  void write(std::string_view bytes) override { streams_.write_out(bytes); }

 private:
  CommandStreams& streams_;
};

}  // namespace

int run_stream_dialogue(std::string_view input, CommandStreams& streams) {
  const std::unique_ptr<PrinterDevice> printer = make_printer(printer_path_from_environment());
  TextLineSource lines(input);
  OutputSink output(streams);
  auto backend = std::make_unique<StreamBackend>(lines, output);
  int status = 0;
  try {
    status = run_program(*backend, *printer);
  } catch (const std::exception& failure) {
    backend.reset();
    streams.write_err(std::string("korvex: internal error: ") + failure.what() + "\n");
    return 70;  // EX_SOFTWARE, as the program's main() ends
  }
  backend.reset();  // its last rows reach the output before anything goes to standard error
  if (status == 2) streams.write_err("korvex: end of input\n");
  return status;
}

}  // namespace korvex
