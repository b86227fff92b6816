#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "command/design_command.h"

namespace korvex {
namespace {

using command_detail::Progress;
using command_detail::ProgressPace;

// The clock the lines are timed by, moved on by the tests.
double fake_now = 0;
double fake_clock() { return fake_now; }

/// What a progress line wrote to its stream, from its start to its end.
class ProgressRun {
 public:
  ProgressRun() : file_(std::tmpfile()) { fake_now = 1024; }
  ~ProgressRun() {
    if (file_ != nullptr) std::fclose(file_);
  }
  ProgressRun(const ProgressRun&) = delete;
  ProgressRun& operator=(const ProgressRun&) = delete;

  std::FILE* file() { return file_; }
  std::string written() {
    std::fflush(file_);
    std::rewind(file_);
    std::string text;
    for (int ch = std::fgetc(file_); ch != EOF; ch = std::fgetc(file_)) text += static_cast<char>(ch);
    return text;
  }

 private:
  std::FILE* file_;
};

TEST(SweepProgress, RedrawnOnlyWhenItsIntervalHasPassedAndErasedAtTheEnd) {
  // Times in eighths of a second, exact in binary.
  const std::string first = "\r8192 / 409600 designs    2%  32768 designs/s  0:12 left\033[K";
  const std::string second = "\r16384 / 409600 designs    4%  32768 designs/s  0:12 left\033[K";
  ProgressRun run;
  ASSERT_NE(run.file(), nullptr);
  {
    Progress progress(409'600, true, ProgressPace{100'000, 0.25}, run.file(), fake_clock);
    fake_now += 0.125;
    progress.tick(4096);  // too soon after the start
    EXPECT_EQ(run.written(), "");
    fake_now += 0.125;
    progress.tick(4095);  // the clock is read only every 4096 designs
    EXPECT_EQ(run.written(), "");
    progress.tick(8192);  // a whole interval after the start
    EXPECT_EQ(run.written(), first);
    fake_now += 0.125;
    progress.tick(12288);  // half an interval after the last line
    EXPECT_EQ(run.written(), first);
    fake_now += 0.125;
    progress.tick(16384);
    EXPECT_EQ(run.written(), first + second);
  }
  EXPECT_EQ(run.written(), first + second + "\r\033[K");
}

TEST(SweepProgress, ShownOnlyOnATerminalAndAboveItsThreshold) {
  struct Case {
    const char* what;
    std::uint64_t total;
    bool on_terminal;
    bool shown;
  };
  const Case cases[] = {
      {"a long sweep", 100'001, true, true},
      {"a sweep of exactly the threshold", 100'000, true, false},
      {"standard error not a terminal", 1'000'000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgressRun run;
    ASSERT_NE(run.file(), nullptr);
    {
      Progress progress(c.total, c.on_terminal, ProgressPace{100'000, 0}, run.file(), fake_clock);
      fake_now += 1;
      progress.tick(4096);
    }
    // Drawn, then erased; or nothing at all.
    EXPECT_EQ(run.written().empty(), !c.shown) << run.written();
  }
}

TEST(SweepProgress, AnUndrawnLineIsNotErased) {
  // A short run of a long sweep (stopped at once) leaves the terminal as it was.
  ProgressRun run;
  ASSERT_NE(run.file(), nullptr);
  { Progress progress(1'000'000, true, ProgressPace{}, run.file(), fake_clock); }
  EXPECT_EQ(run.written(), "");
}

TEST(SweepProgress, IntervalFromTheEnvironment) {
  struct Case {
    const char* text;
    double interval;
  };
  const Case cases[] = {
      {"0", 0},
      {"0.5", 0.5},
      {"2", 2},
      // Anything but a number of at least 0 keeps the usual tenth of a second.
      {"", 0.1},
      {"-1", 0.1},
      {"0.5s", 0.1},
      {"nan", 0.1},
      {"inf", 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(::setenv("KORVEX_PROGRESS_INTERVAL", c.text, 1), 0);
    const ProgressPace pace = command_detail::progress_pace_from_environment();
    EXPECT_EQ(pace.interval, c.interval);
    EXPECT_EQ(pace.from, 100'000u);
  }
  ::unsetenv("KORVEX_PROGRESS_INTERVAL");
  EXPECT_EQ(command_detail::progress_pace_from_environment().interval, 0.1);
}

}  // namespace
}  // namespace korvex
