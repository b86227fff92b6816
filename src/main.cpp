// KORVEX: Tesla coil resonant transformer design program.
// Full-screen when standard input and output are both terminals, stream mode
// otherwise (scripts, pipes, tests).

#include <unistd.h>

#include <cstdio>
#include <memory>

#include "frame/hard_copy.h"
#include "frame/program.h"
#include "frame/signals.h"
#include "frame/stream_backend.h"
#include "frame/terminal_backend.h"

int main() {
  using namespace korvex;
  install_signal_handlers();
  std::unique_ptr<PrinterDevice> printer = make_file_printer(printer_path_from_environment());

  FdLineSource input(STDIN_FILENO);
  FdByteSink output(STDOUT_FILENO);
  std::unique_ptr<Backend> backend;
  if (::isatty(STDIN_FILENO) && ::isatty(STDOUT_FILENO)) {
    backend = make_terminal_backend();
  } else {
    backend = std::make_unique<StreamBackend>(input, output);
  }

  const int status = run_program(*backend, *printer);
  backend.reset();  // gives the terminal back before anything goes to standard error
  if (status == 2) std::fputs("korvex: end of input\n", stderr);
  return status;
}
