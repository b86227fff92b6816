#include "frame/hard_copy.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>

#include "frame/program_stop.h"
#include "frame/signals.h"

namespace korvex {
namespace {

// The longest printer timeout: a day.
constexpr double kMostTimeoutSeconds = 86400;

// How long an ended job's processes get to go after SIGTERM before they are
// left to end on their own.
constexpr std::chrono::milliseconds kJobEndGrace{1000};

std::chrono::milliseconds until(std::chrono::steady_clock::time_point deadline) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
}

// How often a wait for a spooler looks whether it has ended, and whether a
// signal asks the program to stop.
constexpr int kSpoolerPollMilliseconds = 10;

class FilePrinter : public PrinterDevice {
 public:
  FilePrinter(std::string path, std::chrono::milliseconds timeout) : path_(std::move(path)), timeout_(timeout) {}
  ~FilePrinter() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void open() override {
    // Non-blocking, so that a device or FIFO that is not ready gives a timeout
    // instead of hanging the program; appending, so that earlier sheets stay.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ >= 0) return;
    const int error_number = errno;
    struct stat info {};
    if (error_number == ENXIO && ::stat(path_.c_str(), &info) == 0 && S_ISFIFO(info.st_mode)) {
      // A FIFO nobody reads: the printer is not ready.
      throw PrinterFault{"Device timeout"};
    }
    throw PrinterFault{printer_message_for_errno(error_number)};
  }

  void write(std::string_view bytes) override {
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    bool noticed = false;
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        if (!noticed) notify_wait();
        noticed = true;
        // A termination while the printer is not ready stops the program as
        // at any other wait.
        stop_on_pending_signal();
        const auto left = until(deadline);
        if (left.count() <= 0) throw PrinterFault{"Device timeout"};
        pollfd wait{fd_, POLLOUT, 0};
        ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), kSpoolerPollMilliseconds)));
        continue;
      }
      throw PrinterFault{n == 0 ? "Device fault" : printer_message_for_errno(errno)};
    }
  }

 private:
  std::string path_;
  std::chrono::milliseconds timeout_;
  int fd_ = -1;
};

// A shell that could not run its command: not found (127), or found but not
// executable (126).
bool could_not_run(int status) {
  return WIFEXITED(status) && (WEXITSTATUS(status) == 126 || WEXITSTATUS(status) == 127);
}

class SpoolerPrinter : public PrinterDevice {
 public:
  SpoolerPrinter(std::string command, std::chrono::milliseconds timeout)
      : command_(std::move(command)), timeout_(timeout) {}
  ~SpoolerPrinter() override;

  void open() override {}
  void write(std::string_view bytes) override;
  void end_sheet() override;

 private:
  void start_job();
  /// Reaps the job's shell if it has ended, with its wait status.
  bool reap(int& status);
  /// Ends a job that cannot go on: its input is closed, and a shell that has
  /// not ended yet is left to end on its own (and reaped, if it has, when the
  /// printer goes).
  void give_up_job();
  /// Ends a job that ran out of time: its process group is terminated (and
  /// continued, should it be stopped), then given up.
  void end_job();
  /// The failure of a job that ran: a break or termination that came while
  /// it ran is taken as its cause, and stops the program as that signal does.
  [[noreturn]] void job_failed(const char* message);

  std::string command_;
  std::chrono::milliseconds timeout_;
  pid_t child_ = -1;     ///< the running job's shell and process group, until it is reaped
  int to_spooler_ = -1;  ///< the write end of the job's standard input
  // Our own copy of the read end: with it open a write never fails with
  // EPIPE (nor raises SIGPIPE) when the command goes, and after the command
  // has ended it tells how much of the sheet the command left unread.
  int pipe_reader_ = -1;
  pid_t stray_ = -1;  ///< a shell given up on before it ended
};

SpoolerPrinter::~SpoolerPrinter() {
  if (to_spooler_ >= 0) ::close(to_spooler_);
  if (pipe_reader_ >= 0) ::close(pipe_reader_);
  int status = 0;
  if (child_ > 0) {
    // The program ends in the middle of a sheet: the command's input is
    // closed now, so it prints what it was given; wait for it unless a
    // signal asks the program to end, and as long as a job may take.
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    while (::waitpid(child_, &status, WNOHANG) == 0 && peek_pending_signal() == 0) {
      if (until(deadline).count() <= 0) {
        end_job();
        break;
      }
      ::poll(nullptr, 0, kSpoolerPollMilliseconds);
    }
  }
  if (stray_ > 0) ::waitpid(stray_, &status, WNOHANG);
}

