#include "command/exit_status.h"

#include <algorithm>
#include <string>
#include <vector>

#include "command/command.h"

namespace korvex {
namespace {

constexpr ExitStatus kStatuses[] = {
    {0, "success (an accepted design, a sweep run to its end, main-menu choice 12)"},
    {1, "printer failure"},
    {2, "end of input at a question of the dialogue"},
    {kUsageStatus, "usage"},
    {kDataStatus, "refused by a limit"},
    {kNoInputStatus, "--inputs file unreadable"},
    {70, "internal error"},
    {kIoStatus, "write error"},
    {129, "hangup (SIGHUP)"},
    {130, "break (Ctrl-C or SIGINT; a sweep stops after a whole row)"},
    {143, "terminated (SIGTERM)"},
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
      const std::size_t blank = std::min(meaning.find(' ', start), meaning.size());
      const std::string_view piece = meaning.substr(start, blank - start);
      if (start == 0) {
        word += ' ';
        word += piece;
      } else {
        words.push_back(std::move(word));
        word = std::string(piece);
      }
      start = blank + 1;
    }
    words.push_back(word + (i + 1 < statuses.size() ? "," : "."));
  }
  std::string text;
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      text += line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return text + line + '\n';
}

}  // namespace korvex
