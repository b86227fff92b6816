#pragma once
// Checks that a command and the dialogue agree: the command's report rows are
// the rows the dialogue shows for the same answers, at the place it shows them.

#include <string>
#include <vector>

#include "support/korvex_process.h"

namespace korvex::testing {

/// Runs the command `args` and the dialogue `input` (stream mode, beeps
/// removed). The dialogue must show, right after `anchor` (for example the
/// form feed of the screen the report starts on, or the echo of the last
/// answer), the command's standard output, and with `message_follows` its
/// standard error lines right after those rows (wrapped there at 80 columns).
void expect_command_matches_dialogue(const std::vector<std::string>& args, const std::string& input,
                                     const std::string& anchor, bool message_follows = true);

/// `args` with option changes applied: `changes` is pairs of an option and a
/// value; the option is given that value, left out for an empty value, or
/// added when absent.
std::vector<std::string> with_options(std::vector<std::string> args, const std::vector<std::string>& changes);

}  // namespace korvex::testing
