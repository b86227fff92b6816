#include "command/command_streams.h"

#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <vector>

#include "command/command_output.h"
#include "frame/signals.h"

namespace korvex {

void DescriptorStreams::write_out(std::string_view text) {
  std::fflush(stdout);
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t chunk = rest.size();
    if (const int signal_number = peek_pending_signal()) {
      // The command ends: what the output takes without waiting is written
      // (all of it for a file), a block at most at a time, which a pipe with
      // room for it takes whole; a reader who stopped reading is not waited
      // for. A signal that comes during a write cuts the write short or
      // fails it with EINTR, and so comes here too.
      pollfd ready{STDOUT_FILENO, POLLOUT, 0};
      if (::poll(&ready, 1, 0) != 1 || (ready.revents & POLLOUT) == 0) throw WriteFailure{EINTR, signal_number};
      chunk = std::min<std::size_t>(chunk, PIPE_BUF);
    }
    const ssize_t n = ::write(STDOUT_FILENO, rest.data(), chunk);
    if (n > 0) {
      rest.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      throw WriteFailure{n < 0 ? errno : EIO};
    }
  }
}

void DescriptorStreams::write_err(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

std::optional<FileFailure> DescriptorStreams::write_files(std::span<const OutputFile> files) {
  return write_files_whole(files);
}

bool DescriptorStreams::progress_shown() const {
  if (!::isatty(STDERR_FILENO)) return false;
  // Rows drawn over by the progress line would be lost on the same terminal.
  struct stat out {};
  struct stat err {};
  return !(::isatty(STDOUT_FILENO) && ::fstat(STDOUT_FILENO, &out) == 0 && ::fstat(STDERR_FILENO, &err) == 0 &&
           out.st_rdev == err.st_rdev);
}

int DescriptorStreams::finish(int status) { return finish_standard_output(status); }

std::optional<FileFailure> MemoryStreams::write_files(std::span<const OutputFile> files) {
  for (const OutputFile& file : files) files_[file.path] = file.text;
  return std::nullopt;
}

std::optional<FileFailure> CapturedStreams::write_files(std::span<const OutputFile> files) {
  std::vector<OutputFile> on_disk;
  std::vector<const OutputFile*> kept;
  for (const OutputFile& file : files) {
    const int descriptor = named_descriptor(file.path);
    if (descriptor == STDOUT_FILENO || descriptor == STDERR_FILENO) {
      kept.push_back(&file);
    } else {
      on_disk.push_back(file);
    }
  }
  if (auto failure = write_files_whole(on_disk)) return failure;
  for (const OutputFile* file : kept) (named_descriptor(file->path) == STDOUT_FILENO ? out_ : err_) += file->text;
  return std::nullopt;
}

}  // namespace korvex
