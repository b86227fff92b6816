#pragma once
// Files a command writes beside its output (a drawing and its pages), each
// whole or not at all, and never one thing put where another stood:
// - a regular file, or a name where nothing stands yet, is written to a
//   temporary file beside it and renamed over it once every file is written;
// - a symbolic link is followed, and the file it leads to is the one
//   replaced (the link stays a link);
// - a device or a FIFO is written through, as a shell's `>` writes it, and
//   /dev/stdout, /dev/stderr and /dev/fd/N are the program's own descriptors;
// - a directory, or a file the user may not write, is refused.
// A signal that ends the program (SIGINT, SIGTERM, SIGHUP) ends the writing
// too, a wait for a FIFO's reader included, and then nothing is replaced.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvex {

struct OutputFile {
  std::string path;
  std::string text;
};

struct FileFailure {
  std::string path;
  int error = 0;  ///< errno
  /// Set when the failure was to make a temporary file in this directory.
  std::string directory;
  /// The ending signal that cut the writing short (error is then EINTR).
  int signal = 0;
};

/// The descriptor that /dev/stdout, /dev/stderr, /dev/fd/N or
/// /proc/self/fd/N names, or -1 for any other path.
int named_descriptor(std::string_view path);

/// Writes `files` in that order of steps: every temporary file, flushed to
/// the disk; then the devices, FIFOs and descriptors; then the renames. A
/// failure before the renames removes every temporary file and leaves every
/// file as it was (a device or FIFO written before it has had its bytes).
/// A rename that fails after earlier ones succeeded is reported; those stay
/// renamed.
std::optional<FileFailure> write_files_whole(std::span<const OutputFile> files);

}  // namespace korvex
