#include "reference/ohms_law_command.h"

#include <array>

#include "command/design_command.h"
#include "command/design_entry.h"
#include "reference/formula_reports.h"
#include "reference/ohms_law_calc.h"

namespace korvex {
namespace {

// Signed values are kept, as the calculator keeps them; 0 abandons it.
constexpr OptionShape kVoltage{
    .name = "voltage", .unit = "V", .help = "voltage", .zero_refused = true, .may_be_negative = true};
constexpr OptionShape kCurrent{
    .name = "current", .unit = "A", .help = "current", .zero_refused = true, .may_be_negative = true};
constexpr OptionShape kResistance{
    .name = "resistance", .unit = "OHM", .help = "resistance", .zero_refused = true, .may_be_negative = true};

// Each case's two questions, in the order the dialogue asks them.
constexpr std::array kVoltageOptions{kCurrent, kResistance};
constexpr std::array kCurrentOptions{kVoltage, kResistance};
constexpr std::array kResistanceOptions{kVoltage, kCurrent};

// Ohm's law refuses nothing but a numeric fault; its suggestions are the
// values that keep the result within single precision.
constexpr DesignSuggestions<OhmsLawCircuit> kSuggestions{.limits = {}};

VerdictMessage circuit_message(const OhmsLawCircuit& c) {
  return c.verdict == OhmsLawVerdict::Fault ? VerdictMessage{fault_message(c.fault), {}} : ohms_law_message(c.verdict);
}

// The three cases differ in their options, their design and their words only.
DesignCommand<OhmsLawCircuit> ohms_law_case(std::string_view name, std::string_view summary,
                                            std::span<const OptionShape> options,
                                            OhmsLawCircuit (*design)(std::span<const float>)) {
  return {
      .name = name,
      .summary = summary,
      .options = options,
      .design = design,
      .fields = ohms_law_fields(),
      .accepted = [](const OhmsLawCircuit& c) { return c.verdict == OhmsLawVerdict::Accepted; },
      .verdict_key = [](const OhmsLawCircuit& c) { return ohms_law_verdict_key(c.verdict); },
      .message = circuit_message,
      .write_report = write_ohms_law_report,
      .print_sheet = nullptr,
      .suggestions = &kSuggestions,
  };
}

// Each made on first use, inside main: nothing that could throw runs before it.
const DesignCommand<OhmsLawCircuit>& voltage_case() {
  static const DesignCommand<OhmsLawCircuit> command =
      ohms_law_case("ohms-law voltage", "Ohm's law: the voltage from the current and the resistance", kVoltageOptions,
                    [](std::span<const float> v) {
                      return solve_ohms_law({.unknown = OhmsLawUnknown::Voltage, .current = v[0], .resistance = v[1]});
                    });
  return command;
}

const DesignCommand<OhmsLawCircuit>& current_case() {
  static const DesignCommand<OhmsLawCircuit> command =
      ohms_law_case("ohms-law current", "Ohm's law: the current from the voltage and the resistance", kCurrentOptions,
                    [](std::span<const float> v) {
                      return solve_ohms_law({.unknown = OhmsLawUnknown::Current, .voltage = v[0], .resistance = v[1]});
                    });
  return command;
}

const DesignCommand<OhmsLawCircuit>& resistance_case() {
  static const DesignCommand<OhmsLawCircuit> command =
      ohms_law_case("ohms-law resistance", "Ohm's law: the resistance from the voltage and the current",
                    kResistanceOptions, [](std::span<const float> v) {
                      return solve_ohms_law({.unknown = OhmsLawUnknown::Resistance, .voltage = v[0], .current = v[1]});
                    });
  return command;
}

}  // namespace

const CommandEntry& ohms_law_voltage_command() { return design_command_entry<voltage_case>(); }

const CommandEntry& ohms_law_current_command() { return design_command_entry<current_case>(); }

const CommandEntry& ohms_law_resistance_command() { return design_command_entry<resistance_case>(); }

}  // namespace korvex
