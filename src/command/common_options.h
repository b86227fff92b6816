#pragma once
// The options a command has besides its own (--json, --csv, --print, ...):
// their names, values and help texts in one table, which a command's --help
// and the program's description are both written from.

#include <span>
#include <string_view>
#include <vector>

#include "command/command_line.h"

namespace korvex {

/// One common option as --help shows it.
struct CommonOptionShape {
  std::string_view name;   ///< the option is --name
  std::string_view value;  ///< the value's name in --help ("FILE.json", "K/N"); empty for a flag
  std::string_view help;
  /// The only values the option takes (--tiles a4|letter); empty for any.
  std::span<const std::string_view> words = {};
  bool file = false;  ///< the value names a file
};

/// The common options of a command with `common`, in the order --help lists them.
std::vector<CommonOptionShape> common_option_shapes(CommonOptions common);

}  // namespace korvex
