#include "command/inputs_file.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <set>

#include "command/command.h"
#include "command/command_line.h"
#include "command/command_streams.h"
#include "frame/signals.h"

namespace korvex {
namespace {

// Numbers are read straight into singles, so that a value written in its
// shortest round-trip form comes back as exactly the working value it was.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

std::string shortest(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

int cannot_read(CommandStreams& streams, std::string_view command, const std::string& path, const char* reason) {
  streams.write_err("korvex " + std::string(command) + ": cannot read " + path + ": " + reason + "\n");
  return kNoInputStatus;
}

// A regular file, or a pipe or FIFO (`--inputs <(...)`); a directory, a
// device or a socket is no design.
std::optional<int> refused_kind(CommandStreams& streams, std::string_view command, const std::string& path,
                                const struct stat& status) {
  if (S_ISDIR(status.st_mode)) return cannot_read(streams, command, path, std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode)) {
    return cannot_read(streams, command, path, "not a regular file");
  }
  return std::nullopt;
}

std::string too_large(const std::string& path) {
  return path + " is larger than " + std::to_string(kMostInputsBytes >> 20) + " MiB, the most a design file holds";
}

// The file's text, up to one byte over the limit. A signal (the handlers
// are in place, without SA_RESTART) ends a wait for a FIFO's writer or for
// more of a pipe's text with its status.
std::optional<int> read_text(CommandStreams& streams, std::string_view command, const std::string& path,
                             std::string& text) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return cannot_read(streams, command, path, std::strerror(errno));
  if (auto refused = refused_kind(streams, command, path, status)) return refused;
  int fd = -1;
  for (;;) {
    if (const int signal_number = peek_pending_signal()) return 128 + signal_number;
    if ((fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC)) >= 0) break;
    if (errno != EINTR) return cannot_read(streams, command, path, std::strerror(errno));
  }
  const auto close_with = [fd](int result) {
    ::close(fd);
    return result;
  };
  // Checked again on what was opened, which the path may no longer name.
  if (::fstat(fd, &status) != 0) return close_with(cannot_read(streams, command, path, std::strerror(errno)));
  if (auto refused = refused_kind(streams, command, path, status)) return close_with(*refused);
  if (S_ISREG(status.st_mode) && status.st_size > static_cast<off_t>(kMostInputsBytes)) {
    return close_with(usage_error(streams, command, too_large(path)));
  }
  char block[65536];
  while (text.size() <= kMostInputsBytes) {
    // Asked before each read too: a signal that came as the open returned
    // would otherwise leave the read waiting.
    if (const int signal_number = peek_pending_signal()) return close_with(128 + signal_number);
    const ssize_t n = ::read(fd, block, sizeof block);
    if (n > 0) {
      text.append(block, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      return close_with(cannot_read(streams, command, path, std::strerror(errno)));
    }
  }
  if (text.size() > kMostInputsBytes) return close_with(usage_error(streams, command, too_large(path)));
  ::close(fd);
  return std::nullopt;
}

// The first key that an object of the file holds twice (JSON leaves its
// meaning open, and nlohmann-json would keep the last silently), and the key
// read last.
class DuplicateKeys {
 public:
  bool operator()(int, nlohmann::detail::parse_event_t event, Json& parsed) {
    using Event = nlohmann::detail::parse_event_t;
    if (event == Event::object_start) {
      open_.emplace_back();
    } else if (event == Event::object_end) {
      if (!open_.empty()) open_.pop_back();
    } else if (event == Event::key && !open_.empty()) {
      last_ = parsed.get_ref<const std::string&>();
      if (!open_.back().insert(last_).second && duplicate_.empty()) duplicate_ = last_;
    }
    return true;
  }
  const std::string& duplicate() const { return duplicate_; }
  /// The key read last: the one whose value the parser is reading.
  const std::string& last() const { return last_; }

 private:
  std::vector<std::set<std::string>> open_;
  std::string duplicate_;
  std::string last_;
};

}  // namespace

std::optional<int> read_inputs_file(CommandStreams& streams, std::string_view command,
                                    std::span<const OptionShape> options, const std::string& path,
                                    std::vector<std::optional<std::string>>& texts) {
  std::string text;
  if (auto status = read_text(streams, command, path, text)) return status;
  DuplicateKeys keys;
  Json file;
  try {
    file = Json::parse(text, std::ref(keys));
  } catch (const nlohmann::detail::out_of_range& error) {
    // A number read into a single that would be infinite; the key before it
    // is the one it belongs to.
    constexpr int kNumberOverflow = 406;
    if (error.id != kNumberOverflow) return usage_error(streams, command, path + " is not a JSON object");
    return usage_error(streams, command,
                       path + ": input \"" + keys.last() + "\" is beyond the range of single precision");
  } catch (const nlohmann::detail::exception&) {
    return usage_error(streams, command, path + " is not a JSON object");
  }
  if (!file.is_object()) return usage_error(streams, command, path + " is not a JSON object");
  if (!keys.duplicate().empty()) {
    return usage_error(streams, command, path + ": key \"" + keys.duplicate() + "\" is given twice");
  }
  const Json& inputs = file.contains("inputs") ? file["inputs"] : file;
  if (!inputs.is_object()) return usage_error(streams, command, path + ": \"inputs\" is not an object");

  for (const auto& [key, value] : inputs.items()) {
    std::size_t index = 0;
    while (index < options.size() && option_key(options[index].name) != key) ++index;
    if (index == options.size()) {
      std::string message = path;
      message += ": unknown input \"";
      message += key;
      message += "\" for korvex ";
      message += command;
      return usage_error(streams, command, message);
    }
    const OptionShape& option = options[index];
    if (texts[index]) continue;  // given on the command line
    // A number that was left out is null in the output it came from.
    if (value.is_null() && option.kind == OptionKind::Number && (option.optional || !option.only_with.option.empty())) {
      continue;
    }
    std::string wrong = path;
    wrong += ": input \"";
    wrong += key;
    wrong += "\" wants ";
    wrong += option_wants(option);
    switch (option.kind) {
      case OptionKind::Number:
        if (!value.is_number()) return usage_error(streams, command, wrong);
        texts[index] = shortest(value.get<float>());
        break;
      case OptionKind::Word:
        if (!value.is_string()) return usage_error(streams, command, wrong);
        texts[index] = value.get<std::string>();
        break;
      case OptionKind::Flag:
        if (!value.is_boolean()) return usage_error(streams, command, wrong);
        if (value.get<bool>()) texts[index] = std::string();
        break;
    }
  }
  return std::nullopt;
}

}  // namespace korvex
