/*
 * Declares the flat spiral primary as a command: its options, the calculation they feed, and the
 * ways its result is reported, printed, drawn and written as JSON. The option values reach the
 * calculation by position, and the resulting SpiralPrimary is what the other callbacks read. The
 * command entry wraps this declaration and chooses on each run between it and the tuned form,
 * depending on the arguments.
 */
#include "primary/primary_command.h"

#include <array>

#include "command/data_format.h"
#include "command/design_command.h"
#include "command/design_entry.h"
#include "primary/spiral_drawing.h"
#include "primary/spiral_primary_calc.h"
#include "primary/spiral_primary_report.h"
#include "primary/tuned_primary_command.h"

namespace korvex {
namespace {

// The order here is a contract with the design callback below, which reads the values as v[0] to
// v[5]. Moving or inserting an option without changing that callback would feed a number into the
// wrong input.
constexpr std::array kOptions{
    OptionShape{.name = "frequency",
                .unit = "KHZ",
                .help = "secondary's resonant frequency with its terminal",
                .zero_refused = true},
    OptionShape{.name = "capacitance", .unit = "UF", .help = "primary capacitor", .zero_refused = true},
    OptionShape{.name = "secondary-diameter", .unit = "IN", .help = "secondary coil diameter", .zero_refused = true},
    OptionShape{.name = "conductor-diameter", .unit = "IN", .help = "primary conductor diameter", .zero_refused = true},
    OptionShape{.name = "spacing", .unit = "IN", .help = "turn to turn spacing", .zero_refused = true},
    OptionShape{
        .name = "clearance", .unit = "IN", .help = "from the secondary to the inside turn", .zero_refused = true},
};

// The names match entries of kOptions; capacitance and clearance have no search words here.
constexpr std::array kSearches{
    OptionSearch{.name = "frequency", .lower = "lowest", .higher = "highest"},
    OptionSearch{.name = "secondary-diameter", .lower = "narrowest", .higher = "widest"},
    OptionSearch{.name = "conductor-diameter", .lower = "thinnest", .higher = "thickest"},
    OptionSearch{.name = "spacing", .lower = "narrowest", .higher = "widest"},
};

}  // namespace

// Appends one member with no comma before or after it, so the caller separates it from its
// neighbours. With no turn lines the result is an empty array.
void append_turn_lines(std::string& out, const SpiralPrimary& primary) {
  out += "\"turn_lines\":[";
  bool first = true;
  for (const SpiralTurnLine& line : primary.turn_lines()) {
    // The comma goes in front of each object but the first, so none trails before the closing
    // bracket.
    out += first ? "{\"turns\":" : ",{\"turns\":";
    first = false;
    append_json_number(out, static_cast<float>(line.turns));
    out += ",\"inductance_uh\":";
    append_json_number(out, line.inductance);
    out += '}';
  }
  out += ']';
}

// Made at its first use, not before main: building it could throw.
const DesignCommand<SpiralPrimary>& primary_design_command() {
  // Static because the command below keeps its address, and declared first so that it exists when
  // the command is built.
  static const DesignSuggestions<SpiralPrimary> suggestions{.limits = spiral_primary_limits(), .options = kSearches};
  static const DesignCommand<SpiralPrimary> command{
      .name = "primary",
      .summary = "flat spiral primary: its turns, diameters and tap point",
      .options = kOptions,
      .design =
          [](std::span<const float> v) {
            // The first two values are frequency and capacitance; the inner braces fill the
            // geometry with secondary diameter, conductor diameter, spacing and clearance.
            return design_spiral_primary({v[0], v[1], {v[2], v[3], v[4], v[5]}});
          },
      .fields = spiral_primary_fields(),
      .accepted = [](const SpiralPrimary& p) { return p.verdict == SpiralPrimaryVerdict::Accepted; },
      .verdict_key = [](const SpiralPrimary& p) { return spiral_primary_verdict_key(p.verdict); },
      .message =
          [](const SpiralPrimary& p) {
            // A fault's text depends on which fault stopped the calculation, so it comes from
            // p.fault; the other verdicts have a message of their own.
            return p.verdict == SpiralPrimaryVerdict::Fault ? VerdictMessage{fault_message(p.fault), {}}
                                                            : spiral_primary_message(p.verdict);
          },
      .write_report = write_spiral_primary_report,
      .print_sheet = print_spiral_primary_sheet,
      .append_json_results = append_turn_lines,
      .drawing = spiral_primary_drawing,
      .suggestions = &suggestions,
  };
  return command;
}

// --help shows the tuned command's options, which are the primary's and
// --tuning-range: the description is that form's.
const CommandEntry& primary_command() {
  static const CommandEntry entry{primary_design_command().name, primary_design_command().summary,
                                  [](std::span<const std::string> args, CommandStreams& streams) {
                                    return wants_tuning(args)
                                               ? run_design_command(tuned_primary_command(), args, streams)
                                               : run_design_command(primary_design_command(), args, streams);
                                  },
                                  [] { return CommandDescription{{design_form(tuned_primary_command())}}; }};
  return entry;
}

}  // namespace korvex
