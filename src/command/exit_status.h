#pragma once
// The exit statuses of the program, dialogue and commands alike, with what
// each means: one table, from which `korvex --help` writes its exit-status
// lines and the program's description the manual's and the user guide's lists.

#include <span>
#include <string>
#include <string_view>

namespace korvex {

struct ExitStatus {
  int status;
  std::string_view meaning;  ///< a few words: "refused by a limit"
  /// When it happens and what is written, for the manual and the user guide
  /// (program text between backquotes).
  std::string_view detail;
};

/// Every status the program ends with, in rising order. A command cut off by
/// a closed output pipe ends by SIGPIPE, as a filter does, and has none.
std::span<const ExitStatus> exit_statuses();

/// "Exit status: 0 ..., 1 ..., ... ." wrapped at `width` columns, each line
/// with its newline.
std::string exit_status_lines(std::size_t width = 80);

}  // namespace korvex
