#pragma once
// The commands of `korvex COMMAND [OPTIONS]`, beside the main menu: one table
// of every section's command, and the dispatch of a command line to them.

#include <string>
#include <string_view>
#include <vector>

#include "command/command.h"

namespace korvex {

class CommandStreams;

/// Runs the command line (at least one word after the program's name):
/// --help, --version, or a command of the table. Returns the exit status.
int run_command_line(int argc, char** argv);

/// Runs the command line `words` (at least one) through `streams`, as
/// run_command_line does once the program's signal handlers are in place:
/// the page and the tests run commands in-process this way.
int run_command_words(const std::vector<std::string>& words, CommandStreams& streams);

/// The names of the table's commands, in the order of the main menu, as
/// typed after `korvex` ("secondary", "rotary-gap break-rate").
std::vector<std::string_view> command_names();

/// The table's entries, in the order of the main menu.
std::vector<const CommandEntry*> command_entries();

}  // namespace korvex