void SpoolerPrinter::start_job() {
  if (command_.find_first_not_of(" \t") == std::string::npos) throw PrinterFault{"Device unavailable"};
  // A parent that ignores SIGCHLD passes that on, and then the command's exit
  // status would be thrown away before it could be read.
  struct sigaction child_action {};
  if (::sigaction(SIGCHLD, nullptr, &child_action) == 0 && child_action.sa_handler == SIG_IGN) {
    std::signal(SIGCHLD, SIG_DFL);
  }
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw PrinterFault{printer_message_for_errno(errno)};
  // Non-blocking, so that a command that takes nothing gives a timeout
  // instead of hanging the program.
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  // A spooler's receipt ("request id is ...") would land on the screen or in
  // the program's own output.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The signals the program ignores would stay ignored in the command: it
  // gets them back as they are by default, with nothing blocked.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  // A process group of its own, so that a job out of time is ended whole
  // (the shell and what it started); it also keeps a Ctrl-C typed on the
  // terminal from killing a job that has its sheet.
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
  char shell[] = "sh";
  char option[] = "-c";
  char* arguments[] = {shell, option, command_.data(), nullptr};
  const int failed = ::posix_spawn(&child_, "/bin/sh", &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    ::close(ends[0]);
    ::close(ends[1]);
    child_ = -1;
    throw PrinterFault{printer_message_for_errno(failed)};
  }
  pipe_reader_ = ends[0];
  to_spooler_ = ends[1];
}

bool SpoolerPrinter::reap(int& status) {
  if (::waitpid(child_, &status, WNOHANG) != child_) return false;
  child_ = -1;
  return true;
}

void SpoolerPrinter::give_up_job() {
  if (to_spooler_ >= 0) ::close(to_spooler_);
  to_spooler_ = -1;
  if (pipe_reader_ >= 0) ::close(pipe_reader_);
  pipe_reader_ = -1;
  int status = 0;
  if (child_ > 0 && !reap(status)) {
    stray_ = child_;
    child_ = -1;
  }
}

void SpoolerPrinter::end_job() {
  if (child_ > 0) {
    ::kill(-child_, SIGTERM);
    ::kill(-child_, SIGCONT);
    const auto deadline = std::chrono::steady_clock::now() + kJobEndGrace;
    int status = 0;
    while (!reap(status) && until(deadline).count() > 0) ::poll(nullptr, 0, kSpoolerPollMilliseconds);
  }
  give_up_job();
}

void SpoolerPrinter::job_failed(const char* message) {
  stop_on_pending_signal();
  throw PrinterFault{message};
}

void SpoolerPrinter::write(std::string_view bytes) {
  if (child_ < 0) start_job();
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  bool noticed = false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(to_spooler_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Its input is full: a command that has ended there stopped reading.
      int status = 0;
      if (reap(status)) {
        give_up_job();
        job_failed(could_not_run(status) ? "Device unavailable" : "Device fault");
      }
      if (!noticed) notify_wait();
      noticed = true;
      if (peek_pending_signal() != 0) {
        give_up_job();
        stop_on_pending_signal();
      }
      const auto left = until(deadline);
      if (left.count() <= 0) {
        end_job();
        job_failed("Device timeout");
      }
      pollfd wait{to_spooler_, POLLOUT, 0};
      ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), kSpoolerPollMilliseconds)));
      continue;
    }
    const int error_number = errno;
    give_up_job();
    throw PrinterFault{printer_message_for_errno(n == 0 ? EPIPE : error_number)};
  }
}

