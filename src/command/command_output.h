#pragma once
// A command's standard output: rows are collected in a buffer and written in
// blocks of whole rows, so a stop between rows never leaves a torn one.

#include <string>
#include <string_view>

namespace korvex {

class CommandStreams;

/// Standard output took no more: the error number of the failed write, or
/// the signal that ended a write blocked on a reader that stopped reading.
struct WriteFailure {
  int error;
  int signal = 0;
};

class CommandOutput {
 public:
  explicit CommandOutput(CommandStreams& streams) : streams_(streams) { buffer_.reserve(kBlock + 4096); }
  CommandOutput(const CommandOutput&) = delete;
  CommandOutput& operator=(const CommandOutput&) = delete;

  /// Where the next rows are appended.
  std::string& buffer() { return buffer_; }
  /// A row is complete: writes the buffer once a block has gathered.
  void row_done() {
    if (buffer_.size() >= kBlock) flush();
  }
  /// Writes everything gathered. Throws WriteFailure (see
  /// CommandStreams::write_out); the buffer is empty afterwards either way.
  void flush();

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  CommandStreams& streams_;
  std::string buffer_;
};

/// Ends the command after standard output failed: quietly for a closed pipe,
/// as a filter ends; quietly with 128 + the signal for a signal; otherwise
/// "korvex: write error: REASON" on `streams`' standard error and status 74.
int write_failed(CommandStreams& streams, const WriteFailure& failure);

/// Writes `text` (a help text, a schema) to standard output: 0, or the status
/// of write_failed.
int write_standard_output(CommandStreams& streams, std::string_view text);

/// The last check of the program's standard output: what the C library still
/// holds is flushed, and a write the system reports only when the file is
/// closed (a full disk on a network file system) is asked for by closing a
/// duplicate of the descriptor, which leaves standard output open. Returns
/// `status` when all is well; otherwise, for a status of 0 or 65 (whose
/// output was then lost), "korvex: write error: REASON" and 74.
int finish_standard_output(int status);

}  // namespace korvex
