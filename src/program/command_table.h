#pragma once
// The commands of `korvex COMMAND [OPTIONS]`, beside the main menu: one table
// of every section's command, and the dispatch of a command line to them.

namespace korvex {

/// Runs the command line (at least one word after the program's name):
/// --help, --version, or a command of the table. Returns the exit status.
int run_command_line(int argc, char** argv);

}  // namespace korvex
