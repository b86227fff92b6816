#pragma once
// Full-screen mode: the 80 x 25 console drawn at the top-left of the terminal
// through ncurses (all but the never-written row 25 on a terminal of 24 rows),
// with the DOS colours, the editing keys of the input line and the terminal
// bell as the warning tone. The terminal is restored when the backend is
// destroyed, on every way out of the program, and a stop's report is then
// written on standard error.

#include <memory>

#include "frame/console.h"

namespace korvex {

/// Takes over the terminal on standard input and output; a terminal that
/// cannot show the console gets stream mode, with one line on standard error.
std::unique_ptr<Backend> make_terminal_backend();

}  // namespace korvex