void SpoolerPrinter::end_sheet() {
  if (child_ < 0) return;
  // The end of its input ends the job: the spooler takes the sheet whole.
  ::close(to_spooler_);
  to_spooler_ = -1;
  const auto deadline = std::chrono::steady_clock::now() + timeout_;
  int status = 0;
  bool noticed = false;
  while (!reap(status)) {
    if (!noticed) notify_wait();
    noticed = true;
    if (peek_pending_signal() != 0) {
      // A break or termination while the spooler works: the program stops
      // as it does at any other wait. The spooler has the whole sheet and
      // is left to finish it.
      give_up_job();
      stop_on_pending_signal();
    }
    if (until(deadline).count() <= 0) {
      // A job that hangs or was stopped: it is not ready, as a printer that
      // takes nothing is not.
      end_job();
      job_failed("Device timeout");
    }
    ::poll(nullptr, 0, kSpoolerPollMilliseconds);
  }
  int unread = 0;
  if (::ioctl(pipe_reader_, FIONREAD, &unread) != 0) unread = 0;
  ::close(pipe_reader_);
  pipe_reader_ = -1;
  if (could_not_run(status)) job_failed("Device unavailable");
  // A command that ended well but left part of the sheet unread stopped
  // reading: the sheet did not reach the printer whole.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || unread > 0) job_failed("Device fault");
}

}  // namespace

void PrinterDevice::notify_wait() const {
  if (wait_notice_ != nullptr) wait_notice_->printer_waits();
}

std::string printer_path_from_environment() {
  const char* path = std::getenv("KORVEX_PRINTER");
  return path && *path ? std::string(path) : std::string("KORVEX.PRN");
}

std::chrono::milliseconds printer_timeout_from(const char* seconds) {
  if (seconds == nullptr || *seconds == '\0') return kDefaultPrinterTimeout;
  char* end = nullptr;
  const double value = std::strtod(seconds, &end);
  if (end == seconds || *end != '\0' || !(value > 0) || value > kMostTimeoutSeconds) return kDefaultPrinterTimeout;
  return std::chrono::milliseconds(std::max<long long>(1, std::llround(value * 1000)));
}

std::chrono::milliseconds printer_timeout_from_environment() {
  return printer_timeout_from(std::getenv("KORVEX_PRINTER_TIMEOUT"));
}

std::unique_ptr<PrinterDevice> make_printer(const std::string& name) {
  const std::chrono::milliseconds timeout = printer_timeout_from_environment();
  if (!name.empty() && name.front() == '|') return make_spooler_printer(name.substr(1), timeout);
  return make_file_printer(name, timeout);
}

std::unique_ptr<PrinterDevice> make_file_printer(std::string path, std::chrono::milliseconds timeout) {
  return std::make_unique<FilePrinter>(std::move(path), timeout);
}

std::unique_ptr<PrinterDevice> make_spooler_printer(std::string command, std::chrono::milliseconds timeout) {
  return std::make_unique<SpoolerPrinter>(std::move(command), timeout);
}

std::string printer_message_for_errno(int error_number) {
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
    case EISDIR:
    case ELOOP:
    case ENAMETOOLONG:
    case EMFILE:
    case ENFILE: return "Device unavailable";
    case EAGAIN:
    case ETIMEDOUT:
    case EBUSY: return "Device timeout";
    case ENOSPC:
    case EDQUOT: return "Out of paper";
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY: return "Permission denied";
    case EPIPE:
    case EFBIG:
    case ECONNRESET: return "Device fault";
    default: return "Device I/O error";
  }
}

void HardCopy::write(std::string_view text) {
  constexpr auto kWidth = static_cast<std::size_t>(LineWriter::kWidth);
  while (!text.empty()) {
    // A line of more than 80 characters is broken after the 80th.
    if (pending_.size() == kWidth) send_line();
    const std::string_view run = text.substr(0, kWidth - pending_.size());
    pending_.append(run);
    text.remove_prefix(run.size());
  }
}

void HardCopy::end_line() { send_line(); }

void HardCopy::sheet_ended() {
  try {
    device_.end_sheet();
  } catch (const PrinterFault& fault) {
    // The job failed as it was completed: reported at the sheet's last line,
    // with the address after it.
    throw ProgramStop::printer_failure(fault.message, lines_sent_, bytes_sent_);
  }
}

void HardCopy::send_line() {
  std::string bytes = std::move(pending_);
  pending_.clear();
  bytes += "\r\n";
  try {
    if (!opened_) {
      device_.open();
      opened_ = true;
    }
    device_.write(bytes);
  } catch (const PrinterFault& fault) {
    throw ProgramStop::printer_failure(fault.message, lines_sent_ + 1, bytes_sent_);
  }
  ++lines_sent_;
  bytes_sent_ += bytes.size();
}

}  // namespace korvex
