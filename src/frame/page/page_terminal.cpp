// The browser build has no terminal: the program's own main() (which the
// page runs for korvex.run) always finds its standard input redirected, and
// should it ever ask for the full screen, it gets stream mode.

#include "frame/stream_backend.h"
#include "frame/terminal_backend.h"

namespace korvex {

std::unique_ptr<Backend> make_terminal_backend() { return make_standard_stream_backend(); }

}  // namespace korvex
