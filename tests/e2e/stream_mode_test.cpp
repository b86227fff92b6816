// The built program through pipes, as a script runs it.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/korvex_process.h"

namespace {

using korvex::testing::ProcessRun;
using korvex::testing::read_file;

ProcessRun run_korvex(const std::string& input, const std::string& dir, const std::string& env = "",
                      const std::string& wrapper = "") {
  ProcessRun run = korvex::testing::run_korvex(input, dir, env, wrapper);
  EXPECT_FALSE(run.hung) << input;
  return run;
}

class StreamMode : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/korvex-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

TEST_F(StreamMode, ChoiceTwelveExitsWithStatusZero) {
  const ProcessRun run = run_korvex("12\n", dir_);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, 1), "\f");
  EXPECT_EQ(run.out.substr(run.out.size() - 6), "? 12\n\f");
  EXPECT_EQ(run.err, "");
}

TEST_F(StreamMode, EndOfInputExitsWithStatusTwoAndSaysSo) {
  const ProcessRun run = run_korvex("abc\n", dir_);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "korvex: end of input\n");
  // Nothing is printed after the input line that was waiting.
  EXPECT_EQ(run.out.substr(run.out.size() - 24), "? abc\nRedo from start\n? ");
}

TEST_F(StreamMode, AClosedOutputEndsAnEndlessInputAsAnEndOfInput) {
  // yes | korvex | head -c 100: without a reader the program must still end.
  const std::string command = "cd '" + dir_ +
                              "' && bash -c 'yes | timeout -k 5 30 \"" KORVEX_BINARY
                              "\" 2>err.txt | head -c 100 >/dev/null; echo ${PIPESTATUS[1]} >status.txt'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(read_file(dir_ + "/status.txt"), "2\n");  // 124: it ran on until the guard stopped it
  EXPECT_EQ(read_file(dir_ + "/err.txt"), "korvex: end of input\n");
}

TEST_F(StreamMode, ExamplesOfTheStreamFormByteForByte) {
  for (const std::string name : {"secondary", "refusals"}) {
    const std::string examples = KORVEX_SOURCE_DIR "/tests/e2e/examples/";
    const ProcessRun run = run_korvex(read_file(examples + name + "-input.txt"), dir_);
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.out, read_file(examples + name + "-transcript.txt")) << name;
  }
  EXPECT_EQ(read_file(dir_ + "/KORVEX.PRN"), read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN"));
}

TEST_F(StreamMode, HardCopiesAreAppendedToKorvexPrn) {
  std::ofstream(dir_ + "/KORVEX.PRN", std::ios::binary) << "EARLIER\r\n";
  const std::string session = "1\n20\n5\n24\ny\nn\n12\n";
  EXPECT_EQ(run_korvex(session, dir_).status, 0);
  EXPECT_EQ(run_korvex(session, dir_).status, 0);
  const std::string sheet = read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN");
  EXPECT_EQ(read_file(dir_ + "/KORVEX.PRN"), "EARLIER\r\n" + sheet + sheet);
}

// Constants written in the formulas enter at their decimal value: held as
// singles, these lines would read 89.24512 and 0.040.
TEST_F(StreamMode, FormulaConstantsShowTheirOwnDigits) {
  struct Case {
    const char* session;
    bool printed;  // the line is on the sheet rather than the screen
    const char* line;
  };
  const Case cases[] = {
      {"8\n2\n10\n3000\nn\n12\n", false,
       "\nThe electrodes are moving at 130.8333 feet per second or 89.24511 M.P.H.\n"},
      {"4\n2\n0.002\n9\n10\n35\n0\nn\n12\n", false,
       "\nCAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT 0.041 UFD.\n"},
      // 39.47 as a single: 63.33924.
      {"5\n200\n.01\n6\n.25\n.25\n.75\ny\nn\n12\n", true,
       "\nTHE NEEDED INDUCTANCE ( AT THE PROPER TAP POINT) IS 63.33925 UH.\r\n"},
  };
  for (const Case& c : cases) {
    const ProcessRun run = run_korvex(c.session, dir_);
    EXPECT_EQ(run.status, 0) << c.session;
    const std::string shown = c.printed ? read_file(dir_ + "/KORVEX.PRN") : run.out;
    EXPECT_NE(shown.find(c.line), std::string::npos) << c.session << shown;
  }
}

// The secondary coil's sheet, asked for at its question; "x" is the key the
// stop sequence waits for.
constexpr const char* kSheetSession = "1\n20\n5\n24\ny\nx\n";

/// The stop report of a printer failure at the sheet's first line.
std::string stop_report(const std::string& message) {
  return "DO YOU WISH A HARD COPY Y OR N\n? y\n\n" + message +
         " in line 1 of module KORVEX   at address 0000:0000\n\nHit any key to return to system\n";
}

