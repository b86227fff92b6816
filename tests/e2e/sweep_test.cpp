// Sweeps: every combination of the options' lists and ranges, in command-line
// order with the last option varying fastest; each row exactly the single
// command's row; shards that together are the whole sweep.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

/// The size of the file at `path` in bytes, 0 while it does not exist.
std::uintmax_t file_size(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> sweep(std::vector<std::string> args) {
  TemporaryDirectory dir;
  args.insert(args.begin(), "secondary");
  const ProcessRun run = run_korvex_in_process(args, dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  return lines_of(run.out);
}

// The first three fields of a CSV row: length, diameter, gauge.
std::string inputs_of(const std::string& row) {
  std::size_t end = 0;
  for (int i = 0; i < 3; ++i) end = row.find(',', end) + 1;
  return row.substr(0, end - 1);
}

TEST(Sweep, CombinationsInCommandLineOrder) {
  const auto rows = sweep({"--length", "10,20", "--diameter", "5", "--gauge", "22:26:2"});
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].rfind("length,diameter,gauge,turns,", 0), 0u);
  const char* const expected[] = {"10,5,22", "10,5,24", "10,5,26", "20,5,22", "20,5,24", "20,5,26"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(inputs_of(rows[i + 1]), expected[i]);
  // The gauge first: now the gauge is the outer loop.
  const auto turned = sweep({"--gauge", "22:26:2", "--length", "10,20", "--diameter", "5"});
  const char* const turned_expected[] = {"10,5,22", "20,5,22", "10,5,24", "20,5,24", "10,5,26", "20,5,26"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(inputs_of(turned[i + 1]), turned_expected[i]);
}

TEST(Sweep, EachRowIsTheSingleCommandsRow) {
  const auto rows = sweep({"--length", "8:40:4", "--diameter", "3,5,8", "--gauge", "10:30:2"});
  ASSERT_EQ(rows.size(), 1u + 9 * 3 * 11);
  const auto json = sweep({"--length", "8:40:4", "--diameter", "3,5,8", "--gauge", "10:30:2", "--json"});
  ASSERT_EQ(json.size(), 9u * 3 * 11);
  TemporaryDirectory dir;
  for (std::size_t i = 1; i < rows.size(); i += 7) {
    const std::string inputs = inputs_of(rows[i]);
    const std::size_t a = inputs.find(','), b = inputs.rfind(',');
    std::vector<std::string> args = {
        "secondary",          "--length", inputs.substr(0, a), "--diameter", inputs.substr(a + 1, b - a - 1), "--gauge",
        inputs.substr(b + 1), "--csv"};
    const ProcessRun csv = run_korvex_in_process(args, dir.path());
    EXPECT_EQ(lines_of(csv.out).at(1), rows[i]);
    args.back() = "--json";
    const ProcessRun one = run_korvex_in_process(args, dir.path());
    // A sweep's rows leave out a refused design's suggestions.
    EXPECT_EQ(json_without_suggestions(one.out), json[i - 1] + "\n");
  }
}

TEST(Sweep, AcceptedOnlyAndShards) {
  const auto all = sweep({"--length", "5:45:0.5", "--diameter", "2:12:1", "--gauge", "10:30:2"});
  const auto accepted = sweep({"--length", "5:45:0.5", "--diameter", "2:12:1", "--gauge", "10:30:2", "--accepted"});
  std::vector<std::string> kept;
  for (std::size_t i = 1; i < all.size(); ++i) {
    if (all[i].find(",accepted,") != std::string::npos) kept.push_back(all[i]);
  }
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(std::vector<std::string>(accepted.begin() + 1, accepted.end()), kept);

  std::vector<std::string> joined;
  for (int k = 1; k <= 3; ++k) {
    const auto shard = sweep(
        {"--length", "5:45:0.5", "--diameter", "2:12:1", "--gauge", "10:30:2", "--shard", std::to_string(k) + "/3"});
    EXPECT_EQ(shard[0], all[0]);
    // Shard k holds the combinations k - 1, k - 1 + 3, ...
    for (std::size_t j = 1; j < shard.size(); ++j) EXPECT_EQ(shard[j], all[1 + (j - 1) * 3 + (k - 1)]);
    joined.insert(joined.end(), shard.begin() + 1, shard.end());
  }
  std::vector<std::string> whole(all.begin() + 1, all.end());
  std::sort(joined.begin(), joined.end());
  std::sort(whole.begin(), whole.end());
  EXPECT_EQ(joined, whole);
}

TEST(Sweep, BadSweepsAreUsageErrors) {
  TemporaryDirectory dir;
  struct Case {
    const char* length;
    const char* message;
  };
  const Case cases[] = {
      {"10:20:0", "--length wants a positive number (IN): '10:20:0' has a STEP of 0 or below"},
      {"10:20:-1", "--length wants a positive number (IN): '10:20:-1' has a STEP of 0 or below"},
      {"20:10:1", "--length wants a positive number (IN): '20:10:1' has FROM above TO"},
      {"10,,20", "--length wants a positive number (IN): '10,,20' is not a list of numbers"},
      {"0:20:1", "--length wants a positive number (IN), not '0:20:1'"},
      {"-5,20", "--length wants a positive number (IN), not '-5,20'"},
      {"1:1e9:0.0001", "the sweep has more than 10^12 combinations"},
      // Consecutive values that round to the same single: the same design twice.
      {"20:20.00001:1e-12",
       "--length wants a positive number (IN): '20:20.00001:1e-12' has a STEP finer than single precision: two "
       "values in a row are both 20"},
      {"1:1e9:1",
       "--length wants a positive number (IN): '1:1e9:1' has a STEP finer than single precision: two values in a "
       "row are both 16777216"},
  };
  for (const Case& c : cases) {
    const ProcessRun run =
        run_korvex_in_process({"secondary", "--length", c.length, "--diameter", "5", "--gauge", "10:30:2"}, dir.path());
    EXPECT_EQ(run.status, 64) << c.length;
    EXPECT_EQ(run.err, "korvex secondary: " + std::string(c.message) + "\nTry 'korvex secondary --help'\n");
    EXPECT_EQ(run.out, "");
  }
}

// A step that FROM + STEP rounds away leaves the range's one value: one row,
// at once.
TEST(Sweep, AStepBelowTheBoundsPrecisionIsOneValue) {
  for (const char* length : {"20:20:1e-45", "20:20:1e-20"}) {
    const auto rows = sweep({"--length", length, "--diameter", "5", "--gauge", "24"});
    ASSERT_EQ(rows.size(), 2u) << length;
    EXPECT_EQ(inputs_of(rows[1]), "20,5,24");
  }
  TemporaryDirectory dir;
  const ProcessRun huge = run_korvex_in_process(
      {"secondary", "--length", "1e38:1e38:1", "--diameter", "5", "--gauge", "24", "--csv"}, dir.path());
  EXPECT_FALSE(huge.hung);
  EXPECT_EQ(huge.status, 0);
  EXPECT_EQ(lines_of(huge.out).size(), 2u);
}

TEST(Sweep, PrintIsForOneDesign) {
  TemporaryDirectory dir;
  const ProcessRun run =
      run_korvex_in_process({"secondary", "--length", "20", "--diameter", "5,6", "--gauge", "24", "--print"},
                            dir.path(), "KORVEX_PRINTER=" + dir.path() + "/printer.txt");
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.err, "korvex secondary: --print prints one design, not a sweep\nTry 'korvex secondary --help'\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(read_file(dir.path() + "/printer.txt"), "");
}

// Ctrl-C ends a sweep after a whole row, with status 130.
TEST(Sweep, BreakEndsAfterAWholeRow) {
  TemporaryDirectory dir;
  const std::string out = dir.path() + "/out.csv";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (freopen(out.c_str(), "w", stdout) == nullptr) _exit(126);
    execl(KORVEX_BINARY, "korvex", "secondary", "--length", "1:100000:0.01", "--diameter", "5", "--gauge", "10:30:2",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // Stopped once it has written its first rows: the break then comes in the
  // middle of the sweep, however long the program takes to start.
  int raw = 0;
  bool ended = false;
  for (int polls = 0; !ended && file_size(out) < 1000; ++polls) {
    ASSERT_LT(polls, 60'000) << "no rows after a minute";
    ended = waitpid(child, &raw, WNOHANG) == child;
    usleep(1000);
  }
  ASSERT_FALSE(ended) << "the sweep of 100 million designs ended on its own";
  kill(child, SIGINT);
  waitpid(child, &raw, 0);
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 130);
  const std::string text = read_file(out);
  ASSERT_GT(text.size(), 1000u);
  EXPECT_EQ(text.back(), '\n');
  // The last row has all its fields (commas inside a quoted message aside).
  const auto fields_of = [](const std::string& row) {
    int fields = 1;
    bool quoted = false;
    for (const char ch : row) {
      if (ch == '"') quoted = !quoted;
      if (ch == ',' && !quoted) ++fields;
    }
    return fields;
  };
  const auto rows = lines_of(text);
  EXPECT_EQ(fields_of(rows.back()), fields_of(rows[0]));
}

}  // namespace
}  // namespace korvex::testing
