// The spooler printer below the dialogue: a command that ends while its input
// is full, a job still open when the printer goes, and no SIGPIPE.

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "frame/hard_copy.h"
#include "frame/program_stop.h"
#include "support/korvex_process.h"
#include "support/print_spooler.h"

namespace korvex {
namespace {

using testing::no_child_left;
using testing::spooled_jobs;
using testing::spooler_printer;
using testing::TemporaryDirectory;

const std::string kLine(80, 'L');

/// Prints `lines` full lines and ends the sheet; the stop it ended with.
std::optional<ProgramStop> print_sheet(PrinterDevice& device, int lines) {
  HardCopy printer(device);
  try {
    for (int i = 0; i < lines; ++i) printer.line(kLine);
    end_sheet(printer);
  } catch (const ProgramStop& stop) {
    return stop;
  }
  return std::nullopt;
}

TEST(SpoolerPrinter, ACommandThatEndsWhileItsInputIsFullFailsAtThatLine) {
  // This process does not ignore SIGPIPE: a write to a pipe with no reader
  // left would kill it.
  struct sigaction pipe_action {};
  ASSERT_EQ(sigaction(SIGPIPE, nullptr, &pipe_action), 0);
  ASSERT_EQ(pipe_action.sa_handler, SIG_DFL);
  TemporaryDirectory dir;
  const struct {
    std::string command;
    const char* message;
  } cases[] = {
      {"exit 3", "Device fault"},
      {"exit 0", "Device fault"},
      {dir.path() + "/no-such-spooler 2>/dev/null", "Device unavailable"},
  };
  // 2000 lines are 164000 bytes, more than a pipe holds.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    const auto device = make_printer("|" + c.command);
    const std::optional<ProgramStop> stop = print_sheet(*device, 2000);
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->message(), c.message);
    const std::string report = stop->report_line();
    const long line = std::stol(report.substr(report.find(" in line ") + 9));
    EXPECT_GT(line, 1);
    EXPECT_LT(line, 2000);
    EXPECT_TRUE(no_child_left());
  }
}

TEST(SpoolerPrinter, AJobOpenWhenThePrinterGoesIsCompletedThen) {
  TemporaryDirectory dir;
  {
    const auto device = make_printer(spooler_printer(dir.path()));
    HardCopy printer(*device);
    printer.line("A SHEET CUT SHORT");
    EXPECT_EQ(spooled_jobs(dir.path()).size(), 0u);  // its input is still open
  }
  EXPECT_EQ(spooled_jobs(dir.path()), std::vector<std::string>{"A SHEET CUT SHORT\r\n"});
  EXPECT_TRUE(no_child_left());
}

TEST(SpoolerPrinter, ASheetsEndWithoutAJobDoesNothing) {
  TemporaryDirectory dir;
  const auto device = make_printer(spooler_printer(dir.path()));
  device->open();
  device->end_sheet();
  EXPECT_EQ(spooled_jobs(dir.path()).size(), 0u);
  EXPECT_TRUE(no_child_left());
}

}  // namespace
}  // namespace korvex
