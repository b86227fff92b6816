// KORVEX: Tesla coil resonant transformer design program.
// With a command line, a command: `korvex secondary --length 20 ...`. Without
// one, the dialogue: full-screen when standard input and output are both
// terminals, stream mode otherwise (scripts, pipes, tests).

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "frame/hard_copy.h"
#include "frame/signals.h"
#include "frame/stream_backend.h"
#include "frame/terminal_backend.h"
#include "program/command_table.h"
#include "program/program.h"

int main(int argc, char** argv) {
  using namespace korvex;
  if (argc > 1) return run_command_line(argc, argv);
  install_signal_handlers();
  std::unique_ptr<PrinterDevice> printer = make_printer(printer_path_from_environment());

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
