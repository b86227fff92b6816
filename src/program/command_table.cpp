/*
 * Turns the words of a command line into one run of a section's command, or into help, version or
 * a refusal. One table of functions, each giving its command's entry, feeds the usage text, the
 * name lists and the dispatch, so a command added to the table appears in all of them. Dispatch
 * tries the program's own options first, then matches the leading words against each entry's name
 * and hands the remaining words to the entry that fits. When none fits, the entries sharing the
 * first word decide which message is given.
 */
#include "program/command_table.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capacitor/capacitor_command.h"
#include "command/command.h"
#include "command/command_output.h"
#include "command/command_streams.h"
#include "command/exit_status.h"
#include "command/nearest_name.h"
#include "frame/signals.h"
#include "gaps/matching_command.h"
#include "gaps/rotary_gap_command.h"
#include "gaps/series_gaps_command.h"
#include "mmc/mmc_command.h"
#include "primary/primary_command.h"
#include "program/coil_command.h"
#include "program/program_description.h"
#include "program/secondary_field_command.h"
#include "program/version.h"
#include "reference/chart_command.h"
#include "reference/inductance_command.h"
#include "reference/lc_resonance_command.h"
#include "reference/ohms_law_command.h"
#include "secondary/secondary_command.h"

namespace korvex {
namespace {

using CommandOf = const CommandEntry& (*)();

// Every section's command, in the order of the main menu.
constexpr CommandOf kCommands[] = {
    secondary_models_command,  matching_command,
    series_gaps_command,       capacitor_flat_command,
    capacitor_rolled_command,  mmc_command,
    primary_command,           break_rate_command,
    electrode_speed_command,   solenoid_inductance_command,
    spiral_inductance_command, ohms_law_voltage_command,
    ohms_law_current_command,  ohms_law_resistance_command,
    lc_resonance_command,      wire_chart_command,
    toroid_chart_command,      sphere_chart_command,
    spark_chart_command,       coil_command,
};

constexpr const char* kUsageHead =
    "Usage: korvex [COMMAND [OPTIONS]]\n"
    "Tesla coil resonant transformer design program.\n"
    "\n"
    "With no argument KORVEX starts at its main menu: full-screen when standard\n"
    "input and output are a terminal, otherwise in stream mode (one input line\n"
    "per question, the screen's rows on standard output).\n"
    "\n"
    "Commands (korvex COMMAND --help lists a command's options):\n";

constexpr const char* kUsageTail =
    "\n"
    "Every command prints the section's report; --json prints one JSON object,\n"
    "--csv a header and a row. A numeric option also takes a list a,b,c or a\n"
    "range FROM:TO:STEP, and the command then computes every combination.\n"
    "A number may carry a unit of its option's kind, any case: in, \", ft, mm,\n"
    "cm, m; pF, nF, uF, \u00b5F; Hz, kHz, MHz; mA, A; V, kV; W, kW, VA, kVA; nH, uH,\n"
    "mH, H; ohm, kohm; rpm (--length 500mm, --capacitance 10nF, --voltage 15kV).\n"
    "Hard copies go to $KORVEX_PRINTER, or to the file KORVEX.PRN.\n";

// Built from the table at each call: the fixed head, a wrapped row or more for each command, the
// fixed tail and then the exit statuses.
std::string usage_text() {
  std::string text = kUsageHead;
  // The name in a column of its own, the summary wrapped beside it at 80.
  constexpr std::size_t kSummaryColumn = 30;
  constexpr std::size_t kWidth = 80;
  for (const CommandOf command : kCommands) {
    const CommandEntry& entry = command();
    std::string line = "  " + std::string(entry.name);
    // One short of the summary's column, because the loop puts a blank before each piece.
    // Continuation lines start from the same padding.
    line.resize(kSummaryColumn - 1, ' ');
    std::string_view rest = entry.summary;
    while (!rest.empty()) {
      std::size_t take = rest.size();
      // The summary has 50 columns, 80 less 30. The search may land on index 50 itself, since the
      // blank found there is not printed, and the line then ends exactly at column 80.
      if (kSummaryColumn + take > kWidth) take = rest.rfind(' ', kWidth - kSummaryColumn);
      line += ' ';
      line += rest.substr(0, take);
      text += line + '\n';
      // The extra one drops the blank the line was broken at. The last piece has no such blank, so
      // the minimum keeps the removal within the text.
      rest.remove_prefix(std::min(rest.size(), take + 1));
      line.assign(kSummaryColumn - 1, ' ');
    }
  }
  text += kUsageTail;
  return text + exit_status_lines();
}

// Returns the usage status so that a caller can report and leave in one statement.
int refuse(CommandStreams& streams, const std::string& what) {
  streams.write_err("korvex: " + what + "\nTry 'korvex --help'\n");
  return kUsageStatus;
}

// The words of an entry's name that the command line starts with, or 0.
std::size_t matched_words(std::string_view name, const std::vector<std::string>& words) {
  std::size_t count = 0;
  while (!name.empty()) {
    const std::size_t blank = name.find(' ');
    const std::string_view word = name.substr(0, blank);
    // Whole words are compared, and a name longer than the command line does not match. With
    // "rotary-gap break-rate", the words rotary-gap, break-rate, --help give 2, while rotary-gap
    // alone gives 0.
    if (count >= words.size() || words[count] != word) return 0;
    ++count;
    name = blank == std::string_view::npos ? std::string_view() : name.substr(blank + 1);
  }
  return count;
}

// " (did you mean 'NAME'?)" for the known name within two edits of the one
// given, or nothing.
std::string did_you_mean(std::string_view given, std::span<const std::string_view> known) {
  const auto nearest = nearest_name(given, known);
  return nearest ? " (did you mean '" + std::string(*nearest) + "'?)" : std::string();
}

// The first words of the commands' names, each once.
std::vector<std::string_view> command_first_words() {
  std::vector<std::string_view> words;
  for (const CommandOf command : kCommands) {
    const std::string_view name = command().name;
    // A name without a blank is taken whole, as find then returns npos.
    const std::string_view first = name.substr(0, name.find(' '));
    // Names that share a first word, such as the two of rotary-gap, add it once; the table's order
    // is kept.
    if (std::find(words.begin(), words.end(), first) == words.end()) words.push_back(first);
  }
  return words;
}

}  // namespace

std::vector<std::string_view> command_names() {
  std::vector<std::string_view> names;
  for (const CommandOf command : kCommands) names.push_back(command().name);
  return names;
}

std::vector<const CommandEntry*> command_entries() {
  std::vector<const CommandEntry*> entries;
  // Keeps the address of the entry the function refers to, not of a copy.
  for (const CommandOf command : kCommands) entries.push_back(&command());
  return entries;
}

int run_command_line(int argc, char** argv) {
  // Drops the program's name. With no argument after it the list would be empty, which the
  // dispatch does not accept, so main comes here only when argc is above 1.
  const std::vector<std::string> words(argv + 1, argv + argc);
  // Before anything is written: a full file system or a file-size limit is
  // then a write error with its reason, as a signal is its status.
  install_signal_handlers();
  DescriptorStreams streams;
  return run_command_words(words, streams);
}

int run_command_words(const std::vector<std::string>& words, CommandStreams& streams) {
  // Needs at least one word: front() on an empty vector is undefined.
  const std::string& first = words.front();
  if (first == "--help" || first == "-h" || first == "--version" || first == "--describe") {
    // These options stand alone; a second word is refused before anything is printed.
    if (words.size() > 1) return refuse(streams, "unexpected argument '" + words[1] + "'");
    // --describe is left out of --help: what the build and the page read, not a user's option.
    if (first == "--describe") return streams.finish(write_standard_output(streams, program_description()));
    const std::string version = "korvex " + std::string(kVersion) + "\n";
    return streams.finish(write_standard_output(streams, first == "--version" ? version : usage_text()));
  }
  // An empty word has no first character to test; it goes on and ends as an unknown command.
  if (!first.empty() && first[0] == '-') {
    constexpr std::string_view kOptions[] = {"--help", "--version"};
    return refuse(streams, "unknown option '" + first + "'" + did_you_mean(first, kOptions));
  }

  std::vector<std::string> group;  // entries whose name starts with the first word
  for (const CommandOf command : kCommands) {
    const CommandEntry& entry = command();
    // Zero means no match. Otherwise the count is where the command's own arguments begin, so a
    // --help after a full name reaches the entry rather than the usage text here.
    if (const std::size_t used = matched_words(entry.name, words)) {
      return streams.finish(entry.run(std::span<const std::string>(words).subspan(used), streams));
    }
    // An entry whose whole name is the first word has already matched and returned above, so here
    // the name has a blank and more after it, and skipping one past the first word stays inside
    // the name.
    if (entry.name.substr(0, entry.name.find(' ')) == first) group.emplace_back(entry.name.substr(first.size() + 1));
  }
  if (group.empty())
    return refuse(streams, "unknown command '" + first + "'" + did_you_mean(first, command_first_words()));
  std::string choices;
  for (const std::string& name : group) choices += (choices.empty() ? "" : ", ") + name;
  // A group's first word with --help lists its calculations as normal output, not as a refusal.
  if (words.size() > 1 && (words[1] == "--help" || words[1] == "-h")) {
    return streams.finish(write_standard_output(
        streams, "Usage: korvex " + first + " CALCULATION [OPTIONS]\nCalculations: " + choices + "\n"));
  }
  if (words.size() > 1) {
    // These views point into the strings of group, which must stay unchanged while they are in
    // use.
    const std::vector<std::string_view> calculations(group.begin(), group.end());
    const std::string nearest = did_you_mean(words[1], calculations);
    // A near miss gets just the one suggestion; a word close to nothing falls through to the full
    // list of choices.
    if (!nearest.empty()) return refuse(streams, first + ": unknown calculation '" + words[1] + "'" + nearest);
  }
  // Reached with the first word of a group and either nothing after it or a word that resembles
  // none of its calculations.
  const std::string given = words.size() > 1 ? "unknown calculation '" + words[1] + "'" : "missing calculation";
  return refuse(streams, first + ": " + given + " (one of " + choices + ")");
}

}  // namespace korvex
