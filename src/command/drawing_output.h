#pragma once
// A command's drawing as files: `--drawing FILE.svg` writes the accepted
// design's full-size drawing, and `--tiles a4|letter` its pages FILE-1.svg,
// FILE-2.svg, ... beside it. Every file is written whole or not at all.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command/command_line.h"

namespace korvex {

/// The most pages --tiles writes for one drawing.
inline constexpr long long kMostDrawingPages = 1000;

/// Returns 64 after a usage message when --drawing or --tiles cannot be
/// followed: an empty file name, a paper other than a4 or letter, --tiles
/// without --drawing, or a drawing asked of a sweep, which has no one design.
std::optional<int> check_drawing_options(std::string_view command, const CommandArguments& parsed,
                                         const CommandValues& values);

/// Writes `svg` to the --drawing file, and with --tiles every page as well.
/// Returns 0; 74 after "korvex: cannot write FILE: REASON" when a file cannot
/// be written, and then none of them is; 65 after its message when the pages
/// would be more than kMostDrawingPages, and then nothing is written.
int write_drawing(const CommandArguments& parsed, const std::string& svg);

/// FILE-N.svg for page N of FILE.svg (a name without ".svg" gets it added).
std::string page_path(std::string_view path, long long number);

struct OutputFile {
  std::string path;
  std::string text;
};

struct FileFailure {
  std::string path;
  int error = 0;  ///< errno
};

/// Writes each file to a temporary file in its own directory, flushed to the
/// disk, and renames them to their names only when all are written: a failure
/// leaves every file as it was and no temporary file behind. A rename that
/// fails after earlier ones succeeded is reported; those stay renamed.
std::optional<FileFailure> write_files_whole(std::span<const OutputFile> files);

}  // namespace korvex
