#include "command/output_files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "frame/signals.h"

namespace korvex {
namespace {

// As the kernel follows them: more links than this in a row are a loop.
constexpr int kMostLinks = 40;

// The longest a wait for a FIFO or a device goes without looking whether a
// signal asks the program to end.
constexpr int kWaitSliceMilliseconds = 50;

enum class Way {
  Replace,       ///< a temporary file beside it, renamed over it
  WriteThrough,  ///< opened and written, as `>` writes it
  Descriptor,    ///< one of the program's open descriptors
};

struct Target {
  Way way = Way::Replace;
  std::string path;  ///< the file replaced or opened: a link's target
  int descriptor = -1;
  /// The permissions an existing regular file keeps.
  std::optional<mode_t> mode;
  bool fifo = false;
};

std::string directory_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// The temporary file's name: hidden, beside the file it becomes, so that the
// rename stays within one file system.
std::string temporary_template(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name_at) + "." + path.substr(name_at) + ".XXXXXX";
}

}  // namespace

// Opened anew such a path would be a second opening of what the descriptor
// holds, at its start (or truncated) instead of after what the program has
// written there.
int named_descriptor(std::string_view path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view prefix : {std::string_view("/dev/fd/"), std::string_view("/proc/self/fd/")}) {
    if (!path.starts_with(prefix)) continue;
    const std::string_view number = path.substr(prefix.size());
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string_view::npos) {
      return -1;
    }
    // At most nine digits: the value fits an int.
    int descriptor = -1;
    if (std::from_chars(number.data(), number.data() + number.size(), descriptor).ec != std::errc()) return -1;
    return descriptor;
  }
  return -1;
}

namespace {

// True for a path in /proc, where a link names an open file ("pipe:[...]")
// rather than a path to follow, and nothing can be renamed.
bool in_proc(const std::string& path) {
  char resolved[PATH_MAX];
  if (::realpath(directory_of(path).c_str(), resolved) == nullptr) return false;
  const std::string_view directory(resolved);
  return directory == "/proc" || directory.starts_with("/proc/");
}

// The failure of `path` with `error`; EINTR stands for the pending ending signal.
FileFailure failure_of(const std::string& path, int error) {
  FileFailure failure;
  failure.path = path;
  failure.error = error;
  if (error == EINTR) failure.signal = peek_pending_signal();
  return failure;
}

// How `given` is written, or why it cannot be.
std::optional<FileFailure> find_target(const std::string& given, Target& target) {
  std::string path = given;
  for (int links = 0;; ++links) {
    if (const int descriptor = named_descriptor(path); descriptor >= 0) {
      target = {Way::Descriptor, path, descriptor, std::nullopt};
      return std::nullopt;
    }
    if (in_proc(path)) {
      target = {Way::WriteThrough, path, -1, std::nullopt};
      return std::nullopt;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
      // Nothing there yet: a new file (a missing directory shows when the
      // temporary file is made).
      if (errno == ENOENT) {
        target = {Way::Replace, path, -1, std::nullopt};
        return std::nullopt;
      }
      return failure_of(given, errno);
    }
    if (S_ISLNK(info.st_mode)) {
      if (links == kMostLinks) return failure_of(given, ELOOP);
      std::string link(PATH_MAX, '\0');
      const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
      if (length < 0) return failure_of(given, errno);
      link.resize(static_cast<std::size_t>(length));
      if (!link.starts_with('/')) link.insert(0, directory_of(path) + '/');
      path = std::move(link);
      continue;
    }
    if (S_ISDIR(info.st_mode)) return failure_of(given, EISDIR);
    if (S_ISREG(info.st_mode)) {
      // A file its owner made read-only is not replaced behind their back.
      if (::access(path.c_str(), W_OK) != 0) return failure_of(given, errno);
      target = {Way::Replace, path, -1, static_cast<mode_t>(info.st_mode & 07777)};
      return std::nullopt;
    }
    target = {Way::WriteThrough, path, -1, std::nullopt, S_ISFIFO(info.st_mode)};
    return std::nullopt;
  }
}

// The permissions of a file the program creates: everyone's read and write,
// less the umask, as an ordinary open() would give (mkstemp gives 0600).
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// 0 once all of `text` is written; the errno of the call that failed, or
// EINTR when an ending signal came first. Each write waits until the file
// takes more (a FIFO or a terminal may not), in slices short enough that a
// signal is seen at once, even one that came just before a wait.
int write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    if (peek_pending_signal() != 0) return EINTR;
    pollfd ready{fd, POLLOUT, 0};
    if (::poll(&ready, 1, kWaitSliceMilliseconds) == 0) continue;
    // An error of poll itself shows in the write.
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
      return errno;
    }
    if (written == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::optional<FileFailure> pending_signal_failure(const std::string& path) {
  if (peek_pending_signal() == 0) return std::nullopt;
  return failure_of(path, EINTR);
}

// Writes `text` to a new temporary file beside `target`; its name goes into
// `temporary` as soon as the file exists.
std::optional<FileFailure> stage(const OutputFile& file, const Target& target, mode_t new_mode,
                                 std::string& temporary) {
  std::string name = temporary_template(target.path);
  const int fd = ::mkstemp(name.data());
  if (fd < 0) {
    FileFailure failure = failure_of(file.path, errno);
    // A directory that is there but takes no new file is named: the file's
    // own permissions are not what stops it.
    if (failure.error != ENOENT && failure.error != ENOTDIR) failure.directory = directory_of(target.path);
    return failure;
  }
  temporary = name;
  int error = ::fchmod(fd, target.mode.value_or(new_mode)) == 0 ? 0 : errno;
  if (error == 0) error = write_all(fd, file.text);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) return failure_of(file.path, error);
  return std::nullopt;
}

