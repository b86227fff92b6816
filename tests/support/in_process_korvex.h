#pragma once
// Runs a command line in this process, as the program runs it after its
// name, through in-memory streams: the status, standard output and standard
// error come back as run_korvex_command returns them, without a process
// started. What only a whole process shows (statuses of signals, pipes, a
// closed or full output, file-size limits, the terminal) stays with
// run_korvex_command.

#include <string>
#include <vector>

#include "support/korvex_process.h"

namespace korvex::testing {

/// Runs the command-line words `args` (at least one) with the working
/// directory `dir`, KORVEX_PRINTER unset and then the environment additions
/// `env` (blank-separated NAME=VALUE words), all three restored afterwards.
/// Files the command writes through its streams (a drawing and its pages)
/// are kept in `files` of the result, by the name they were written under,
/// and not written to the disk.
ProcessRun run_korvex_in_process(const std::vector<std::string>& args, const std::string& dir,
                                 const std::string& env = "");

}  // namespace korvex::testing
