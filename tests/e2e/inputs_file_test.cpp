// Designs kept in files: --inputs reads back an earlier --json output.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "support/in_process_korvex.h"
#include "support/korvex_process.h"
#include "support/spawned_korvex.h"

namespace korvex::testing {
namespace {

const std::vector<std::string> kWorked = {"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"};

TEST(InputsFile, RoundTripAndOverride) {
  TemporaryDirectory dir;
  std::vector<std::string> args = kWorked;
  args.push_back("--json");
  const ProcessRun kept = run_korvex_in_process(args, dir.path());
  ASSERT_EQ(kept.status, 0);
  std::ofstream(dir.path() + "/coil.json") << kept.out;
  // The whole output and its "inputs" object alone both give the design again.
  std::ofstream(dir.path() + "/inputs.json") << R"({"length": 20, "diameter": 5, "gauge": 24})";
  for (const char* file : {"coil.json", "inputs.json"}) {
    const ProcessRun again =
        run_korvex_in_process({"secondary", "--inputs", dir.path() + "/" + file, "--json"}, dir.path());
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, kept.out) << file;
  }
  // An option on the command line wins over the file, and changes only itself.
  const ProcessRun changed =
      run_korvex_in_process({"secondary", "--inputs", dir.path() + "/coil.json", "--gauge", "22", "--csv"}, dir.path());
  const ProcessRun direct =
      run_korvex_in_process({"secondary", "--length", "20", "--diameter", "5", "--gauge", "22", "--csv"}, dir.path());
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
      {"range.json", R"({"length": 1e39, "diameter": 5, "gauge": 24})", 64,
       "range.json: input \"length\" is beyond the range of single precision"},
      {"digits.json", R"({"inputs": {"diameter": -1000000000000000000000000000000000000000000}})", 64,
       "digits.json: input \"diameter\" is beyond the range of single precision"},
      {"twice.json", R"({"length": 20, "diameter": 5, "gauge": 24, "length": 30})", 64,
       "twice.json: key \"length\" is given twice"},
  };
  for (const Case& c : cases) {
    const std::string path = dir.path() + "/" + c.name;
    std::ofstream(path) << c.contents;
    const ProcessRun run = run_korvex_in_process({"secondary", "--inputs", path}, dir.path());
    EXPECT_EQ(run.status, c.status) << c.name;
    EXPECT_EQ(run.err, "korvex secondary: " + dir.path() + "/" + c.message + "\nTry 'korvex secondary --help'\n");
  }
  // Over the limit: refused from its size, before it is read; a stream of
  // bytes that never ends is no design file.
  std::ofstream(dir.path() + "/large.json") << std::string(std::size_t{1} << 20, ' ') << "{}";
  const ProcessRun large = run_korvex_in_process({"secondary", "--inputs", dir.path() + "/large.json"}, dir.path());
  EXPECT_EQ(large.status, 64);
  EXPECT_EQ(large.err,
            "korvex secondary: " + dir.path() +
                "/large.json is larger than 1 MiB, the most a design file holds\nTry 'korvex secondary --help'\n");

  const struct {
    std::string path;
    std::string reason;
  } unread[] = {
      {dir.path() + "/none.json", "No such file or directory"},
      {dir.path(), "Is a directory"},
      {"/dev/zero", "not a regular file"},
  };
  for (const auto& c : unread) {
    const ProcessRun run = run_korvex_in_process({"secondary", "--inputs", c.path}, dir.path());
    EXPECT_EQ(run.status, 66) << c.path;
    EXPECT_EQ(run.err, "korvex secondary: cannot read " + c.path + ": " + c.reason + "\n");
  }
}

// A pipe is read as a file is (`--inputs <(...)`), and a signal ends the wait
// for a FIFO's writer or for its text with the signal's status.
TEST(InputsFile, PipesAndSignals) {
  TemporaryDirectory dir;
  const std::string fifo = dir.path() + "/design.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  SpawnOptions to_file;
  to_file.stdout_path = dir.path() + "/out.csv";
  const pid_t reader = spawn_korvex({"secondary", "--inputs", fifo, "--csv"}, to_file);
  {
    std::ofstream writer(fifo);
    writer << R"({"length": 20, "diameter": 5, "gauge": 24})";
  }
  EXPECT_EQ(reap(reader), 0);
  const ProcessRun direct =
      run_korvex_in_process({"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--csv"}, dir.path());
  EXPECT_EQ(read_file(dir.path() + "/out.csv"), direct.out);

  const struct {
    int signal;
    int status;
    bool writer;  // a writer that keeps the FIFO open and writes nothing
  } cases[] = {
      {SIGINT, 130, false}, {SIGTERM, 143, false}, {SIGHUP, 129, false}, {SIGINT, 130, true}, {SIGTERM, 143, true}};
  for (const auto& c : cases) {
    SpawnOptions options;
    options.stderr_path = dir.path() + "/err.txt";
    const pid_t child = spawn_korvex({"secondary", "--inputs", fifo}, options);
    int writer = -1;
    if (c.writer) {
      // Opened once the program waits in its open, which it then leaves.
      ASSERT_TRUE(wait_until_blocked(child));
      writer = ::open(fifo.c_str(), O_WRONLY);
    }
    EXPECT_TRUE(wait_until_blocked(child));
    ::kill(child, c.signal);
    EXPECT_EQ(reap(child), c.status) << c.signal << (c.writer ? " with a writer" : "");
    EXPECT_EQ(read_file(dir.path() + "/err.txt"), "");
    if (writer >= 0) ::close(writer);
  }
}

}  // namespace
}  // namespace korvex::testing
