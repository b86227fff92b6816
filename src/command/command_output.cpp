#include "command/command_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "command/command.h"
#include "frame/signals.h"

namespace korvex {
namespace {

int report_write_error(int error) {
  std::fprintf(stderr, "korvex: write error: %s\n", std::strerror(error));
  return kIoStatus;
}

}  // namespace

void CommandOutput::flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(static_cast<std::size_t>(n));
      // A write to a pipe that is cut short by a signal returns what it got
      // through: the next one would wait again for a reader who has stopped.
      if (const int signal_number = peek_pending_signal(); signal_number != 0 && !rest.empty()) {
        buffer_.clear();
        throw WriteFailure{EINTR, signal_number};
      }
    } else if (n < 0 && errno == EINTR) {
      if (const int signal_number = peek_pending_signal()) {
        buffer_.clear();
        throw WriteFailure{EINTR, signal_number};
      }
    } else {
      buffer_.clear();
      throw WriteFailure{n < 0 ? errno : EIO};
    }
  }
  buffer_.clear();
}

int write_failed(const WriteFailure& failure) {
  if (failure.signal != 0) return 128 + failure.signal;
  if (failure.error == EPIPE) {
    // Nobody reads on: end as a filter does when its reader has gone.
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    return 128 + SIGPIPE;
  }
  return report_write_error(failure.error);
}

int write_standard_output(std::string_view text) {
  std::fflush(stdout);
  CommandOutput out(STDOUT_FILENO);
  out.buffer() = text;
  try {
    out.flush();
  } catch (const WriteFailure& failure) {
    return write_failed(failure);
  }
  return 0;
}

int finish_standard_output(int status) {
  int error = 0;
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) error = errno != 0 ? errno : EIO;
  if (error == 0) {
    const int copy = ::dup(STDOUT_FILENO);
    if (copy >= 0 && ::close(copy) != 0 && errno != EINTR) error = errno;
  }
  if (error == 0 || (status != 0 && status != kDataStatus)) return status;
  if (error == EPIPE) return write_failed(WriteFailure{error});
  return report_write_error(error);
}

}  // namespace korvex
