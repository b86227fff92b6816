/*
 * Divides the secondary voltage by 1800 to get the gap count, then judges the voltage with
 * check_transformer_voltage and maps the answer to this section's own verdicts. The functions
 * after it supply the limits, keys, messages and result fields that describe such a design.
 */
#include "gaps/series_gaps_calc.h"

#include <array>

#include "gaps/transformer_voltage.h"

namespace korvex {
namespace {

// The bounds are shared constants from transformer_voltage.h, not values of this section.
constexpr std::array kLimits{kLeastSecondaryVolts, kMostSecondaryVolts};

// Written into the formula at its decimal value (double), like the constants
// of the other formulas; 1800 is the same number as a single.
constexpr double kVoltsPerGap = 1800;

}  // namespace

SeriesGapStack design_series_gap_stack(const SeriesGapStackInputs& inputs) {
  SeriesGapStack stack;
  stack.inputs = inputs;
  Steps s;
  // The count stays fractional: 15000 volts gives 8.33, and rounding is left to the output mask.
  const float gap_count = s.store(double(inputs.secondary_volts) / kVoltsPerGap);
  if (s.faulted()) {
    stack.verdict = SeriesGapStackVerdict::Fault;
    stack.fault = s.fault();
    return stack;
  }
  stack.results.gap_count = gap_count;
  // The count is already stored, so 4000 volts is VoltageTooLow with a count of 2.22. InRange
  // changes nothing, because a new design starts as Accepted.
  switch (check_transformer_voltage(inputs.secondary_volts)) {
    case TransformerVoltage::TooLow: stack.verdict = SeriesGapStackVerdict::VoltageTooLow; break;
    case TransformerVoltage::TooHigh: stack.verdict = SeriesGapStackVerdict::VoltageTooHigh; break;
    case TransformerVoltage::InRange: break;
  }
  return stack;
}

std::span<const DesignLimit> series_gap_stack_limits() { return kLimits; }

std::string_view series_gap_stack_verdict_key(SeriesGapStackVerdict verdict) {
  switch (verdict) {
    case SeriesGapStackVerdict::Accepted: return "accepted";
    case SeriesGapStackVerdict::VoltageTooLow: return "voltage-too-low";
    case SeriesGapStackVerdict::VoltageTooHigh: return "voltage-too-high";
    case SeriesGapStackVerdict::Fault: return "numeric-fault";
  }
  return "";
}

// These texts name the voltage bounds literally and do not follow the shared constants.
VerdictMessage series_gap_stack_message(SeriesGapStackVerdict verdict) {
  switch (verdict) {
    case SeriesGapStackVerdict::Accepted:
    case SeriesGapStackVerdict::Fault: return {};
    case SeriesGapStackVerdict::VoltageTooLow: return {"MUST BE 5000 VOLTS OR GREATER", {}};
    case SeriesGapStackVerdict::VoltageTooHigh: return {"MUST BE LESS THAN 50000 VOLTS !!!", {}};
  }
  return {};
}

std::span<const ResultField<SeriesGapStack>> series_gap_stack_fields() {
  using F = ResultField<SeriesGapStack>;
  // Static, so the returned span stays valid.
  static constexpr std::array kFields{
      F{"gap_count", [](const SeriesGapStack& g) { return g.results.gap_count; }},
  };
  return kFields;
}

}  // namespace korvex
