// The dialogue's entry point in the browser page (the WebAssembly build
// only): the whole program at its main menu on the page's console and
// printer, until choice 12 or a stop. It suspends at every wait for a key
// (Asyncify), so it is linked into a module of its own; the command line's
// module (page_commands.cpp) is spared Asyncify's cost.

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "frame/page/page_backend.h"
#include "program/program.h"

extern "C" EMSCRIPTEN_KEEPALIVE int korvex_dialogue() {
  using namespace korvex;
  const std::unique_ptr<PrinterDevice> printer = make_page_printer();
  const std::unique_ptr<Backend> backend = make_page_backend();
  try {
    return run_program(*backend, *printer);
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "korvex: internal error: %s\n", failure.what());
    return 70;  // EX_SOFTWARE, as main() says it
  }
}
