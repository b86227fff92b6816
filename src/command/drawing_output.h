#pragma once
// A command's drawing as files: `--drawing FILE.svg` writes the accepted
// design's full-size drawing, and `--tiles a4|letter` its pages FILE-1.svg,
// FILE-2.svg, ... beside it. Every file is written whole or not at all
// (output_files.h), and pages of an earlier, larger set beyond the new last
// page are removed, so that no old page passes for part of the new drawing.

#include <optional>
#include <string>
#include <string_view>

#include "command/command_line.h"
#include "command/output_files.h"

namespace korvex {

class CommandStreams;

/// The most pages --tiles writes for one drawing.
inline constexpr long long kMostDrawingPages = 1000;

/// Returns 64 after a usage message when --drawing or --tiles cannot be
/// followed: an empty file name, a paper other than a4 or letter, --tiles
/// without --drawing, or a drawing asked of a sweep, which has no one design.
std::optional<int> check_drawing_options(CommandStreams& streams, std::string_view command,
                                         const CommandArguments& parsed, const CommandValues& values);

/// Writes `svg` to the --drawing file, and with --tiles every page as well.
/// Returns 0; 74 after "korvex: cannot write FILE: REASON" when a file cannot
/// be written, and then none of them is; 65 after its message when the pages
/// would be more than kMostDrawingPages, and then nothing is written; 128 +
/// the signal, quietly, when an ending signal comes first, and then nothing
/// is replaced either.
int write_drawing(CommandStreams& streams, const CommandArguments& parsed, const std::string& svg);
/// The same through the program's own descriptors and file system.
int write_drawing(const CommandArguments& parsed, const std::string& svg);

/// FILE-N.svg for page N of FILE.svg (a name without ".svg" gets it added).
std::string page_path(std::string_view path, long long number);

}  // namespace korvex
