#pragma once
// Designs kept in files: the "inputs" object of an earlier --json output of
// the same command (or the whole output) read back as the command's options.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "command/option.h"

namespace korvex {

/// Fills the options that `texts` does not hold yet (the command line wins)
/// from the JSON file at `path`, each value as the text the option would
/// have been given. Returns an exit status after a message on standard error:
/// 64 for a file that is not JSON or holds a key or a value the command does
/// not take (naming the file and the key), 66 for a file that cannot be read.
std::optional<int> read_inputs_file(std::string_view command, std::span<const OptionShape> options,
                                    const std::string& path, std::vector<std::optional<std::string>>& texts);

}  // namespace korvex
