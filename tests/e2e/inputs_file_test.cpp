// Designs kept in files: --inputs reads back an earlier --json output.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

const std::vector<std::string> kWorked = {"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"};

TEST(InputsFile, RoundTripAndOverride) {
  TemporaryDirectory dir;
  std::vector<std::string> args = kWorked;
  args.push_back("--json");
  const ProcessRun kept = run_korvex_command(args, dir.path());
  ASSERT_EQ(kept.status, 0);
  std::ofstream(dir.path() + "/coil.json") << kept.out;
  // The whole output and its "inputs" object alone both give the design again.
  std::ofstream(dir.path() + "/inputs.json") << R"({"length": 20, "diameter": 5, "gauge": 24})";
  for (const char* file : {"coil.json", "inputs.json"}) {
    const ProcessRun again = run_korvex_command({"secondary", "--inputs", dir.path() + "/" + file, "--json"}, dir.path());
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, kept.out) << file;
  }
  // An option on the command line wins over the file, and changes only itself.
  const ProcessRun changed = run_korvex_command(
      {"secondary", "--inputs", dir.path() + "/coil.json", "--gauge", "22", "--csv"}, dir.path());
  const ProcessRun direct =
      run_korvex_command({"secondary", "--length", "20", "--diameter", "5", "--gauge", "22", "--csv"}, dir.path());
  EXPECT_EQ(changed.out, direct.out);
}

TEST(InputsFile, BadFiles) {
  TemporaryDirectory dir;
  struct Case {
    const char* name;
    const char* contents;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"text.json", "not json", 64, "text.json is not a JSON object"},
      {"other.json", R"({"inputs": {"voltage": 15000}})", 64,
       "other.json: unknown input \"voltage\" for korvex secondary"},
      {"type.json", R"({"length": "twenty"})", 64, "type.json: input \"length\" wants a positive number (IN)"},
      {"array.json", "[1, 2]", 64, "array.json is not a JSON object"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.path() + "/" + c.name;
    std::ofstream(path) << c.contents;
    const ProcessRun run = run_korvex_command({"secondary", "--inputs", path}, dir.path());
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.err, "korvex secondary: " + dir.path() + "/" + c.message + "\nTry 'korvex secondary --help'\n");
  }
  const ProcessRun missing = run_korvex_command({"secondary", "--inputs", dir.path() + "/none.json"}, dir.path());
  EXPECT_EQ(missing.status, 66);
  EXPECT_EQ(missing.err, "korvex secondary: cannot read " + dir.path() + "/none.json: No such file or directory\n");
}

}  // namespace
}  // namespace korvex::testing
