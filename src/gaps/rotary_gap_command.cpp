/*
 * Declares the two rotary gap calculations as commands. Each DesignCommand ties a list of options
 * to a design function, its result fields, its verdict words and its report writer. The small
 * templates read the verdict and fault that both design types carry, so one set serves both
 * commands. The command objects are local statics that point to their suggestions, and the public
 * functions wrap them as CommandEntry.
 */
#include "gaps/rotary_gap_command.h"

#include <array>

#include "command/design_command.h"
#include "command/design_entry.h"
#include "gaps/rotary_gap_calc.h"
#include "gaps/rotary_gap_report.h"

namespace korvex {
namespace {

// The section's two designs share their verdicts.
template <class Design>
bool accepted(const Design& d) {
  return d.verdict == RotaryGapVerdict::Accepted;
}

template <class Design>
std::string_view verdict_key(const Design& d) {
  return rotary_gap_verdict_key(d.verdict);
}

// A fault takes its words from the design's fault, because rotary_gap_message returns empty text
// for that verdict.
template <class Design>
VerdictMessage message(const Design& d) {
  return d.verdict == RotaryGapVerdict::Fault ? VerdictMessage{fault_message(d.fault), {}}
                                              : rotary_gap_message(d.verdict);
}

// Both commands get this whole table, though neither has all three options: break-rate has no
// diameter and electrode-speed has no electrodes.
constexpr std::array kSearches{
    OptionSearch{.name = "rpm", .lower = "slowest", .higher = "fastest"},
    OptionSearch{.name = "electrodes", .lower = "fewest", .higher = "most", .whole = true},
    OptionSearch{.name = "diameter", .lower = "narrowest", .higher = "widest"},
};

// The electrode count may be 0: the dialogue takes it, and its break rate is
// too low.
constexpr std::array kBreakRateOptions{
    OptionShape{.name = "rpm", .unit = "RPM", .help = "rotor speed", .zero_refused = true},
    OptionShape{.name = "electrodes", .unit = {}, .help = "number of rotating electrodes"},
};

// Made at its first use, not before main: building it could throw.
const DesignCommand<BreakRateDesign>& break_rate() {
  // Static as well, since the command below stores its address.
  static const DesignSuggestions<BreakRateDesign> suggestions{.limits = break_rate_limits(), .options = kSearches};
  static const DesignCommand<BreakRateDesign> command{
      .name = "rotary-gap break-rate",
      .summary = "breaks per second of a rotary gap from its rotor speed and electrodes",
      .options = kBreakRateOptions,
      .design =
          [](std::span<const float> v) {
            // The braces fill BreakRateInputs in member order, so v[0] must be the rotor speed and
            // v[1] the electrode count, as kBreakRateOptions lists them.
            return design_break_rate({v[0], v[1]});
          },
      .fields = break_rate_fields(),
      .accepted = accepted<BreakRateDesign>,
      .verdict_key = verdict_key<BreakRateDesign>,
      .message = message<BreakRateDesign>,
      .write_report = write_break_rate_report,
      .print_sheet = nullptr,
      .suggestions = &suggestions,
  };
  return command;
}

constexpr std::array kElectrodeSpeedOptions{
    OptionShape{.name = "diameter", .unit = "IN", .help = "rotor electrode pattern diameter", .zero_refused = true},
    OptionShape{.name = "rpm", .unit = "RPM", .help = "rotor speed", .zero_refused = true},
};

// Made at its first use, not before main: building it could throw.
const DesignCommand<ElectrodeSpeedDesign>& electrode_speed() {
  static const DesignSuggestions<ElectrodeSpeedDesign> suggestions{.limits = electrode_speed_limits(),
                                                                   .options = kSearches};
  static const DesignCommand<ElectrodeSpeedDesign> command{
      .name = "rotary-gap electrode-speed",
      .summary = "speed of a rotary gap's electrodes from their pattern diameter and rotor speed",
      .options = kElectrodeSpeedOptions,
      .design =
          [](std::span<const float> v) {
            // Here the diameter comes first. Swapped values would still compile and give nearly
            // the same speed, as the two are multiplied, but the 6000 rpm test would then look at
            // the diameter.
            return design_electrode_speed({v[0], v[1]});
          },
      .fields = electrode_speed_fields(),
      .accepted = accepted<ElectrodeSpeedDesign>,
      .verdict_key = verdict_key<ElectrodeSpeedDesign>,
      .message = message<ElectrodeSpeedDesign>,
      .write_report = write_electrode_speed_report,
      .print_sheet = nullptr,
      .suggestions = &suggestions,
  };
  return command;
}

}  // namespace

// The template receives the function, not the object it returns, so the command is not built until
// something calls that function.
const CommandEntry& break_rate_command() { return design_command_entry<break_rate>(); }

const CommandEntry& electrode_speed_command() { return design_command_entry<electrode_speed>(); }

}  // namespace korvex
