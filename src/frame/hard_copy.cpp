#include "frame/hard_copy.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

#include "frame/program_stop.h"

namespace korvex {
namespace {

// A printer that accepts nothing for this long is not ready.
constexpr std::chrono::milliseconds kPrinterTimeout{10000};

class FilePrinter : public PrinterDevice {
 public:
  explicit FilePrinter(std::string path) : path_(std::move(path)) {}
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
    const auto deadline = std::chrono::steady_clock::now() + kPrinterTimeout;
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) throw PrinterFault{"Device timeout"};
        pollfd wait{fd_, POLLOUT, 0};
        ::poll(&wait, 1, static_cast<int>(left.count()));
        continue;
      }
      throw PrinterFault{n == 0 ? "Device fault" : printer_message_for_errno(errno)};
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace

std::string printer_path_from_environment() {
  const char* path = std::getenv("KORVEX_PRINTER");
  return path && *path ? std::string(path) : std::string("KORVEX.PRN");
}

std::unique_ptr<PrinterDevice> make_file_printer(std::string path) {
  return std::make_unique<FilePrinter>(std::move(path));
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
    case ENFILE:
      return "Device unavailable";
    case EAGAIN:
    case ETIMEDOUT:
    case EBUSY:
      return "Device timeout";
    case ENOSPC:
    case EDQUOT:
      return "Out of paper";
    case EROFS:
    case EACCES:
    case EPERM:
    case ETXTBSY:
      return "Permission denied";
    case EPIPE:
    case EFBIG:
    case ECONNRESET:
      return "Device fault";
    default:
      return "Device I/O error";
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
