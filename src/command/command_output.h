#pragma once
// A command's standard output: rows are collected in a buffer and written in
// blocks of whole rows, so a stop between rows never leaves a torn one.

#include <string>

namespace korvex {

/// Standard output took no more: the error number of the failed write.
struct WriteFailure {
  int error;
};

class CommandOutput {
 public:
  explicit CommandOutput(int fd) : fd_(fd) { buffer_.reserve(kBlock + 4096); }
  CommandOutput(const CommandOutput&) = delete;
  CommandOutput& operator=(const CommandOutput&) = delete;

  /// Where the next rows are appended.
  std::string& buffer() { return buffer_; }
  /// A row is complete: writes the buffer once a block has gathered.
  void row_done() {
    if (buffer_.size() >= kBlock) flush();
  }
  /// Writes everything gathered. Throws WriteFailure.
  void flush();

 private:
  static constexpr std::size_t kBlock = 1 << 16;
  int fd_;
  std::string buffer_;
};

}  // namespace korvex
