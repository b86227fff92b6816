// The command line's entry points in the browser page (the WebAssembly build
// only), beside the program's own main(), which the page calls for
// korvex.run(args):
// - korvex_redirect and korvex_end_redirect: standard input, output and error
//   to and from files, around a call of main(), so that a command's bytes are
//   kept apart exactly as a shell keeps them.
// - korvex_describe: the program's description (korvex --describe), every
//   command of the command table with its options, for the page's forms.

#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "program/program_description.h"

namespace korvex {
namespace {

bool redirect(const char* path, int fd, int flags) {
  const int opened = ::open(path, flags, 0644);
  if (opened < 0) return false;
  const bool moved = ::dup2(opened, fd) >= 0;
  ::close(opened);
  return moved;
}

}  // namespace
}  // namespace korvex

extern "C" {

/// Standard input from `in`, output to `out`, error to `error` (files that
/// are made or emptied). Returns 0, or -1 when a file cannot be opened.
EMSCRIPTEN_KEEPALIVE int korvex_redirect(const char* in, const char* out, const char* error) {
  using namespace korvex;
  std::fflush(stdout);
  std::fflush(stderr);
  if (!redirect(in, STDIN_FILENO, O_RDONLY) || !redirect(out, STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC) ||
      !redirect(error, STDERR_FILENO, O_WRONLY | O_CREAT | O_TRUNC)) {
    return -1;
  }
  std::clearerr(stdin);
  std::clearerr(stdout);
  std::clearerr(stderr);
  return 0;
}

/// Everything main() left in the C library's buffers reaches the files.
EMSCRIPTEN_KEEPALIVE void korvex_end_redirect() {
  std::fflush(stdout);
  std::fflush(stderr);
}

/// The program's description, as `korvex --describe` prints it.
EMSCRIPTEN_KEEPALIVE const char* korvex_describe() {
  static const std::string description = korvex::program_description();
  return description.c_str();
}

}  // extern "C"
