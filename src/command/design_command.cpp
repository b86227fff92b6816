/*
 * Turns a design's inputs and messages into JSON, CSV or standard error text, prints its hard copy
 * and draws a sweep's progress line. The JSON and CSV writers append to a string or row the caller
 * owns, and pick the form of an input by its option's kind. Progress measures time through a clock
 * it is given, so that the interval between drawings and the estimated rate rest on the same
 * readings.
 */
#include "command/design_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "frame/hard_copy.h"
#include "frame/program_stop.h"
#include "frame/signals.h"

namespace korvex::command_detail {
namespace {

double seconds_now() {
  using namespace std::chrono;
  // The steady clock's starting point is arbitrary, so only differences between two readings mean
  // anything; changes to the wall clock do not disturb them.
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

/// Rows written to the terminal the progress line is on would run into it
/// (the line leaves the cursor at its end) and scroll it away: the rows show
/// how far the sweep is.
bool stdout_is_stderrs_terminal() {
  struct stat out {};
  struct stat err {};
  // st_rdev identifies the terminal device itself, so the two descriptors match even when they
  // were opened separately.
  return ::isatty(1) && ::fstat(1, &out) == 0 && ::fstat(2, &err) == 0 && out.st_rdev == err.st_rdev;
}

}  // namespace

InputKeys::InputKeys(std::span<const OptionShape> options) {
  for (const OptionShape& option : options) keys.push_back(option_key(option.name));
}

void append_input_json(std::string& out, const OptionShape& option, float value) {
  switch (option.kind) {
    case OptionKind::Number: append_json_number(out, value); return;
    // A word option's value is an index into its words, carried as a float: 1.0 picks the second.
    // It must lie within the list, as nothing checks it here.
    case OptionKind::Word: append_json_string(out, option.words[static_cast<std::size_t>(value)]); return;
    case OptionKind::Flag: out += value != 0 ? "true" : "false"; return;
  }
}

void put_input_csv(RowText& row, const OptionShape& option, float value) {
  switch (option.kind) {
    case OptionKind::Number: row.csv_number(value); return;
    case OptionKind::Word: row.csv_text(option.words[static_cast<std::size_t>(value)]); return;
    case OptionKind::Flag: row.put(value != 0 ? "true" : "false"); return;
  }
}

void put_message_csv(RowText& row, const VerdictMessage& message) {
  if (message.text.empty() && message.advice.empty()) return;  // an accepted design's
  if (message.advice.empty()) {
    row.csv_text(message.text);
  } else {
    // One field: the message, a blank, the advice.
    row.csv_text(message.text, message.advice);
  }
}

void append_messages_json(std::string& out, const VerdictMessage& message) {
  out += '[';
  if (!message.text.empty()) append_json_string(out, message.text);
  if (!message.advice.empty()) {
    out += ',';
    append_json_string(out, message.advice);
  }
  out += ']';
}

void write_message(const VerdictMessage& message) {
  // The text is a view that need not end in a null character, so its length is passed as the
  // precision.
  if (!message.text.empty()) std::fprintf(stderr, "%.*s\n", int(message.text.size()), message.text.data());
  if (!message.advice.empty()) std::fprintf(stderr, "%.*s\n", int(message.advice.size()), message.advice.data());
}

int print_hard_copy(const std::function<void(LineOutput&)>& sheet) {
  // The device is created outside the try block so that it outlives the HardCopy using it, also
  // when a ProgramStop unwinds the sheet.
  const std::unique_ptr<PrinterDevice> device = make_printer(printer_path_from_environment());
  try {
    HardCopy printer(*device);
    sheet(printer);
  } catch (const ProgramStop& stop) {
    // A signal that came while a spooler was awaited ends the command
    // quietly, as it ends a sweep; a printer failure has its report line.
    if (stop.kind() == ProgramStop::Kind::PrinterFailure) std::fprintf(stderr, "%s\n", stop.report_line().c_str());
    return stop.exit_status();
  }
  return 0;
}

ProgressPace progress_pace_from_environment() {
  ProgressPace pace;
  if (const char* text = std::getenv("KORVEX_PROGRESS_INTERVAL")) {
    char* end = nullptr;
    const double interval = std::strtod(text, &end);
    // The whole text must be a finite number of at least 0: "0.5" is taken, while "0.5s" or an
    // empty text leaves the default pace. With 0, no drawing is held back.
    if (end != text && *end == '\0' && std::isfinite(interval) && interval >= 0) pace.interval = interval;
  }
  return pace;
}

Progress::Progress(std::uint64_t total)
    : Progress(total, ::isatty(2) && !stdout_is_stderrs_terminal(), progress_pace_from_environment(), stderr,
               seconds_now) {}

Progress::Progress(std::uint64_t total, bool on_terminal, ProgressPace pace, std::FILE* out, Clock clock)
    : total_(total), shown_(on_terminal && total > pace.from), interval_(pace.interval), out_(out), clock_(clock) {
  // Counting from the start makes the first unforced drawing wait a full interval, so a sweep that
  // ends sooner need not show a line.
  start_ = last_ = clock_();
}

Progress::~Progress() {
  if (shown_ && drawn_) std::fputs("\r\033[K", out_);
}

// The rate is the average since the start: 300 of 1200 designs after 60 seconds give 5 designs/s,
// and the 900 left take 180 seconds, shown as 3:00. `done` must not exceed total_, since the
// subtraction is unsigned.
void Progress::draw(std::uint64_t done, bool force) {
  const double now = clock_();
  if (!force && now - last_ < interval_) return;
  drawn_ = true;
  last_ = now;
  const double elapsed = now - start_;
  const double rate = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
  const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0;
  const auto minutes = static_cast<long>(left) / 60;
  const auto seconds = static_cast<long>(left) % 60;
  std::fprintf(out_, "\r%llu / %llu designs  %3.0f%%  %.0f designs/s  %ld:%02ld left\033[K",
               static_cast<unsigned long long>(done), static_cast<unsigned long long>(total_),
               100.0 * static_cast<double>(done) / static_cast<double>(total_), rate, minutes, seconds);
}

// Follows the shell's convention for a command ended by a signal: SIGINT, number 2, gives 130. A
// result of 0 means no signal is pending.
int stop_status() {
  const int signal_number = peek_pending_signal();
  return signal_number == 0 ? 0 : 128 + signal_number;
}

}  // namespace korvex::command_detail
