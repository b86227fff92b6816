/*
 * Rows gathered in the buffer go out through flush, and a failed write travels as a WriteFailure
 * until write_failed turns it into an exit status. After the command has ended,
 * finish_standard_output looks for errors that surface only on flushing or closing, and may
 * replace the status it was given.
 */
#include "command/command_output.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "command/command.h"
#include "command/command_streams.h"

namespace korvex {
namespace {

int report_write_error(CommandStreams& streams, int error) {
  streams.write_err("korvex: write error: " + std::string(std::strerror(error)) + "\n");
  return kIoStatus;
}

}  // namespace

void CommandOutput::flush() {
  if (buffer_.empty()) return;
  try {
    streams_.write_out(buffer_);
  } catch (const WriteFailure&) {
    // Part of the block may be out already when write_out throws; text kept here would be sent
    // again by a later flush.
    buffer_.clear();
    throw;
  }
  buffer_.clear();
}

int write_failed(CommandStreams& streams, const WriteFailure& failure) {
  if (failure.signal != 0) return 128 + failure.signal;
  if (failure.error == EPIPE) {
    // Nobody reads on: end as a filter does when its reader has gone.
    std::signal(SIGPIPE, SIG_DFL);
    std::raise(SIGPIPE);
    return 128 + SIGPIPE;
  }
  return report_write_error(streams, failure.error);
}

int write_standard_output(CommandStreams& streams, std::string_view text) {
  try {
    streams.write_out(text);
  } catch (const WriteFailure& failure) {
    return write_failed(streams, failure);
  }
  return 0;
}

int finish_standard_output(int status) {
  int error = 0;
  errno = 0;
  // A write that failed earlier leaves just the stream's error flag, with errno still 0 here, so
  // EIO stands in for the reason.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) error = errno != 0 ? errno : EIO;
  if (error == 0) {
    const int copy = ::dup(STDOUT_FILENO);
    if (copy >= 0 && ::close(copy) != 0 && errno != EINTR) error = errno;
  }
  if (error == 0 || (status != 0 && status != kDataStatus)) return status;
  DescriptorStreams streams;
  if (error == EPIPE) return write_failed(streams, WriteFailure{error});
  return report_write_error(streams, error);
}

}  // namespace korvex
