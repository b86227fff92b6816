// Hard copies through a print spooler, with the built program: the dialogue
// and a command's --print, one job per sheet, the failures with their stop
// sequence and status 1, a break while the spooler works, a job that never
// ends, and the screen's rows out before a job is awaited.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/korvex_process.h"
#include "support/print_spooler.h"

namespace korvex::testing {
namespace {

// The secondary coil's sheet, as --print and the dialogue print it.
const std::string& sheet() {
  static const std::string text = read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN");
  return text;
}
const std::vector<std::string> kPrint = {"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--print"};

// The report line of a job that failed as the secondary coil's sheet (17
// lines, 822 bytes) ended.
std::string at_the_sheets_end(const std::string& message) {
  return message + " in line 17 of module KORVEX   at address 0000:0336";
}

// A command that takes the sheet into DIR/job1, then signals the program
// (its parent) and goes on working until DIR/release appears (ten seconds at
// most, or until DIR is gone).
std::string signalling_spooler(const std::string& dir, const char* signal) {
  return "'|cat >" + dir + "/job1; kill -" + signal + " $PPID; i=0; while [ -d " + dir + " ] && [ ! -e " + dir +
         "/release ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done'";
}

TEST(SpoolerProgram, EachSheetOfTheDialogueIsAJobAndTheDialogueIsUnchanged) {
  const std::string session = "1\n20\n5\n24\ny\ny\n20\n5\n24\ny\nn\n12\n";
  TemporaryDirectory on_file;
  const ProcessRun filed = run_korvex(session, on_file.path());
  ASSERT_EQ(filed.status, 0);
  TemporaryDirectory dir;
  const ProcessRun spooled = run_korvex(session, dir.path(), "KORVEX_PRINTER='" + spooler_printer(dir.path()) + "'");
  EXPECT_EQ(spooled.status, 0);
  EXPECT_EQ(spooled.out, filed.out);  // the spooler's receipts are not in it
  EXPECT_EQ(spooled.err, "");
  const std::vector<std::string> jobs = spooled_jobs(dir.path());
  EXPECT_EQ(jobs, (std::vector<std::string>{sheet(), sheet()}));
  EXPECT_EQ(read_file(on_file.path() + "/KORVEX.PRN"), sheet() + sheet());
}

TEST(SpoolerProgram, AFailingSpoolerStopsTheDialogueWithItsStopSequence) {
  TemporaryDirectory dir;
  const std::string spool = write_spooler_script(dir.path());
  const struct {
    std::string printer;
    std::string report;
    std::string job;  ///< what the command took
    std::string err;
  } cases[] = {
      {"|" + spool + " " + dir.path() + " 1", at_the_sheets_end("Device fault"), sheet(), ""},
      {"|exit 0", at_the_sheets_end("Device fault"), "", ""},
      {"|no-such-spooler-here 2>/dev/null", at_the_sheets_end("Device unavailable"), "", ""},
      // What the command says on its standard error is the program's.
      {"|cat >" + dir.path() + "/job1; echo out of toner >&2; exit 1", at_the_sheets_end("Device fault"), sheet(),
       "out of toner\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    std::filesystem::remove(dir.path() + "/job1");
    const ProcessRun run = run_korvex("1\n20\n5\n24\ny\nk\n12\n", dir.path(), "KORVEX_PRINTER='" + c.printer + "'");
    EXPECT_EQ(run.status, 1);
    const std::string stop = "? y\n\n" + c.report + "\n\nHit any key to return to system\n";
    ASSERT_GE(run.out.size(), stop.size());
    EXPECT_EQ(run.out.substr(run.out.size() - stop.size()), stop);
    EXPECT_EQ(read_file(dir.path() + "/job1"), c.job);
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(SpoolerProgram, ABreakWhileTheSpoolerWorksIsABreak) {
  TemporaryDirectory dir;
  const ProcessRun run =
      run_korvex("1\n20\n5\n24\ny\nk\nn\n12\n", dir.path(), "KORVEX_PRINTER=" + signalling_spooler(dir.path(), "INT"));
  std::ofstream(dir.path() + "/release") << "";
  EXPECT_FALSE(run.hung);
  EXPECT_EQ(run.status, 130);
  const std::string shown = "? y\n*Break*\n\nHit any key to return to system\n";
  ASSERT_GE(run.out.size(), shown.size());
  EXPECT_EQ(run.out.substr(run.out.size() - shown.size()), shown);
  EXPECT_EQ(read_file(dir.path() + "/job1"), sheet());
}

TEST(SpoolerProgram, PrintOfACommandIsOneJob) {
  TemporaryDirectory dir;
  const ProcessRun without = run_korvex_command({kPrint.begin(), kPrint.end() - 1}, dir.path());
  ASSERT_EQ(without.status, 0);
  const ProcessRun run = run_korvex_command(kPrint, dir.path(), "KORVEX_PRINTER='" + spooler_printer(dir.path()) + "'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, without.out);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(spooled_jobs(dir.path()), std::vector<std::string>{sheet()});
}

TEST(SpoolerProgram, PrintOfACommandStopsWithTheFailingSpoolersReport) {
  TemporaryDirectory dir;
  const std::string spool = write_spooler_script(dir.path());
  const struct {
    std::string printer;
    int status;
    std::string err;
    std::string job;
  } cases[] = {
      {"'|" + spool + " " + dir.path() + " 1'", 1, at_the_sheets_end("Device fault") + "\n", sheet()},
      {"'|exit 0'", 1, at_the_sheets_end("Device fault") + "\n", ""},
      {"'|no-such-spooler-here 2>/dev/null'", 1, at_the_sheets_end("Device unavailable") + "\n", ""},
      {"'|'", 1, "Device unavailable in line 1 of module KORVEX   at address 0000:0000\n", ""},
      // A break while the spooler works ends the command as a break does.
      {signalling_spooler(dir.path(), "INT"), 130, "", sheet()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printer);
    std::filesystem::remove(dir.path() + "/job1");
    std::filesystem::remove(dir.path() + "/release");
    const ProcessRun run = run_korvex_command(kPrint, dir.path(), "KORVEX_PRINTER=" + c.printer);
    std::ofstream(dir.path() + "/release") << "";
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(read_file(dir.path() + "/job1"), c.job);
    EXPECT_NE(run.out.find("The number of turns is: 930.2325"), std::string::npos);
  }
}

// A job that never ends, or stops itself, is "Device timeout" once
// KORVEX_PRINTER_TIMEOUT has passed after its sheet, in a command and in the
// dialogue (with the stop sequence there), instead of a wait without end.
TEST(SpoolerProgram, AJobThatNeverEndsIsADeviceTimeout) {
  TemporaryDirectory dir;
  for (const std::string& job : {std::string("|sleep infinity"), "|cat >" + dir.path() + "/job1; kill -STOP $$"}) {
    SCOPED_TRACE(job);
    const std::string env = "KORVEX_PRINTER='" + job + "' KORVEX_PRINTER_TIMEOUT=0.3";
    const ProcessRun command = run_korvex_command(kPrint, dir.path(), env);
    EXPECT_FALSE(command.hung);
    EXPECT_EQ(command.status, 1);
    EXPECT_EQ(command.err, at_the_sheets_end("Device timeout") + "\n");
    const ProcessRun dialogue = run_korvex("1\n20\n5\n24\ny\nk\n12\n", dir.path(), env);
    EXPECT_FALSE(dialogue.hung);
    EXPECT_EQ(dialogue.status, 1);
    const std::string stop = "? y\n\n" + at_the_sheets_end("Device timeout") + "\n\nHit any key to return to system\n";
    ASSERT_GE(dialogue.out.size(), stop.size());
    EXPECT_EQ(dialogue.out.substr(dialogue.out.size() - stop.size()), stop);
  }
}

// Stream mode holds the rows of answers from waiting input back until the
// program waits, and a print job's end is such a wait: this job ends only
// once the program's output shows the question its sheet answers (else it
// runs into its time limit, a "Device timeout").
TEST(SpoolerProgram, TheScreenRowsAreOutBeforeAPrintJobIsAwaited) {
  TemporaryDirectory dir;
  const std::string job = "|cat >" + dir.path() + "/job1; until grep -q \"HARD COPY Y OR N\" " + dir.path() +
                          "/out.txt; do sleep 0.02; done";
  const ProcessRun run =
      run_korvex("1\n20\n5\n24\ny\nn\n12\n", dir.path(), "KORVEX_PRINTER='" + job + "' KORVEX_PRINTER_TIMEOUT=20");
  EXPECT_FALSE(run.hung);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(read_file(dir.path() + "/job1"), sheet());
}

}  // namespace
}  // namespace korvex::testing
