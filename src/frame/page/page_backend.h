#pragma once
// The console in a browser page (the WebAssembly build only): the page draws
// the screen model as text, sends the keys it is given to the same line
// editor as the terminal, sounds the warning tone and keeps the printer's
// file. The page's script provides the host functions (web/korvex.js); a
// wait for a key suspends the program until the page has one.

#include <memory>
#include <string_view>

#include "frame/console.h"
#include "frame/hard_copy.h"
#include "frame/line_editor.h"

namespace korvex {

/// The console backend of the page.
std::unique_ptr<Backend> make_page_backend();

/// The page's printer: lines go to the printer file the page keeps; while
/// the page's printer switch is off line, opening or writing fails as a
/// printer that is not ready ("Device timeout").
std::unique_ptr<PrinterDevice> make_page_printer();

/// The input line's key for a browser keystroke: `key` as the browser names
/// it (KeyboardEvent.key: "a", "Enter", "ArrowLeft", ...; the number pad
/// gives the same names), `ctrl` when Control was held. Ctrl-C and
/// Ctrl-Break are the break.
Key key_from_browser(std::string_view key, bool ctrl);

}  // namespace korvex