std::optional<FileFailure> write_through(const OutputFile& file, const Target& target) {
  if (target.way == Way::Descriptor) {
    if (const int error = write_all(target.descriptor, file.text)) return failure_of(file.path, error);
    return std::nullopt;
  }
  // Not blocking: a FIFO's open would wait for its reader where no signal
  // can end the wait, and a write where it would wait for one that came
  // just before it.
  int fd = -1;
  while ((fd = ::open(target.path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)) < 0) {
    const int error = errno;
    // ENXIO: a FIFO that nobody reads yet. It is waited for, as `>` does.
    if ((error != ENXIO || !target.fifo) && error != EINTR) return failure_of(file.path, error);
    if (auto failure = pending_signal_failure(file.path)) return failure;
    ::poll(nullptr, 0, kWaitSliceMilliseconds);
  }
  int error = write_all(fd, file.text);
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error != 0) return failure_of(file.path, error);
  return std::nullopt;
}

void remove_all(const std::vector<std::string>& temporaries, std::size_t from) {
  for (std::size_t i = from; i < temporaries.size(); ++i) {
    if (!temporaries[i].empty()) ::unlink(temporaries[i].c_str());
  }
}

}  // namespace

std::optional<FileFailure> write_files_whole(std::span<const OutputFile> files) {
  std::vector<Target> targets(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (auto failure = find_target(files[i].path, targets[i])) return failure;
  }

  // One temporary file per file replaced, "" for the others.
  std::vector<std::string> temporaries(files.size());
  const mode_t new_mode = new_file_mode();
  const auto failed = [&](FileFailure failure) {
    remove_all(temporaries, 0);
    return std::optional<FileFailure>(std::move(failure));
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (targets[i].way != Way::Replace) continue;
    if (auto failure = pending_signal_failure(files[i].path)) return failed(*failure);
    if (auto failure = stage(files[i], targets[i], new_mode, temporaries[i])) return failed(*failure);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (targets[i].way == Way::Replace) continue;
    if (auto failure = pending_signal_failure(files[i].path)) return failed(*failure);
    if (auto failure = write_through(files[i], targets[i])) return failed(*failure);
  }
  if (auto failure = pending_signal_failure(files.empty() ? std::string() : files.front().path)) {
    return failed(*failure);
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (temporaries[i].empty()) continue;
    if (::rename(temporaries[i].c_str(), targets[i].path.c_str()) != 0) {
      const int error = errno;
      remove_all(temporaries, i);
      return failure_of(files[i].path, error);
    }
  }
  return std::nullopt;
}

}  // namespace korvex
