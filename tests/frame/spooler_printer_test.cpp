// The spooler printer below the dialogue: a command that ends while its input
// is full, a job still open when the printer goes, no SIGPIPE, a job out of
// time, and the notice before a wait.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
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

TEST(PrinterTimeout, SecondsFromTheEnvironmentsText) {
  using std::chrono::milliseconds;
  const struct {
    const char* text;
    milliseconds timeout;
  } cases[] = {
      {nullptr, milliseconds(10000)},
      {"", milliseconds(10000)},
      {"2", milliseconds(2000)},
      {"0.25", milliseconds(250)},
      {"1e-4", milliseconds(1)},
      {"86400", milliseconds(86400000)},
      // Not a time the program can wait: the default.
      {"0", milliseconds(10000)},
      {"-3", milliseconds(10000)},
      {"abc", milliseconds(10000)},
      {"5s", milliseconds(10000)},
      {"nan", milliseconds(10000)},
      {"inf", milliseconds(10000)},
      {"86401", milliseconds(10000)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printer_timeout_from(c.text), c.timeout) << (c.text ? c.text : "(unset)");
  }
}

// True once the process `pid` is gone (or only a zombie waiting for init).
bool gone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text;
  if (!std::getline(stat, text)) return true;
  const std::size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

// A job that takes its sheet and then never ends, or stops itself, is
// "Device timeout" once its time is up, at the sheet's last line; it is
// ended then with what it started.
TEST(SpoolerPrinter, AJobThatDoesNotEndInTimeIsADeviceTimeoutAndIsEnded) {
  TemporaryDirectory dir;
  const std::string started = dir.path() + "/started";
  const struct {
    std::string command;
  } cases[] = {
      {"cat >/dev/null; sleep 1000 & echo $! >" + started + "; wait"},
      {"cat >/dev/null; echo $$ >" + started + "; kill -STOP $$"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::filesystem::remove(started);
    const auto device = make_spooler_printer(c.command, std::chrono::milliseconds(200));
    const std::optional<ProgramStop> stop = print_sheet(*device, 3);
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->report_line(), "Device timeout in line 4 of module KORVEX   at address 0000:013B");
    EXPECT_TRUE(no_child_left());
    const pid_t job = std::stoi(testing::read_file(started));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!gone(job) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    EXPECT_TRUE(gone(job)) << "process " << job << " of the job still runs";
  }
}

// The notice comes before the wait for a job: a job that waits for what the
// notice does ends at once, and the notice came once.
TEST(SpoolerPrinter, TheWaitNoticeComesBeforeTheJobIsAwaited) {
  TemporaryDirectory dir;
  const std::string release = dir.path() + "/release";
  struct Release : PrinterWaitNotice {
    std::string path;
    int notices = 0;
    void printer_waits() override {
      ++notices;
      std::ofstream(path) << "";
    }
  } notice;
  notice.path = release;
  const auto device = make_spooler_printer("cat >/dev/null; until [ -e " + release + " ]; do sleep 0.01; done",
                                           std::chrono::seconds(20));
  device->set_wait_notice(&notice);
  EXPECT_FALSE(print_sheet(*device, 3).has_value());
  EXPECT_EQ(notice.notices, 1);
  EXPECT_TRUE(no_child_left());
}

}  // namespace
}  // namespace korvex
