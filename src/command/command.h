#pragma once
// One entry of the program's command table: a name as typed after `korvex`
// ("secondary", "rotary-gap break-rate"), a summary for `korvex --help`, the
// function that runs it on the words after its name, writing through a
// CommandStreams, and the one that describes what it declares.

#include <span>
#include <string>
#include <string_view>

namespace korvex {

struct CommandDescription;
class CommandStreams;

struct CommandEntry {
  std::string_view name;
  std::string_view summary;
  /// Runs the command, writing to `streams`, and returns its exit status.
  int (*run)(std::span<const std::string> args, CommandStreams& streams);
  /// What it declares: its options and results, per form (command/command_description.h).
  CommandDescription (*describe)() = nullptr;
};

/// The BSD sysexits statuses a command ends with, besides 0 and 1.
inline constexpr int kUsageStatus = 64;    ///< EX_USAGE: a bad command line
inline constexpr int kDataStatus = 65;     ///< EX_DATAERR: a limit refuses the inputs
inline constexpr int kNoInputStatus = 66;  ///< EX_NOINPUT: a file to read is missing
inline constexpr int kIoStatus = 74;       ///< EX_IOERR: output cannot be written

}  // namespace korvex
