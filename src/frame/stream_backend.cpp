#include "frame/stream_backend.h"

#include <unistd.h>

#include <cerrno>

#include "frame/program_stop.h"
#include "frame/signals.h"

namespace korvex {
namespace {

constexpr std::size_t kReadBlock = 1 << 16;

}  // namespace

bool FdLineSource::fill() {
  if (ended_) return false;
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  const std::size_t old_size = buffer_.size();
  buffer_.resize(old_size + kReadBlock);
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data() + old_size, kReadBlock);
    if (n > 0) {
      buffer_.resize(old_size + static_cast<std::size_t>(n));
      return true;
    }
    if (n < 0 && errno == EINTR) {
      // The buffer is back to what was read before the stop is thrown: the
      // room grown for this read holds no input, and a key read after the
      // break (the stop sequence's) must wait for a real one.
      buffer_.resize(old_size);
      stop_on_pending_signal();
      buffer_.resize(old_size + kReadBlock);
      continue;
    }
    buffer_.resize(old_size);
    ended_ = true;
    return false;
  }
}

bool FdLineSource::line_waiting() const { return buffer_.find('\n', start_) != std::string::npos; }

std::optional<std::string> FdLineSource::read_line() {
  for (;;) {
    stop_on_pending_signal();
    const std::size_t end = buffer_.find('\n', start_);
    if (end != std::string::npos) {
      std::string line = buffer_.substr(start_, end - start_);
      start_ = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
    if (!fill()) {
      // A last line without its line end still counts as a line.
      if (start_ >= buffer_.size()) return std::nullopt;
      std::string line = buffer_.substr(start_);
      start_ = buffer_.size();
      if (!line.empty() && line.back() == '\r') line.pop_back();
      return line;
    }
  }
}

std::optional<char> FdLineSource::read_key() {
  if (start_ >= buffer_.size() && !fill()) return std::nullopt;
  return buffer_[start_++];
}

void FdByteSink::write(std::string_view bytes) {
  while (!bytes.empty() && !broken_) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // The output takes no more (a full disk, say): the dialogue goes on to
      // its end of input unseen, its sheets still printed; a closed pipe ends
      // it at the next question (closed()).
      broken_ = true;
      closed_ = n < 0 && errno == EPIPE;
    }
  }
}

// This class's own flush: a destructor calls no override of a derived class.
StreamBackend::~StreamBackend() { StreamBackend::flush(); }

void StreamBackend::flush() {
  if (out_.empty()) return;
  output_.write(out_);
  out_.clear();
}

void StreamBackend::flush_if_large() {
  if (out_.size() >= kOutputBlock) flush();
}

std::string StreamBackend::read_line(Screen& screen) {
  if (!input_.line_waiting()) flush();
  if (output_.closed()) throw ProgramStop::end_of_input();
  std::optional<std::string> line = input_.read_line();
  if (!line) {
    flush();
    throw ProgramStop::end_of_input();
  }
  if (line->size() > Console::kMaxInputLength) line->resize(Console::kMaxInputLength);
  hiding_input_ = !echo_input_;
  screen.put(*line);
  hiding_input_ = false;
  // The console ends the input line next.
  hiding_line_end_ = !echo_input_;
  return *std::move(line);
}

void StreamBackend::wait_for_any_key() {
  // Nothing to pause for or to empty: the keyboard is the rest of the input.
  flush();
  (void)input_.read_key();
}

void StreamBackend::written(std::string_view text) {
  if (hiding_input_) return;
  hiding_line_end_ = false;
  out_.append(text);
}

void StreamBackend::line_advanced() {
  if (hiding_input_) return;
  if (hiding_line_end_) {
    hiding_line_end_ = false;
    return;
  }
  out_.push_back('\n');
  flush_if_large();
}

void StreamBackend::cleared() {
  hiding_line_end_ = false;
  out_.push_back('\f');
}

namespace {

// The descriptors' source and sink live as long as the backend reading them.
struct StandardStreams {
  FdLineSource input{STDIN_FILENO};
  FdByteSink output{STDOUT_FILENO};
};

class StandardStreamBackend : private StandardStreams, public StreamBackend {
 public:
  StandardStreamBackend() : StreamBackend(input, output, ::isatty(STDIN_FILENO) == 0) {}
};

}  // namespace

std::unique_ptr<Backend> make_standard_stream_backend() { return std::make_unique<StandardStreamBackend>(); }

}  // namespace korvex
