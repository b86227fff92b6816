#pragma once
// A long sweep's progress line on standard error, and the check between two
// rows for a signal that asks the sweep to stop.

#include <cstdint>
#include <cstdio>

namespace korvex::command_detail {

/// When the progress line shows and how often it is redrawn.
struct ProgressPace {
  std::uint64_t from = 100'000;  ///< shown for sweeps of more combinations than this
  double interval = 0.1;         ///< seconds between two redraws, at least
};

/// The usual pace, with the interval from KORVEX_PROGRESS_INTERVAL (seconds,
/// 0 for a redraw at every check) when that holds a number of at least 0.
ProgressPace progress_pace_from_environment();

/// The progress line of a long sweep (more than 100,000 combinations) on
/// standard error when it is a terminal the rows do not go to: designs done
/// and total, percent, designs per second and time left, redrawn at most ten
/// times a second, erased at the end.
class Progress {
 public:
  /// Seconds from any fixed start.
  using Clock = double (*)();
  /// A line on the program's standard error when `on_terminal`, at the pace
  /// of the environment, timed by the steady clock.
  Progress(std::uint64_t total, bool on_terminal);
  /// A line on `out` when `on_terminal` and the sweep is long enough for
  /// `pace`, timed by `clock`.
  Progress(std::uint64_t total, bool on_terminal, ProgressPace pace, std::FILE* out, Clock clock);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  /// Checks the clock every 4096 designs, which keeps it out of the sweep's cost.
  void tick(std::uint64_t done) {
    if (shown_ && (done & 4095) == 0) draw(done, false);
  }

 private:
  void draw(std::uint64_t done, bool force);
  std::uint64_t total_;
  bool shown_;
  double interval_;
  std::FILE* out_;
  Clock clock_;
  double start_ = 0;
  double last_ = 0;
  bool drawn_ = false;
};

/// True when a signal asks the sweep to stop after its current row; the
/// status is then 128 + the signal (130 for Ctrl-C).
int stop_status();

}  // namespace korvex::command_detail
