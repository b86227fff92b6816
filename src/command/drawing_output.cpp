/*
 * Checks the drawing options and writes an accepted design's drawing, with its pages when tiles
 * are asked for. check_drawing_options has to pass before write_drawing, which reads the file name
 * and the paper without testing them again. write_drawing builds every page in memory, hands the
 * whole set to the streams in one call, and removes leftover pages of a larger set only once that
 * call has succeeded.
 */
#include "command/drawing_output.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "command/command.h"
#include "command/command_streams.h"
#include "drawing/tiles.h"
#include "frame/signals.h"

namespace korvex {
namespace {

// Compared with case: "coil.SVG" does not count as ending in it.
constexpr std::string_view kSvgSuffix = ".svg";

std::optional<Paper> paper_named(std::string_view name) {
  // Compares with paper_name's own spelling, so the option's words and the names printed elsewhere
  // cannot drift apart.
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    if (name == paper_name(paper)) return paper;
  }
  return std::nullopt;
}

// Removes the pages of an earlier, larger drawing from page `from` on: each
// a page this program wrote, one after another, so that a file of another
// kind that happens to have a page's name is left alone. Returns 0, or 74
// after its message when one cannot be removed.
int remove_older_pages(CommandStreams& streams, std::string_view path, long long from) {
  // Pages are numbered without gaps, so the first number that is missing or is not one of this
  // program's pages ends the removal. No higher number than kMostDrawingPages is ever written,
  // hence the bound.
  for (long long number = from; number <= kMostDrawingPages; ++number) {
    const std::string page = page_path(path, number);
    struct stat info {};
    // lstat does not follow a symbolic link, so a link under a page's name is not a regular file
    // here and stays.
    if (::lstat(page.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    std::ifstream in(page, std::ios::binary);
    std::string start(4096, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    // Cut to the bytes really read, as a page may be shorter than the buffer; otherwise the test
    // would see padding zeros.
    start.resize(static_cast<std::size_t>(in.gcount()));
    if (!is_tile_page(start)) return 0;
    if (::unlink(page.c_str()) != 0) {
      streams.write_err(
          fmt::format("korvex: cannot remove {}, a page of an older drawing: {}\n", page, std::strerror(errno)));
      return kIoStatus;
    }
  }
  return 0;
}

}  // namespace

std::optional<int> check_drawing_options(CommandStreams& streams, std::string_view command,
                                         const CommandArguments& parsed, const CommandValues& values) {
  // The paper is checked first, so a wrong word is reported even when --drawing is missing too.
  if (parsed.tiles && !paper_named(*parsed.tiles)) {
    return usage_error(streams, command, "--tiles wants a4 or letter, not '" + *parsed.tiles + "'");
  }
  if (parsed.tiles && !parsed.drawing) return usage_error(streams, command, "--tiles needs --drawing FILE.svg");
  if (!parsed.drawing) return std::nullopt;
  if (parsed.drawing->empty()) return usage_error(streams, command, "--drawing wants a file name");
  if (values.sweep) return usage_error(streams, command, "--drawing draws one design, not a sweep");
  return std::nullopt;
}

std::string page_path(std::string_view path, long long number) {
  std::string_view stem = path;
  // The length must exceed the suffix, so a file named just ".svg" keeps its name as the stem.
  // "coil.svg" and "coil" both give "coil-2.svg" for page 2.
  if (stem.size() > kSvgSuffix.size() && stem.substr(stem.size() - kSvgSuffix.size()) == kSvgSuffix) {
    stem.remove_suffix(kSvgSuffix.size());
  }
  return std::string(stem) + "-" + std::to_string(number) + std::string(kSvgSuffix);
}

int write_drawing(CommandStreams& streams, const CommandArguments& parsed, const std::string& svg) {
  const std::string& path = *parsed.drawing;
  // The full-size drawing is the first entry and the pages follow it; the removal at the end
  // counts on this.
  std::vector<OutputFile> files{{path, svg}};
  if (parsed.tiles) {
    const Paper paper = *paper_named(*parsed.tiles);
    const std::optional<DrawingSize> size = drawing_size(svg);
    if (!size) {
      streams.write_err("korvex: internal error: the drawing has no size\n");
      return 70;
    }
    const TileGrid grid = plan_tiles(*size, paper);
    // Tested before any page is built, so an oversized grid costs no rendering.
    if (grid.pages() > kMostDrawingPages) {
      streams.write_err(fmt::format("korvex: {} would take {} pages of {} paper, more than {}: nothing written\n", path,
                                    grid.pages(), *parsed.tiles, kMostDrawingPages));
      return kDataStatus;
    }
    for (long long row = 0; row < grid.rows; ++row) {
      for (long long column = 0; column < grid.columns; ++column) {
        // Hundreds of pages take a while: a break ends them with nothing written.
        if (const int signal_number = peek_pending_signal()) return 128 + signal_number;
        // Pages count from 1 along each row: with 3 columns, row 1 and column 2 give 1 * 3 + 2 + 1
        // = page 6.
        files.push_back({page_path(path, row * grid.columns + column + 1), tile_page(svg, grid, row, column)});
      }
    }
  }
  if (const std::optional<FileFailure> failure = streams.write_files(files)) {
    // A signal is told apart from a real failure first, and ends the command without a message.
    if (failure->signal != 0) return 128 + failure->signal;
    if (!failure->directory.empty()) {
      streams.write_err(fmt::format("korvex: cannot write {}: no file can be created in directory {}: {}\n",
                                    failure->path, failure->directory, std::strerror(failure->error)));
    } else {
      streams.write_err(fmt::format("korvex: cannot write {}: {}\n", failure->path, std::strerror(failure->error)));
    }
    return kIoStatus;
  }
  // The list holds the drawing plus the pages, so its size is the first number past the new set: 6
  // pages make 7 files, and removal starts at page 7.
  if (parsed.tiles) return remove_older_pages(streams, path, static_cast<long long>(files.size()));
  return 0;
}

int write_drawing(const CommandArguments& parsed, const std::string& svg) {
  DescriptorStreams streams;
  return write_drawing(streams, parsed, svg);
}

}  // namespace korvex
