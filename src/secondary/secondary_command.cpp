/*
 * Declares the secondary coil design as a command by filling in a table of options, functions and
 * texts for the shared design command code. Option values arrive as a span of floats, become a
 * SecondaryCoil, and that coil is what the verdict, message, report, sheet and drawing functions
 * receive.
 */
#include "secondary/secondary_command.h"

#include <array>

#include "command/design_command.h"
#include "command/design_entry.h"
#include "secondary/secondary_coil_calc.h"
#include "secondary/secondary_coil_report.h"
#include "secondary/secondary_drawing.h"

namespace korvex {
namespace {

// The order is part of the contract: the design function below reads v[0] as length, v[1] as
// diameter and v[2] as gauge. Gauge does not set zero_refused; 0 simply matches no row of the wire
// table.
constexpr std::array kOptions{
    OptionShape{.name = "length", .unit = "IN", .help = "winding length", .zero_refused = true},
    OptionShape{.name = "diameter", .unit = "IN", .help = "winding diameter", .zero_refused = true},
    OptionShape{.name = "gauge", .unit = "GAUGE", .help = "enameled wire gauge"},
};

// The gauges of the wire table, ascending; a higher gauge is a finer wire.
// The lambda's "()" is written out: cppcheck 2.10 takes the "<" in its loop
// for the start of a template argument list without it, and stops there.
constexpr std::array<float, kWires.size()> kGauges = []() {
  std::array<float, kWires.size()> gauges{};
  for (std::size_t i = 0; i < kWires.size(); ++i) gauges[i] = kWires[i].gauge;
  return gauges;
}();

// The words follow the number, so for gauge the lower end is the thickest wire. Gauge also carries
// its list of values, because numbers between the rows match no wire.
constexpr std::array kSearches{
    OptionSearch{.name = "length", .lower = "shortest", .higher = "longest"},
    OptionSearch{.name = "diameter", .lower = "narrowest", .higher = "widest"},
    OptionSearch{.name = "gauge", .lower = "thickest", .higher = "finest", .values = kGauges},
};

}  // namespace

const DesignCommand<SecondaryCoil>& secondary_design_command() {
  // Static like the command below, which stores its address.
  static const DesignSuggestions<SecondaryCoil> suggestions{.limits = secondary_coil_limits(), .options = kSearches};
  static const DesignCommand<SecondaryCoil> command{
      .name = "secondary",
      .summary = "secondary coil design from its winding length, diameter and wire gauge",
      .options = kOptions,
      .design =
          [](std::span<const float> v) {
            return design_secondary_coil({v[0], v[1], v[2]});
          },
      .fields = secondary_coil_fields(),
      .accepted = [](const SecondaryCoil& c) { return c.verdict == SecondaryCoilVerdict::Accepted; },
      .verdict_key = [](const SecondaryCoil& c) { return secondary_coil_verdict_key(c.verdict); },
      .message =
          [](const SecondaryCoil& c) {
            // A numeric fault takes its text from the fault itself, with no advice; other verdicts
            // have their own message.
            return c.verdict == SecondaryCoilVerdict::Fault ? VerdictMessage{fault_message(c.fault), {}}
                                                            : secondary_coil_message(c.verdict);
          },
      .write_report = write_secondary_report,
      .print_sheet = print_secondary_sheet,
      .drawing = secondary_coil_drawing,
      .suggestions = &suggestions,
  };
  return command;
}

const CommandEntry& secondary_command() { return design_command_entry<secondary_design_command>(); }

}  // namespace korvex
