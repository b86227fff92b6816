#include "command/command_output.h"

#include <unistd.h>

#include <cerrno>

namespace korvex {

void CommandOutput::flush() {
  std::string_view rest = buffer_;
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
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

}  // namespace korvex
