#include "reference/inductance_command.h"

#include <array>

#include "command/design_command.h"
#include "command/design_entry.h"
#include "reference/coil_inductance_calc.h"
#include "reference/formula_reports.h"

namespace korvex {
namespace {

// The dialogue abandons either calculator on a 0 for any value; a command
// also refuses negative dimensions and turns, which the dialogue takes.
constexpr std::array kSolenoidOptions{
    OptionShape{.name = "diameter", .unit = "IN", .help = "coil diameter", .zero_refused = true},
    OptionShape{.name = "turns", .unit = "", .help = "number of turns", .zero_refused = true},
    OptionShape{.name = "length", .unit = "IN", .help = "winding length", .zero_refused = true},
};

constexpr std::array kSpiralOptions{
    OptionShape{.name = "radius",
                .unit = "IN",
                .help = "mean radius R, centre to the middle of the winding",
                .zero_refused = true},
    OptionShape{.name = "width", .unit = "IN", .help = "radial width W of the winding", .zero_refused = true},
    OptionShape{.name = "turns", .unit = "", .help = "number of turns", .zero_refused = true},
};

// The calculators refuse nothing but a numeric fault; its suggestions are
// the values that keep every step within single precision.
constexpr std::array kSearches{
    OptionSearch{.name = "diameter", .lower = "narrowest", .higher = "widest"},
    OptionSearch{.name = "turns", .lower = "fewest", .higher = "most"},
    OptionSearch{.name = "length", .lower = "shortest", .higher = "longest"},
    OptionSearch{.name = "width", .lower = "narrowest", .higher = "widest"},
};
constexpr DesignSuggestions<SolenoidCoil> kSolenoidSuggestions{.limits = {}, .options = kSearches};
constexpr DesignSuggestions<SpiralCoil> kSpiralSuggestions{.limits = {}, .options = kSearches};

// A solenoid longer than four diameters is warned about and still worked out:
// the warning is the design's message with status 0. A fault after it follows
// the warning, as on the screen.
VerdictMessage solenoid_message(const SolenoidCoil& c) {
  const std::string_view fault = c.verdict == SolenoidCoilVerdict::Fault ? fault_message(c.fault) : "";
  if (c.too_long) return {kSolenoidTooLongWarning, fault};
  return {fault, {}};
}

// Made on first use, inside main: nothing that could throw runs before it.
const DesignCommand<SolenoidCoil>& solenoid() {
  static const DesignCommand<SolenoidCoil> command{
      .name = "inductance solenoid",
      .summary = "single-layer solenoid inductance from its diameter, turns and length",
      .options = kSolenoidOptions,
      .design =
          [](std::span<const float> v) {
            return design_solenoid_coil({v[0], v[1], v[2]});
          },
      .fields = solenoid_coil_fields(),
      .accepted = [](const SolenoidCoil& c) { return c.verdict == SolenoidCoilVerdict::Accepted; },
      .verdict_key = [](const SolenoidCoil& c) { return solenoid_coil_verdict_key(c.verdict); },
      .message = solenoid_message,
      .write_report = write_solenoid_coil_report,
      .print_sheet = nullptr,
      .suggestions = &kSolenoidSuggestions,
  };
  return command;
}

const DesignCommand<SpiralCoil>& spiral() {
  static const DesignCommand<SpiralCoil> command{
      .name = "inductance spiral",
      .summary = "flat spiral coil inductance from its mean radius, width and turns",
      .options = kSpiralOptions,
      .design =
          [](std::span<const float> v) {
            return design_spiral_coil({v[0], v[1], v[2]});
          },
      .fields = spiral_coil_fields(),
      .accepted = [](const SpiralCoil& c) { return c.verdict == SpiralCoilVerdict::Accepted; },
      .verdict_key = [](const SpiralCoil& c) { return spiral_coil_verdict_key(c.verdict); },
      .message =
          [](const SpiralCoil& c) {
            return c.verdict == SpiralCoilVerdict::Fault ? VerdictMessage{fault_message(c.fault), {}}
                                                         : spiral_coil_message(c.verdict);
          },
      .write_report = write_spiral_coil_report,
      .print_sheet = nullptr,
      .suggestions = &kSpiralSuggestions,
  };
  return command;
}

}  // namespace

const CommandEntry& solenoid_inductance_command() { return design_command_entry<solenoid>(); }

const CommandEntry& spiral_inductance_command() { return design_command_entry<spiral>(); }

}  // namespace korvex
