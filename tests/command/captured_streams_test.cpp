// Standard output and error kept in memory, files on the file system: a
// command run through CapturedStreams ends with the program's status,
// streams and files, a drawing named after standard output or error
// included, which the program writes on its descriptor amid its report.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "command/command_streams.h"
#include "program/command_table.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

using Args = std::vector<std::string>;

const Args kSecondary{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"};

Args with(Args args, const std::vector<std::string>& extra) {
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

struct CapturedRun {
  int status = -1;
  std::string out;
  std::string err;
};

CapturedRun run_captured(const Args& args) {
  CapturedStreams streams;
  CapturedRun run;
  run.status = run_command_words(args, streams);
  run.out = streams.out();
  run.err = streams.err();
  return run;
}

TEST(CapturedStreams, DrawingOnTheStandardStreamsWhereTheProgramWritesIt) {
  const std::vector<std::string> cases[] = {
      {"--drawing", "/dev/stdout"},            // after the report
      {"--drawing", "/dev/stdout", "--json"},  // after the JSON line
      {"--drawing", "/dev/stderr"},            // standard error
      {"--drawing", "/dev/fd/1", "--csv"},     // after the CSV rows
      {"--drawing", "/proc/self/fd/2"},        // standard error by its descriptor's name
  };
  for (const auto& extra : cases) {
    const Args args = with(kSecondary, extra);
    TemporaryDirectory dir;
    const ProcessRun process = run_korvex_command(args, dir.path());
    ASSERT_FALSE(process.hung);
    ASSERT_EQ(process.status, 0) << process.err;
    const CapturedRun captured = run_captured(args);
    EXPECT_EQ(captured.status, process.status) << extra[1];
    EXPECT_EQ(captured.out, process.out) << extra[1];
    EXPECT_EQ(captured.err, process.err) << extra[1];
  }
}

TEST(CapturedStreams, FilesWrittenAndRefusedAsTheProgramDoes) {
  TemporaryDirectory dir;
  const std::string drawing = dir.path() + "/coil.svg";
  const std::string missing = dir.path() + "/none/coil.svg";
  const std::vector<std::string> cases[] = {
      {"--drawing", drawing},
      {"--drawing", drawing, "--tiles", "letter"},
      {"--drawing", missing},     // 74: no such directory
      {"--drawing", dir.path()},  // 74: a directory
  };
  for (const auto& extra : cases) {
    const Args args = with(kSecondary, extra);
    std::filesystem::remove(drawing);
    const ProcessRun process = run_korvex_command(args, dir.path());
    ASSERT_FALSE(process.hung);
    const std::string written = read_file(drawing);
    std::filesystem::remove(drawing);
    const CapturedRun captured = run_captured(args);
    EXPECT_EQ(captured.status, process.status) << extra[1];
    EXPECT_EQ(captured.out, process.out) << extra[1];
    EXPECT_EQ(captured.err, process.err) << extra[1];
    EXPECT_EQ(read_file(drawing), written) << extra[1];
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/none"));
}

}  // namespace
}  // namespace korvex::testing
