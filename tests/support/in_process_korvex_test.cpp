// The in-process runner against the program: the same status, standard
// output and standard error for the same command line, a drawing kept in
// memory with the bytes the program writes to the disk, and the process's
// working directory and environment as they were.

#include "support/in_process_korvex.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

using Args = std::vector<std::string>;

TEST(InProcessKorvex, SameStatusAndStreamsAsTheProgram) {
  const Args cases[] = {
      {"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"},
      {"secondary", "--length", "20", "--diameter", "5", "--gauge", "10", "--json"},  // refused: 65, suggestions
      {"secondary", "--length", "1:3:1", "--diameter", "5", "--gauge", "24", "--csv"},
      {"secondary", "--length", "20", "--diameter", "5"},  // a usage error
      {"secondary", "--help"},
      {"chart", "toroid", "--schema"},
      {"chart"},
      {"--version"},
      {"frob"},
  };
  for (const Args& args : cases) {
    TemporaryDirectory dir;
    const ProcessRun process = run_korvex_command(args, dir.path());
    const ProcessRun in_process = run_korvex_in_process(args, dir.path());
    ASSERT_FALSE(process.hung);
    EXPECT_EQ(in_process.status, process.status) << args.front();
    EXPECT_EQ(in_process.out, process.out) << args.front();
    EXPECT_EQ(in_process.err, process.err) << args.front();
  }
}

TEST(InProcessKorvex, DrawingKeptInMemoryWithTheProgramsBytes) {
  const Args args{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--drawing", "coil.svg"};
  TemporaryDirectory dir;
  const ProcessRun in_process = run_korvex_in_process(args, dir.path());
  ASSERT_EQ(in_process.status, 0) << in_process.err;
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/coil.svg"));
  ASSERT_EQ(in_process.files.count("coil.svg"), 1u);
  ASSERT_EQ(run_korvex_command(args, dir.path()).status, 0);
  EXPECT_EQ(in_process.files.at("coil.svg"), read_file(dir.path() + "/coil.svg"));
}

TEST(InProcessKorvex, PrinterAndDirectoryForTheRunOnly) {
  TemporaryDirectory dir;
  char before[PATH_MAX];
  ASSERT_NE(::getcwd(before, sizeof before), nullptr);
  ::setenv("KORVEX_PRINTER", "/nonexistent/dir/prn", 1);
  const Args print{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--print"};
  // The printer the run names, relative to the run's directory.
  EXPECT_EQ(run_korvex_in_process(print, dir.path(), "KORVEX_PRINTER=sheet.prn").status, 0);
  EXPECT_EQ(read_file(dir.path() + "/sheet.prn"),
            read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN"));
  // None named: the process's own is unset for the run, as for the program,
  // and the sheet goes to KORVEX.PRN in the run's directory.
  EXPECT_EQ(run_korvex_in_process(print, dir.path()).status, 0);
  EXPECT_EQ(read_file(dir.path() + "/KORVEX.PRN"), read_file(dir.path() + "/sheet.prn"));

  char after[PATH_MAX];
  ASSERT_NE(::getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before);
  ASSERT_NE(std::getenv("KORVEX_PRINTER"), nullptr);
  EXPECT_STREQ(std::getenv("KORVEX_PRINTER"), "/nonexistent/dir/prn");
  ::unsetenv("KORVEX_PRINTER");
}

}  // namespace
}  // namespace korvex::testing
