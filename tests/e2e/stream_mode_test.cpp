// The built program through pipes, as a script runs it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Runs the program with `input` on a pipe, in directory `dir`, with the
/// environment additions `env` ("NAME=value ..." shell words).
RunResult run_korvex(const std::string& input, const std::string& dir, const std::string& env = "") {
  const std::string in_path = dir + "/input.txt";
  std::ofstream(in_path, std::ios::binary) << input;
  const std::string command = "cd '" + dir + "' && env -u KORVEX_PRINTER " + env + " '" KORVEX_BINARY "' <input.txt >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  RunResult run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = read_file(dir + "/out.txt");
  run.err = read_file(dir + "/err.txt");
  return run;
}

class StreamMode : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/korvex-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string dir_;
};

TEST_F(StreamMode, ChoiceTwelveExitsWithStatusZero) {
  const RunResult run = run_korvex("12\n", dir_);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out.substr(0, 1), "\f");
  EXPECT_EQ(run.out.substr(run.out.size() - 6), "? 12\n\f");
  EXPECT_EQ(run.err, "");
}

TEST_F(StreamMode, EndOfInputExitsWithStatusTwoAndSaysSo) {
  const RunResult run = run_korvex("abc\n", dir_);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "korvex: end of input\n");
  // Nothing is printed after the input line that was waiting.
  EXPECT_EQ(run.out.substr(run.out.size() - 24), "? abc\nRedo from start\n? ");
}

TEST_F(StreamMode, ExamplesOfTheStreamFormByteForByte) {
  for (const std::string name : {"secondary", "refusals"}) {
    const std::string examples = KORVEX_SOURCE_DIR "/tests/e2e/examples/";
    const RunResult run = run_korvex(read_file(examples + name + "-input.txt"), dir_);
    EXPECT_EQ(run.status, 0) << name;
    EXPECT_EQ(run.out, read_file(examples + name + "-transcript.txt")) << name;
  }
  EXPECT_EQ(read_file(dir_ + "/KORVEX.PRN"),
            read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN"));
}

TEST_F(StreamMode, HardCopiesAreAppendedToKorvexPrn) {
  std::ofstream(dir_ + "/KORVEX.PRN", std::ios::binary) << "EARLIER\r\n";
  const std::string session = "1\n20\n5\n24\ny\nn\n12\n";
  EXPECT_EQ(run_korvex(session, dir_).status, 0);
  EXPECT_EQ(run_korvex(session, dir_).status, 0);
  const std::string sheet = read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN");
  EXPECT_EQ(read_file(dir_ + "/KORVEX.PRN"), "EARLIER\r\n" + sheet + sheet);
}

TEST_F(StreamMode, PrinterFailureShowsTheStopSequenceAndExitsWithStatusOne) {
  const RunResult run = run_korvex("1\n20\n5\n24\ny\nx\n", dir_, "KORVEX_PRINTER=" + dir_ + "/missing/lp0");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("DO YOU WISH A HARD COPY Y OR N\n? y\n\n"
                         "Device unavailable in line 1 of module KORVEX   at address 0000:0000\n\n"
                         "Hit any key to return to system\n"),
            std::string::npos);
  EXPECT_EQ(run.err, "");
}

TEST_F(StreamMode, OutOfPaperKeepsNothingBackAndStopsWithStatusOne) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const RunResult run = run_korvex("1\n20\n5\n24\ny\n\n", dir_, "KORVEX_PRINTER=/dev/full");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Out of paper in line 1 of module KORVEX"), std::string::npos);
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
      {"--bogus", 64, "", "Usage: korvex"},
      {"--help extra", 64, "", "Usage: korvex"},
  };
  for (const Case& c : cases) {
    const std::string command = std::string("'" KORVEX_BINARY "' ") + c.arguments +
                                " </dev/null >/tmp/korvex-cli.out 2>/tmp/korvex-cli.err";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.arguments;
    EXPECT_EQ(read_file("/tmp/korvex-cli.out").rfind(c.stdout_start, 0), 0u) << c.arguments;
    EXPECT_EQ(read_file("/tmp/korvex-cli.err").rfind(c.stderr_start, 0), 0u) << c.arguments;
  }
  EXPECT_EQ(read_file("/tmp/korvex-cli.out"), "");
}

}  // namespace
