/*
 * Redraws one terminal line with a sweep's count, rate and time left, and turns a pending signal
 * into an exit status. The constructor settles whether the line shows and starts the timing; draw
 * then works from those times, and the destructor wipes the line.
 */
#include "command/sweep_progress.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "frame/signals.h"

namespace korvex::command_detail {
namespace {

double seconds_now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

ProgressPace progress_pace_from_environment() {
  ProgressPace pace;
  if (const char* text = std::getenv("KORVEX_PROGRESS_INTERVAL")) {
    char* end = nullptr;
    const double interval = std::strtod(text, &end);
    // The whole text must be a number: "0.5s", an empty text, "nan" or "-1" keeps the default
    // interval.
    if (end != text && *end == '\0' && std::isfinite(interval) && interval >= 0) pace.interval = interval;
  }
  return pace;
}

Progress::Progress(std::uint64_t total, bool on_terminal)
    : Progress(total, on_terminal, progress_pace_from_environment(), stderr, seconds_now) {}

Progress::Progress(std::uint64_t total, bool on_terminal, ProgressPace pace, std::FILE* out, Clock clock)
    : total_(total), shown_(on_terminal && total > pace.from), interval_(pace.interval), out_(out), clock_(clock) {
  // Starting both times together holds the first redraw back a full interval.
  start_ = last_ = clock_();
}

Progress::~Progress() {
  if (shown_ && drawn_) std::fputs("\r\033[K", out_);
}

void Progress::draw(std::uint64_t done, bool force) {
  const double now = clock_();
  if (!force && now - last_ < interval_) return;
  drawn_ = true;
  last_ = now;
  const double elapsed = now - start_;
  const double rate = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
  // Needs done at most total_, as the subtraction is unsigned. 409600 of 1000000 after 2 s gives
  // 204800 a second and 2.88 s left, shown as 0:02.
  const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0;
  const auto minutes = static_cast<long>(left) / 60;
  const auto seconds = static_cast<long>(left) % 60;
  // The closing erase clears the tail of a longer earlier line.
  std::fprintf(out_, "\r%llu / %llu designs  %3.0f%%  %.0f designs/s  %ld:%02ld left\033[K",
               static_cast<unsigned long long>(done), static_cast<unsigned long long>(total_),
               100.0 * static_cast<double>(done) / static_cast<double>(total_), rate, minutes, seconds);
}

int stop_status() {
  const int signal_number = peek_pending_signal();
  return signal_number == 0 ? 0 : 128 + signal_number;
}

}  // namespace korvex::command_detail
