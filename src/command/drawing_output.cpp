#include "command/drawing_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "command/command.h"
#include "drawing/tiles.h"

namespace korvex {
namespace {

constexpr std::string_view kSvgSuffix = ".svg";

std::optional<Paper> paper_named(std::string_view name) {
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    if (name == paper_name(paper)) return paper;
  }
  return std::nullopt;
}

// The temporary file's name: hidden, beside the file it becomes, so that the
// rename stays within one file system.
std::string temporary_template(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name_at) + "." + path.substr(name_at) + ".XXXXXX";
}

// 0, or the errno of the first call that failed.
int write_whole(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(fd) == 0 ? 0 : errno;
}

// The permissions of a file the program creates: everyone's read and write,
// less the umask, as an ordinary open() would give (mkstemp gives 0600).
mode_t new_file_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

void remove_all(const std::vector<std::string>& paths, std::size_t from) {
  for (std::size_t i = from; i < paths.size(); ++i) ::unlink(paths[i].c_str());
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
        files.push_back({page_path(path, row * grid.columns + column + 1), tile_page(svg, grid, row, column)});
      }
    }
  }
  if (const std::optional<FileFailure> failure = write_files_whole(files)) {
    std::fprintf(stderr, "korvex: cannot write %s: %s\n", failure->path.c_str(), std::strerror(failure->error));
    return kIoStatus;
  }
  return 0;
}

std::optional<FileFailure> write_files_whole(std::span<const OutputFile> files) {
  std::vector<std::string> temporaries;
  temporaries.reserve(files.size());
  const mode_t mode = new_file_mode();
  for (const OutputFile& file : files) {
    std::string name = temporary_template(file.path);
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
      const int error = errno;
      remove_all(temporaries, 0);
      return FileFailure{file.path, error};
    }
    temporaries.push_back(name);
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0) error = write_whole(fd, file.text);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      remove_all(temporaries, 0);
      return FileFailure{file.path, error};
    }
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
      const int error = errno;
      remove_all(temporaries, i);
      return FileFailure{files[i].path, error};
    }
  }
  return std::nullopt;
}

}  // namespace korvex
