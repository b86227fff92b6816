#include "command/command_output.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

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
    std::size_t chunk = rest.size();
    if (const int signal_number = peek_pending_signal()) {
      // The command ends: what the output takes without waiting is written
      // (all of it for a file), a block at most at a time, which a pipe with
      // room for it takes whole; a reader who stopped reading is not waited
      // for. A signal that comes during a write cuts the write short or
      // fails it with EINTR, and so comes here too.
      pollfd ready{fd_, POLLOUT, 0};
      if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) {
        buffer_.clear();
        throw WriteFailure{EINTR, signal_number};
      }
      chunk = std::min<std::size_t>(chunk, PIPE_BUF);
    }
    const ssize_t n = ::write(fd_, rest.data(), chunk);
    if (n > 0) {
      rest.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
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
