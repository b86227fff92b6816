#pragma once
// Designs kept in files: the "inputs" object of an earlier --json output of
// the same command (or the whole output) read back as the command's options.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "command/option.h"

namespace korvex {

class CommandStreams;

/// The most a design file may hold: a design's --json output is about a
/// kilobyte, a whole coil's a few.
inline constexpr std::size_t kMostInputsBytes = std::size_t{1} << 20;

/// Fills the options that `texts` does not hold yet (the command line wins)
/// from the JSON file at `path` (a regular file, a pipe or a FIFO), each value
/// as the text the option would have been given. Returns an exit status after
/// a message on standard error: 64 for a file that is larger than
/// kMostInputsBytes, is not JSON, holds a key twice, or holds a key or a value
/// the command does not take (naming the file and the key); 66 for a file
/// that cannot be read or is no file (a directory); 128 + the signal, quietly,
/// when a signal ends the wait for its text.
std::optional<int> read_inputs_file(CommandStreams& streams, std::string_view command,
                                    std::span<const OptionShape> options, const std::string& path,
                                    std::vector<std::optional<std::string>>& texts);

}  // namespace korvex
