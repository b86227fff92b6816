#include "reference/lc_resonance_command.h"

#include <array>

#include "command/design_command.h"
#include "command/design_entry.h"
#include "reference/formula_reports.h"
#include "reference/lc_resonance_calc.h"

namespace korvex {
namespace {

// The calculator abandons on a 0; a command also refuses a negative value,
// whose product with a positive one has no square root.
constexpr std::array kOptions{
    OptionShape{.name = "capacitance", .unit = "UF", .help = "capacitance", .zero_refused = true},
    OptionShape{.name = "inductance", .unit = "UH", .help = "inductance", .zero_refused = true},
};

// The calculator refuses nothing but a numeric fault; its suggestions are the
// values that keep every step within single precision.
constexpr DesignSuggestions<LcCircuit> kSuggestions{.limits = {}};

// Made on first use, inside main: nothing that could throw runs before it.
const DesignCommand<LcCircuit>& lc_command() {
  static const DesignCommand<LcCircuit> command{
      .name = "lc-resonance",
      .summary = "resonant frequency of an inductance and a capacitance",
      .options = kOptions,
      .design =
          [](std::span<const float> v) {
            return design_lc_circuit({v[0], v[1]});
          },
      .fields = lc_circuit_fields(),
      .accepted = [](const LcCircuit& c) { return c.verdict == LcCircuitVerdict::Accepted; },
      .verdict_key = [](const LcCircuit& c) { return lc_circuit_verdict_key(c.verdict); },
      .message =
          [](const LcCircuit& c) {
            return c.verdict == LcCircuitVerdict::Fault ? VerdictMessage{fault_message(c.fault), {}}
                                                        : lc_circuit_message(c.verdict);
          },
      .write_report = write_lc_circuit_report,
      .print_sheet = nullptr,
      .suggestions = &kSuggestions,
  };
  return command;
}

}  // namespace

const CommandEntry& lc_resonance_command() { return design_command_entry<lc_command>(); }

}  // namespace korvex
