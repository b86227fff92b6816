/*
 * Declares the series gap design as a command: one voltage option feeds design_series_gap_stack,
 * and the resulting design supplies the fields, verdict words, report and printed sheet.
 */
#include "gaps/series_gaps_command.h"

#include <array>

#include "command/design_command.h"
#include "command/design_entry.h"
#include "gaps/series_gaps_calc.h"
#include "gaps/series_gaps_report.h"

namespace korvex {
namespace {

// Zero is refused because in the dialogue it abandons the pass instead of being a voltage.
constexpr std::array kOptions{
    OptionShape{.name = "voltage", .unit = "V", .help = "transformer R.M.S. secondary voltage", .zero_refused = true},
};

// The name is the same as the option's above, so the two must be renamed together.
constexpr std::array kSearches{
    OptionSearch{.name = "voltage", .lower = "lowest", .higher = "highest"},
};

}  // namespace

// Made at its first use, not before main: building it could throw.
const DesignCommand<SeriesGapStack>& series_gaps_design_command() {
  // Static because the command keeps a pointer to it.
  static const DesignSuggestions<SeriesGapStack> suggestions{.limits = series_gap_stack_limits(), .options = kSearches};
  static const DesignCommand<SeriesGapStack> command{
      .name = "series-gaps",
      .summary = "number of series stationary gaps for a transformer secondary voltage",
      .options = kOptions,
      .design = [](std::span<const float> v) { return design_series_gap_stack({v[0]}); },
      .fields = series_gap_stack_fields(),
      .accepted = [](const SeriesGapStack& g) { return g.verdict == SeriesGapStackVerdict::Accepted; },
      .verdict_key = [](const SeriesGapStack& g) { return series_gap_stack_verdict_key(g.verdict); },
      .message =
          [](const SeriesGapStack& g) {
            // series_gap_stack_message has no words for a fault, so they come from the fault
            // itself.
            return g.verdict == SeriesGapStackVerdict::Fault ? VerdictMessage{fault_message(g.fault), {}}
                                                             : series_gap_stack_message(g.verdict);
          },
      .write_report = write_series_gap_report,
      .print_sheet = print_series_gap_sheet,
      .suggestions = &suggestions,
  };
  return command;
}

const CommandEntry& series_gaps_command() { return design_command_entry<series_gaps_design_command>(); }

}  // namespace korvex
