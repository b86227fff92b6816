// A command's standard output: a write that fails is an error with its
// reason and status 74, never a success, on every path (help, version,
// schema, report); a signal ends a write that waits on a reader who stopped
// reading, with the signal's status.

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/korvex_process.h"
#include "support/spawned_korvex.h"

namespace korvex::testing {
namespace {

const std::vector<std::vector<std::string>> kOutputs = {
    {"--help"},
    {"--version"},
    {"coil", "--schema"},
    {"chart", "toroid", "--schema"},
    {"secondary", "--help"},
    {"capacitor", "--help"},
    {"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"},
    {"chart", "spark", "--csv"},
};

std::string joined(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) text += (text.empty() ? "" : " ") + arg;
  return text;
}

TEST(CommandOutput, AFullDeviceIsAWriteError) {
  TemporaryDirectory dir;
  for (const auto& args : kOutputs) {
    SpawnOptions options;
    options.stdout_path = "/dev/full";
    options.stderr_path = dir.path() + "/err.txt";
    const pid_t child = spawn_korvex(args, options);
    EXPECT_EQ(reap(child), 74) << joined(args);
    EXPECT_EQ(read_file(dir.path() + "/err.txt"), "korvex: write error: No space left on device\n") << joined(args);
  }
}

// Under a file-size limit the output is cut where the limit is, and the
// status says so.
TEST(CommandOutput, AFileSizeLimitIsAWriteError) {
  TemporaryDirectory dir;
  for (const auto& args : std::vector<std::vector<std::string>>{{"coil", "--schema"}, {"--help"}}) {
    const std::string out = dir.path() + "/out.txt";
    SpawnOptions options;
    options.stdout_path = out;
    options.stderr_path = dir.path() + "/err.txt";
    options.file_size_limit = 1024;
    const pid_t child = spawn_korvex(args, options);
    EXPECT_EQ(reap(child), 74) << joined(args);
    EXPECT_EQ(read_file(dir.path() + "/err.txt"), "korvex: write error: File too large\n") << joined(args);
    EXPECT_EQ(read_file(out).size(), 1024u) << joined(args);
  }
}

// A sweep whose reader has stopped reading waits in its write with the pipe
// full; each signal that ends the program ends that wait.
TEST(CommandOutput, ASignalEndsAWriteToAReaderWhoStopped) {
  const struct {
    int signal;
    int status;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
  TemporaryDirectory dir;
  for (const auto& c : cases) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    SpawnOptions options;
    options.stdout_fd = pipe_fds[1];
    options.stderr_path = dir.path() + "/err.txt";
    const pid_t child =
        spawn_korvex({"secondary", "--length", "1:100000:0.01", "--diameter", "5", "--gauge", "24"}, options);
    ::close(pipe_fds[1]);
    EXPECT_TRUE(wait_until_blocked(child));
    ::kill(child, c.signal);
    EXPECT_EQ(reap(child), c.status) << c.signal;
    EXPECT_EQ(read_file(dir.path() + "/err.txt"), "") << c.signal;
    ::close(pipe_fds[0]);
  }
}

// `korvex --help` names every exit status the user guide's table has.
TEST(CommandOutput, HelpNamesEveryExitStatus) {
  TemporaryDirectory dir;
  const ProcessRun help = run_korvex_command({"--help"}, dir.path());
  ASSERT_EQ(help.status, 0);
  const std::size_t at = help.out.find("Exit status: ");
  ASSERT_NE(at, std::string::npos) << help.out;
  std::set<std::string> in_help;
  const std::string lines = help.out.substr(at);
  const std::regex status_word(R"([:,]\s(\d+) )");
  for (std::sregex_iterator it(lines.begin(), lines.end(), status_word), end; it != end; ++it) {
    in_help.insert((*it)[1]);
  }
  std::ifstream guide(KORVEX_SOURCE_DIR "/docs/user-guide.md");
  std::set<std::string> in_guide;
  bool table = false;
  for (std::string line; std::getline(guide, line);) {
    if (line == "### Exit statuses") table = true;
    std::smatch row;
    if (table && std::regex_match(line, row, std::regex(R"(\| (\d+) \|.*)"))) in_guide.insert(row[1]);
    if (table && line.rfind("The same is in the manual", 0) == 0) break;
  }
  ASSERT_FALSE(in_guide.empty());
  EXPECT_EQ(in_help, in_guide);
  // Wrapped to the 80 columns the rest of the text keeps.
  std::istringstream rows(lines);
  for (std::string row; std::getline(rows, row);) EXPECT_LE(row.size(), 80u) << row;
}

}  // namespace
}  // namespace korvex::testing
