// The dialogue printing through a spooler command: one job per sheet, every
// sheet's end seen, failures as a failing device's, and a break or a
// termination while the program waits for the spooler.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/hard_copy.h"
#include "frame/signals.h"
#include "frame/stream_backend.h"
#include "program/program.h"
#include "support/korvex_process.h"
#include "support/print_spooler.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::MemoryPrinter;
using testing::no_child_left;
using testing::read_file;
using testing::spooled_jobs;
using testing::spooler_printer;
using testing::StringByteSink;
using testing::StringLineSource;
using testing::TemporaryDirectory;

struct Outcome {
  int status;
  std::string transcript;
};

Outcome run_dialogue(const std::string& input, PrinterDevice& device) {
  StringLineSource source(input);
  StringByteSink sink;
  StreamBackend backend(source, sink);
  const int status = run_program(backend, device);
  backend.flush();
  return {status, sink.text};
}

// The secondary coil's sheet: 17 lines, 822 bytes.
const std::string& secondary_sheet() {
  static const std::string sheet = read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN");
  return sheet;
}
constexpr const char* kSecondaryOnce = "1\n20\n5\n24\ny\n";

TEST(SpoolerDialogue, EverySheetIsOneJobCompletedAtItsEnd) {
  for (const testing::SheetSession& sheet : testing::kSheetSessions) {
    SCOPED_TRACE(sheet.section);
    const std::string input = std::string(sheet.session) + "n\nn\n12\n";
    MemoryPrinter memory;
    const Outcome on_memory = run_dialogue(input, memory);
    ASSERT_EQ(on_memory.status, 0);
    // The sheet's end reaches the device once, after its last line (the
    // series gap sheet's longer row included).
    EXPECT_EQ(memory.sheet_ends, std::vector<std::size_t>{memory.printed.size()});

    TemporaryDirectory dir;
    const auto spooler = make_printer(spooler_printer(dir.path()));
    const Outcome spooled = run_dialogue(input, *spooler);
    EXPECT_EQ(spooled.status, 0);
    EXPECT_EQ(spooled.transcript, on_memory.transcript);
    // Complete (its input closed, the command ended) while the printer is
    // still open: the job ended with the sheet, not with the program.
    EXPECT_EQ(spooled_jobs(dir.path()), std::vector<std::string>{memory.printed});
    EXPECT_TRUE(no_child_left());
  }
}

TEST(SpoolerDialogue, TwoSheetsAreTwoJobsAndTheReceiptsStayOutOfTheDialogue) {
  TemporaryDirectory dir;
  const auto spooler = make_printer(spooler_printer(dir.path()));
  const Outcome spooled = run_dialogue(std::string(kSecondaryOnce) + "y\n20\n5\n24\ny\nn\n12\n", *spooler);
  EXPECT_EQ(spooled.status, 0);
  EXPECT_EQ(spooled_jobs(dir.path()), (std::vector<std::string>{secondary_sheet(), secondary_sheet()}));
  EXPECT_EQ(spooled.transcript.find("request id"), std::string::npos);
  EXPECT_TRUE(no_child_left());
}

TEST(SpoolerDialogue, AFailingCommandStopsTheProgramAsAFailingDeviceDoes) {
  TemporaryDirectory dir;
  const std::string spool = testing::write_spooler_script(dir.path());
  std::ofstream(dir.path() + "/not-executable") << "exit 0\n";
  // The sheet's end is where a job's outcome is known: line 17, after the
  // sheet's 822 bytes.
  const std::string at_the_end = " in line 17 of module KORVEX   at address 0000:0336";
  const struct {
    std::string command;
    std::string report;
    std::string first_job;  ///< what the command took, where it keeps it
  } cases[] = {
      {spool + " " + dir.path() + " 1", "Device fault" + at_the_end, secondary_sheet()},
      {spool + " " + dir.path() + " 2", "Device fault" + at_the_end, secondary_sheet()},
      {"exit 0", "Device fault" + at_the_end, ""},  // took nothing
      {"dd bs=1 count=10 of=" + dir.path() + "/job1 2>/dev/null", "Device fault" + at_the_end,
       secondary_sheet().substr(0, 10)},  // stopped reading
      {"cat >" + dir.path() + "/job1; kill -KILL $$", "Device fault" + at_the_end, secondary_sheet()},
      {dir.path() + "/no-such-spooler 2>/dev/null", "Device unavailable" + at_the_end, ""},  // 127
      {dir.path() + "/not-executable 2>/dev/null", "Device unavailable" + at_the_end, ""},   // 126
      {" ", "Device unavailable in line 1 of module KORVEX   at address 0000:0000", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::filesystem::remove(dir.path() + "/job1");
    const auto spooler = make_printer("|" + c.command);
    // "k" is the key the stop sequence waits for; "12" would end normally.
    const Outcome failed = run_dialogue(std::string(kSecondaryOnce) + "k\n12\n", *spooler);
    EXPECT_EQ(failed.status, 1);
    const std::string stop = "? y\n\n" + c.report + "\n\nHit any key to return to system\n";
    ASSERT_GE(failed.transcript.size(), stop.size());
    EXPECT_EQ(failed.transcript.substr(failed.transcript.size() - stop.size()), stop);
    EXPECT_EQ(read_file(dir.path() + "/job1"), c.first_job);
    EXPECT_TRUE(no_child_left());
  }
}

/// Runs the dialogue in a child process with the program's signal handlers,
/// printing through `command`; returns its status and keeps its transcript.
Outcome run_with_handlers(const std::string& input, const std::string& command, const std::string& dir) {
  const std::string transcript_path = dir + "/transcript";
  const pid_t child = fork();
  if (child == 0) {
    install_signal_handlers();
    const auto spooler = make_printer("|" + command);
    const Outcome outcome = run_dialogue(input, *spooler);
    std::ofstream(transcript_path, std::ios::binary) << outcome.transcript;
    _exit(outcome.status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), read_file(transcript_path)};
}

TEST(SpoolerDialogue, ABreakOrATerminationWhileTheSpoolerWorksStopsTheProgramThere) {
  TemporaryDirectory dir;
  // The spooler takes the sheet, then signals the program (its parent) and
  // goes on working until the test lets it go (ten seconds at most, or until
  // the directory is gone).
  const std::string working = "; i=0; while [ -d " + dir.path() + " ] && [ ! -e " + dir.path() +
                              "/release ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done";
  const struct {
    const char* signal;
    int status;
    std::string shown;  ///< the transcript from the answer on
  } cases[] = {
      {"INT", 130, "? y\n*Break*\n\nHit any key to return to system\n"},
      {"TERM", 143, "? y\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    std::filesystem::remove(dir.path() + "/release");
    std::filesystem::remove(dir.path() + "/job1");
    const std::string command = "cat >" + dir.path() + "/job1; kill -" + c.signal + " $PPID" + working;
    const Outcome stopped = run_with_handlers(std::string(kSecondaryOnce) + "k\nn\n12\n", command, dir.path());
    std::ofstream(dir.path() + "/release") << "";
    // Had the program waited for the spooler to end, it would have gone on
    // to "DO ANOTHER?" before the signal was taken.
    EXPECT_EQ(stopped.status, c.status);
    ASSERT_GE(stopped.transcript.size(), c.shown.size());
    EXPECT_EQ(stopped.transcript.substr(stopped.transcript.size() - c.shown.size()), c.shown);
    EXPECT_EQ(read_file(dir.path() + "/job1"), secondary_sheet());
  }
}

}  // namespace
}  // namespace korvex
