// KORVEX: Tesla coil resonant transformer design program.
// Full-screen when standard input and output are both terminals, stream mode
// otherwise (scripts, pipes, tests).

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "frame/hard_copy.h"
#include "frame/program.h"
#include "frame/signals.h"
#include "frame/stream_backend.h"
#include "frame/terminal_backend.h"

namespace {

constexpr const char* kUsage =
    "Usage: korvex [--help | --version]\n"
    "Tesla coil resonant transformer design program.\n"
    "\n"
    "With no argument KORVEX starts at its main menu: full-screen when standard\n"
    "input and output are a terminal, otherwise in stream mode (one input line\n"
    "per question, the screen's rows on standard output).\n"
    "Hard copies go to $KORVEX_PRINTER, or to the file KORVEX.PRN.\n"
    "Exit status: 0 normal exit, 1 printer failure, 2 end of input, 130 break.\n";

/// Handles the command line; returns the exit status when the program should
/// not start (an option was answered or refused), or -1 to start it.
int handle_arguments(int argc, char** argv) {
  if (argc <= 1) return -1;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::fputs("korvex 2.01\n", stdout);
    return 0;
  }
  std::fputs(kUsage, stderr);
  return 64;  // EX_USAGE
}

}  // namespace

int main(int argc, char** argv) {
  using namespace korvex;
  if (const int status = handle_arguments(argc, argv); status >= 0) return status;
  install_signal_handlers();
  std::unique_ptr<PrinterDevice> printer = make_file_printer(printer_path_from_environment());

  std::unique_ptr<Backend> backend;
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    backend = make_terminal_backend();
  } else {
    backend = make_standard_stream_backend();
  }

  int status = 0;
  try {
    status = run_program(*backend, *printer);
  } catch (const std::exception& failure) {
    // A fault of the program itself: give the terminal back before saying so.
    backend.reset();
    std::fprintf(stderr, "korvex: internal error: %s\n", failure.what());
    return 70;  // EX_SOFTWARE
  }
  backend.reset();  // gives the terminal back before anything goes to standard error
  if (status == 2) std::fputs("korvex: end of input\n", stderr);
  return status;
}
