// The whole program over strings: a printer that fails in the middle of any
// section's sheet stops the program with the stop sequence, and every line
// before the failing one is in the device.

#include "program/program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "frame/stream_backend.h"
#include "support/print_spooler.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::MemoryPrinter;
using testing::StringByteSink;
using testing::StringLineSource;

struct Outcome {
  int status;
  std::string transcript;
  std::string printed;
};

Outcome run_session(const std::string& input, int fail_at_line) {
  StringLineSource source(input);
  StringByteSink sink;
  StreamBackend backend(source, sink);
  MemoryPrinter printer;
  printer.fail_at_line = fail_at_line;
  printer.write_fault = "Device fault";
  const int status = run_program(backend, printer);
  backend.flush();
  return {status, sink.text, printer.printed};
}

/// The first `count` lines of printed bytes, CR LF included.
std::string first_lines(const std::string& printed, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count; ++i) end = printed.find("\r\n", end) + 2;
  return printed.substr(0, end);
}

TEST(Program, APrinterFailureInTheMiddleOfEverySheetKeepsTheLinesBeforeIt) {
  for (const testing::SheetSession& sheet : testing::kSheetSessions) {
    // The whole sheet first, from the same answers and then choice 12.
    const Outcome whole = run_session(std::string(sheet.session) + "n\nn\n12\n", 0);
    ASSERT_EQ(whole.status, 0) << sheet.section;
    for (const int failing : {1, 3, 5}) {
      SCOPED_TRACE(std::string(sheet.section) + ", failing at line " + std::to_string(failing));
      // "k" is the key the stop sequence waits for; "12" would end normally.
      const Outcome failed = run_session(std::string(sheet.session) + "k\n12\n", failing);
      EXPECT_EQ(failed.status, 1);
      EXPECT_EQ(failed.printed, first_lines(whole.printed, failing - 1));
      const std::string report = "Device fault in line " + std::to_string(failing) + " of module KORVEX   at address ";
      const std::size_t at = failed.transcript.find("\n" + report);
      ASSERT_NE(at, std::string::npos) << failed.transcript;
      char address[16];
      std::snprintf(address, sizeof address, "0000:%04zX", failed.printed.size());
      EXPECT_EQ(failed.transcript.substr(at + 1), report + address + "\n\nHit any key to return to system\n");
    }
  }
}

/// Output that a reader takes for a while and then closes, as `| head` does.
class ClosingSink : public ByteSink {
 public:
  explicit ClosingSink(std::size_t room) : room_(room) {}
  void write(std::string_view bytes) override {
    taken += std::min(bytes.size(), room_ - std::min(room_, taken));
    if (taken >= room_) closed_ = true;
  }
  bool closed() const override { return closed_; }
  std::size_t taken = 0;

 private:
  std::size_t room_;
  bool closed_ = false;
};

/// Counts the lines read, from an input that is as good as endless (it ends
/// after a million lines, so that a program that misses the close still ends).
class EndlessLines : public LineSource {
 public:
  explicit EndlessLines(std::string line) : line_(std::move(line)) {}
  std::optional<std::string> read_line() override {
    if (lines_read == 1000000) return std::nullopt;
    ++lines_read;
    return line_;
  }
  std::optional<char> read_key() override { return 'y'; }
  bool line_waiting() const override { return true; }
  long lines_read = 0;

 private:
  std::string line_;
};

TEST(Program, OutputThatNobodyReadsEndsAnEndlessDialogueAsAnEndOfInput) {
  // yes | korvex | head: "y" is no number, so the main menu says "Redo from
  // start" for ever; once the reader has gone the program ends at the next
  // question instead, with the status of an end of input.
  EndlessLines input("y");
  ClosingSink output(100);
  StreamBackend backend(input, output);
  MemoryPrinter printer;
  EXPECT_EQ(run_program(backend, printer), 2);
  EXPECT_TRUE(output.closed());
  // Every question reads one line; the output is written in blocks of 64 KiB
  // while lines are waiting, so the close is seen within that much output.
  EXPECT_LT(input.lines_read, 10000);
}

}  // namespace
}  // namespace korvex
