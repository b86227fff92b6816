/*
 * Holds a constant table of exit codes with their texts and lays the short meanings out as one
 * wrapped list. The layout takes two passes: the first cuts the meanings into words and attaches
 * codes and punctuation, the second fills lines greedily up to the width.
 */
#include "command/exit_status.h"

#include <algorithm>
#include <string>
#include <vector>

#include "command/command.h"

namespace korvex {
namespace {

// Rows are printed in the order they stand here; nothing sorts them. The texts are literals, so
// views of them stay valid for the whole run.
constexpr ExitStatus kStatuses[] = {
    {0, "success (an accepted design, a sweep run to its end, main-menu choice 12)",
     "main-menu choice 12, \"Exit to Operating Sys.\"; or `--help`, `--version`; a command whose design is accepted (a "
     "chart printed, a sweep run to its end)"},
    {1, "printer failure",
     "a printer failure (after its stop report; for a command's `--print`, the printer message on standard error)"},
    {2, "end of input at a question of the dialogue",
     "end of input at a question (or, in stream mode, standard output closed with nobody reading it); `korvex: end of "
     "input` on standard error"},
    {kUsageStatus, "usage",
     "a bad command-line argument: an unknown command or option, a missing option, a value the option does not take, a "
     "bad `--inputs` file; one line naming it on standard error, then `Try 'korvex --help'` (or `Try 'korvex COMMAND "
     "--help'`)"},
    {kDataStatus, "refused by a limit",
     "a command's design refused by a limit of its section; the section's own message on standard error, and in JSON "
     "and CSV the verdict"},
    {kNoInputStatus, "--inputs file unreadable",
     "a command's `--inputs` file cannot be read; the file and the system's reason on standard error"},
    {70, "internal error",
     "an internal error of the program; `korvex: internal error:` and its cause on standard error"},
    {kIoStatus, "write error",
     "a command's standard output cannot be written; `korvex: write error:` and the system's reason on standard error"},
    {129, "hangup (SIGHUP)", "SIGHUP: the terminal is restored and the program ends"},
    {130, "break (Ctrl-C or SIGINT; a sweep stops after a whole row)",
     "Ctrl-C (or SIGINT): `*Break*` and the stop prompt; a command's sweep stops after its last whole row"},
    {143, "terminated (SIGTERM)", "SIGTERM: the terminal is restored and the program ends"},
};

}  // namespace

std::span<const ExitStatus> exit_statuses() { return kStatuses; }

std::string exit_status_lines(std::size_t width) {
  // The words of every meaning, each number joined to the first word of its
  // meaning so that a line never ends between them.
  std::vector<std::string> words{"Exit status:"};
  const std::span<const ExitStatus> statuses = exit_statuses();
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    const std::string_view meaning = statuses[i].meaning;
    std::string word = std::to_string(statuses[i].status);
    for (std::size_t start = 0; start < meaning.size();) {
      // At the last word find() gives npos, which is cut to the size; start then lands one past
      // the end and the loop stops.
      const std::size_t blank = std::min(meaning.find(' ', start), meaning.size());
      const std::string_view piece = meaning.substr(start, blank - start);
      if (start == 0) {
        word += ' ';
        word += piece;
      } else {
        // A word is held back until another follows: status 1 with "printer failure" gives "1
        // printer" here, then holds "failure".
        words.push_back(std::move(word));
        word = std::string(piece);
      }
      start = blank + 1;
    }
    // The last word is still in hand, so the comma or closing full stop joins it without a blank.
    words.push_back(word + (i + 1 < statuses.size() ? "," : "."));
  }
  std::string text;
  std::string line;
  for (const std::string& word : words) {
    // The 1 counts the joining blank, so a line may fill the width exactly. A word longer than the
    // width gets a line to itself, with no empty line before it.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      text += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return text + line + '\n';
}

}  // namespace korvex
