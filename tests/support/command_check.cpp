/*
 * Holds a command to the output of the interactive dialogue. The command runs inside this process
 * and the dialogue as a program of its own, both in one temporary directory; what the command
 * prints must then stand in the dialogue's output straight after the anchor. A separate helper
 * edits option and value pairs in an argument list.
 */
#include "support/command_check.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/in_process_korvex.h"

namespace korvex::testing {

void expect_command_matches_dialogue(const std::vector<std::string>& args, const std::string& input,
                                     const std::string& anchor, bool message_follows) {
  TemporaryDirectory dir;
  const ProcessRun command = run_korvex_in_process(args, dir.path());
  const ProcessRun dialogue = run_korvex(input, dir.path());
  std::string words;
  for (const std::string& arg : args) words += " " + arg;
  ASSERT_FALSE(command.hung || dialogue.hung) << words;
  // A command that printed nothing would match wherever the anchor stands, so it fails here first.
  ASSERT_FALSE(command.out.empty() && command.err.empty()) << words;
  std::string shown = dialogue.out;
  shown.erase(std::remove(shown.begin(), shown.end(), '\a'), shown.end());
  const std::size_t at = shown.find(anchor + command.out);
  ASSERT_NE(at, std::string::npos) << words << "\nthe command prints:\n"
                                   << command.out << "\nthe dialogue shows:\n"
                                   << shown;
  if (!message_follows) return;
  // The screen wraps a long message at 80 columns; standard error does not.
  const auto unwrapped = [](std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
    return text;
  };
  const std::string message = unwrapped(refusal_message(command.err));
  // With line ends gone on both sides, the dialogue's remainder is cut to the message's length;
  // what it shows later does not count.
  EXPECT_EQ(unwrapped(shown.substr(at + anchor.size() + command.out.size())).substr(0, message.size()), message)
      << words;
}

std::vector<std::string> with_options(std::vector<std::string> args, const std::vector<std::string>& changes) {
  // Pairs apply in order, each to the list as already changed, and only the first occurrence of an
  // option is touched.
  for (std::size_t i = 0; i + 1 < changes.size(); i += 2) {
    const auto at = static_cast<std::size_t>(std::find(args.begin(), args.end(), changes[i]) - args.begin());
    if (at == args.size()) {
      args.insert(args.end(), {changes[i], changes[i + 1]});
    } else if (changes[i + 1].empty()) {
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(at), args.begin() + static_cast<std::ptrdiff_t>(at + 2));
    } else if (at + 1 < args.size()) {
      args[at + 1] = changes[i + 1];
    }
  }
  return args;
}

}  // namespace korvex::testing
