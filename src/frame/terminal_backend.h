#pragma once
// Full-screen mode: the 80 x 25 console drawn at the top-left of the terminal
// through ncurses, with the DOS colours, the editing keys of the input line and
// the terminal bell as the warning tone. The terminal is restored when the
// backend is destroyed, on every way out of the program.

#include <memory>

#include "frame/console.h"

namespace korvex {

/// Takes over the terminal on standard input and output.
std::unique_ptr<Backend> make_terminal_backend();

}  // namespace korvex
