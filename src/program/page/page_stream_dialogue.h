#pragma once
// The dialogue in stream mode over an input held in memory (the browser
// page's korvex.run with no words): as the program runs with its standard
// input and output in pipes, one input line per question and the screen's
// rows on standard output, the lines read echoed.

#include <string_view>

namespace korvex {

class CommandStreams;

/// Runs the program at its main menu over `input`, the screen's rows to
/// `streams`' standard output, until choice 12 or the end of the input;
/// hard copies go where the program's own sheets go ($KORVEX_PRINTER, else
/// KORVEX.PRN). Returns the exit status the program ends with, and says on
/// standard error what the program says there (the end of input, an
/// internal error).
int run_stream_dialogue(std::string_view input, CommandStreams& streams);

}  // namespace korvex