TEST_F(StreamMode, EveryPrinterFaultShowsItsStopSequenceAndExitsWithStatusOne) {
  struct Fault {
    const char* device;  ///< set up below
    const char* message;
  };
  ASSERT_EQ(mkfifo((dir_ + "/fifo").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((dir_ + "/directory").c_str(), 0700), 0);
  const Fault faults[] = {
      {"/dev/full", "Out of paper"},
      {"missing/lp0", "Device unavailable"},  // under a directory that does not exist
      {"fifo", "Device timeout"},             // nobody reads it: no wait, no hang
      {"directory", "Device unavailable"},
  };
  for (const Fault& fault : faults) {
    const std::string device = fault.device[0] == '/' ? fault.device : dir_ + "/" + fault.device;
    if (access(device.c_str(), F_OK) != 0 && fault.device[0] == '/') continue;  // no /dev/full here
    const ProcessRun run = run_korvex(kSheetSession, dir_, "KORVEX_PRINTER='" + device + "'");
    EXPECT_EQ(run.status, 1) << fault.device;
    EXPECT_NE(run.out.find(stop_report(fault.message)), std::string::npos) << fault.device << "\n" << run.out;
    // The stop sequence took the key and the program ended there.
    EXPECT_EQ(run.out.substr(run.out.size() - 32), "Hit any key to return to system\n") << fault.device;
    EXPECT_EQ(run.err, "") << fault.device;
  }
}

TEST_F(StreamMode, AFailureInTheMiddleOfASheetKeepsEveryEarlierLine) {
  // The device takes 10500 bytes in all (a file-size limit, which the
  // transcript stays well below): the earlier sheets' 10000 bytes and the
  // start of this one. The write that reaches the limit fails (EFBIG, not a
  // signal that kills the program).
  const std::string device = dir_ + "/printer";
  const std::string earlier(9998, 'E');
  std::ofstream(device, std::ios::binary) << earlier << "\r\n";
  const ProcessRun run = run_korvex(kSheetSession, dir_, "KORVEX_PRINTER='" + device + "'", "prlimit --fsize=10500");
  ASSERT_EQ(run.status, 1) << run.err;
  std::smatch report;
  ASSERT_TRUE(std::regex_search(
      run.out, report,
      std::regex(
          R"(\nDevice fault in line (\d+) of module KORVEX   at address 0000:([0-9A-F]{4})\n\nHit any key to return to system\n)")))
      << run.out;
  const int failed_line = std::stoi(report[1].str());
  const std::size_t sent = std::stoul(report[2].str(), nullptr, 16);

  const std::string sheet = read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN");
  const std::string printed = read_file(device);
  ASSERT_EQ(printed.size(), 10500u);
  ASSERT_EQ(printed.substr(0, 10000), earlier + "\r\n");
  const std::string this_sheet = printed.substr(10000);
  // Lines 1 .. failed_line - 1 are there whole, the failed one only in part.
  EXPECT_EQ(sheet.compare(0, this_sheet.size(), this_sheet), 0);
  EXPECT_GE(this_sheet.size(), sent);
  std::size_t whole_lines = 0;
  for (std::size_t at = 0; (at = sheet.find("\r\n", at)) != std::string::npos && at + 2 <= sent; at += 2) ++whole_lines;
  EXPECT_EQ(whole_lines, static_cast<std::size_t>(failed_line - 1));
  EXPECT_EQ(sheet.substr(sent - 2, 2), "\r\n");
  EXPECT_LT(this_sheet.size(), sheet.find("\r\n", sent) + 2);
  EXPECT_GE(failed_line, 5);
}

}  // namespace

namespace {

TEST(CommandLine, HelpVersionAndRefusedArguments) {
  struct Case {
    const char* arguments;
    int status;
    const char* stdout_start;
    const char* stderr_start;
  };
  const Case cases[] = {
      {"--version", 0, "korvex 2.01\n", ""},
      {"--help", 0, "Usage: korvex", ""},
      {"--bogus", 64, "", "korvex: unknown option '--bogus'\nTry 'korvex --help'\n"},
      {"--help extra", 64, "", "korvex: unexpected argument 'extra'\nTry 'korvex --help'\n"},
      {"bogus", 64, "", "korvex: unknown command 'bogus'\nTry 'korvex --help'\n"},
  };
  for (const Case& c : cases) {
    const std::string command =
        std::string("'" KORVEX_BINARY "' ") + c.arguments + " </dev/null >/tmp/korvex-cli.out 2>/tmp/korvex-cli.err";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.arguments;
    EXPECT_EQ(read_file("/tmp/korvex-cli.out").rfind(c.stdout_start, 0), 0u) << c.arguments;
    EXPECT_EQ(read_file("/tmp/korvex-cli.err").rfind(c.stderr_start, 0), 0u) << c.arguments;
  }
  EXPECT_EQ(read_file("/tmp/korvex-cli.out"), "");
}

}  // namespace
