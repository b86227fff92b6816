#include "command/drawing_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "command/command.h"
#include "drawing/tiles.h"
#include "frame/signals.h"

namespace korvex {
namespace {

constexpr std::string_view kSvgSuffix = ".svg";

std::optional<Paper> paper_named(std::string_view name) {
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    if (name == paper_name(paper)) return paper;
  }
  return std::nullopt;
}

// Removes the pages of an earlier, larger drawing from page `from` on: each
// a page this program wrote, one after another, so that a file of another
// kind that happens to have a page's name is left alone. Returns 0, or 74
// after its message when one cannot be removed.
int remove_older_pages(std::string_view path, long long from) {
  for (long long number = from; number <= kMostDrawingPages; ++number) {
    const std::string page = page_path(path, number);
    struct stat info {};
    if (::lstat(page.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
    std::ifstream in(page, std::ios::binary);
    std::string start(4096, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    if (!is_tile_page(start)) return 0;
    if (::unlink(page.c_str()) != 0) {
      std::fprintf(stderr, "korvex: cannot remove %s, a page of an older drawing: %s\n", page.c_str(),
                   std::strerror(errno));
      return kIoStatus;
    }
  }
  return 0;
}

}  // namespace

std::optional<int> check_drawing_options(std::string_view command, const CommandArguments& parsed,
                                         const CommandValues& values) {
  if (parsed.tiles && !paper_named(*parsed.tiles)) {
    return usage_error(command, "--tiles wants a4 or letter, not '" + *parsed.tiles + "'");
  }
  if (parsed.tiles && !parsed.drawing) return usage_error(command, "--tiles needs --drawing FILE.svg");
  if (!parsed.drawing) return std::nullopt;
  if (parsed.drawing->empty()) return usage_error(command, "--drawing wants a file name");
  if (values.sweep) return usage_error(command, "--drawing draws one design, not a sweep");
  return std::nullopt;
}

std::string page_path(std::string_view path, long long number) {
  std::string_view stem = path;
  if (stem.size() > kSvgSuffix.size() && stem.substr(stem.size() - kSvgSuffix.size()) == kSvgSuffix) {
    stem.remove_suffix(kSvgSuffix.size());
  }
  return std::string(stem) + "-" + std::to_string(number) + std::string(kSvgSuffix);
}

int write_drawing(const CommandArguments& parsed, const std::string& svg) {
  const std::string& path = *parsed.drawing;
  std::vector<OutputFile> files{{path, svg}};
  if (parsed.tiles) {
    const Paper paper = *paper_named(*parsed.tiles);
    const std::optional<DrawingSize> size = drawing_size(svg);
    if (!size) {
      std::fprintf(stderr, "korvex: internal error: the drawing has no size\n");
      return 70;
    }
    const TileGrid grid = plan_tiles(*size, paper);
    if (grid.pages() > kMostDrawingPages) {
      std::fprintf(stderr, "korvex: %s would take %lld pages of %s paper, more than %lld: nothing written\n",
                   path.c_str(), grid.pages(), parsed.tiles->c_str(), kMostDrawingPages);
      return kDataStatus;
    }
    for (long long row = 0; row < grid.rows; ++row) {
      for (long long column = 0; column < grid.columns; ++column) {
        // Hundreds of pages take a while: a break ends them with nothing written.
        if (const int signal_number = peek_pending_signal()) return 128 + signal_number;
        files.push_back({page_path(path, row * grid.columns + column + 1), tile_page(svg, grid, row, column)});
      }
    }
  }
  if (const std::optional<FileFailure> failure = write_files_whole(files)) {
    if (failure->signal != 0) return 128 + failure->signal;
    if (!failure->directory.empty()) {
      std::fprintf(stderr, "korvex: cannot write %s: no file can be created in directory %s: %s\n",
                   failure->path.c_str(), failure->directory.c_str(), std::strerror(failure->error));
    } else {
      std::fprintf(stderr, "korvex: cannot write %s: %s\n", failure->path.c_str(), std::strerror(failure->error));
    }
    return kIoStatus;
  }
  if (parsed.tiles) return remove_older_pages(path, static_cast<long long>(files.size()));
  return 0;
}

}  // namespace korvex
