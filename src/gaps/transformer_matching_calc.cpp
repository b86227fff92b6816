#include "gaps/transformer_matching_calc.h"

#include <array>

#include "gaps/transformer_voltage.h"

namespace korvex {
namespace {

/// The least current of a neon transformer for Tesla coil work, milliamperes.
constexpr DesignLimit kLeastNeonMilliamperes{"current-too-low", "neon current", LimitSide::AtLeast, 15, "mA"};
constexpr std::array kLimits{kLeastSecondaryVolts, kMostSecondaryVolts, kLeastNeonMilliamperes};

// Unlike the constants of the other formulas, which enter at their decimal
// value, these are held as single-precision values: the capacitances this
// calculation has always shown were worked with them (1.414 is 1.41400003,
// 376.8 is 376.800018).
constexpr float kPeakFactor = 1.414f;
/// Short-period watts per continuous V.A. of a non-shunted transformer.
constexpr float kShortPeriodFactor = 3.25f;
constexpr float kMilliamperesPerAmpere = 1000.f;
/// 2 pi times 60 Hz, with pi taken as 3.14.
constexpr float kAngularMainsFrequency = 376.8f;
constexpr float kMicrofaradsPerFarad = 1000000.f;
/// A gap breaking faster than 360 per second charges the capacitor less fully.
constexpr float kFastBreakFactor = 0.8f;
constexpr float kRatingFactor = 2.5f;

TransformerMatch with_fault(TransformerMatch match, const Steps& s) {
  match.verdict = TransformerMatchVerdict::Fault;
  match.fault = s.fault();
  return match;
}

}  // namespace

TransformerMatchVerdict check_secondary_volts(float rms_volts) {
  switch (check_transformer_voltage(rms_volts)) {
    case TransformerVoltage::TooLow: return TransformerMatchVerdict::VoltageTooLow;
    case TransformerVoltage::TooHigh: return TransformerMatchVerdict::VoltageTooHigh;
    case TransformerVoltage::InRange: break;
  }
  return TransformerMatchVerdict::Accepted;
}

TransformerMatchVerdict check_neon_current(float milliamperes) {
  if (milliamperes < kLeastNeonMilliamperes.bound) return TransformerMatchVerdict::CurrentTooLow;
  return TransformerMatchVerdict::Accepted;
}

TransformerMatch design_transformer_match(const TransformerMatchInputs& inputs) {
  TransformerMatch match;
  match.inputs = inputs;
  match.verdict = check_secondary_volts(inputs.secondary_volts);
  if (match.verdict != TransformerMatchVerdict::Accepted) return match;

  Steps s;
  TransformerMatchResults& r = match.results;
  // Within the accepted voltages the peak voltage is finite and positive.
  r.peak_volts = s.store(double(inputs.secondary_volts) * kPeakFactor);
  float secondary_amperes = 0;
  if (inputs.kind == TransformerKind::Neon) {
    match.verdict = check_neon_current(inputs.rating);
    if (match.verdict != TransformerMatchVerdict::Accepted) return match;
    secondary_amperes = s.store(double(inputs.rating) / kMilliamperesPerAmpere);
  } else {
    const float watts = s.store(double(inputs.rating) * kShortPeriodFactor);
    if (s.faulted()) return with_fault(match, s);
    r.short_period_watts = watts;
    secondary_amperes = s.store(s.divide(watts, r.peak_volts));
  }

  // A V.A. rating so small that the current rounds to zero leaves no impedance.
  const float impedance_ohms = s.store(s.divide(r.peak_volts, secondary_amperes));
  const float farads = s.store(s.divide(1.0, double(impedance_ohms) * kAngularMainsFrequency));
  float capacitance = s.store(double(farads) * kMicrofaradsPerFarad);
  if (inputs.gap == SparkGapKind::Rotary && inputs.fast_break) {
    capacitance = s.store(double(capacitance) * kFastBreakFactor);
  }
  if (s.faulted()) return with_fault(match, s);
  r.capacitance_uf = capacitance;
  r.rating_volts_ac = s.store(double(inputs.secondary_volts) * kRatingFactor);
  return match;
}

std::span<const DesignLimit> transformer_match_limits() { return kLimits; }

std::string_view transformer_match_verdict_key(TransformerMatchVerdict verdict) {
  switch (verdict) {
    case TransformerMatchVerdict::Accepted: return "accepted";
    case TransformerMatchVerdict::VoltageTooLow: return "voltage-too-low";
    case TransformerMatchVerdict::VoltageTooHigh: return "voltage-too-high";
    case TransformerMatchVerdict::CurrentTooLow: return "current-too-low";
    case TransformerMatchVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage transformer_match_message(TransformerMatchVerdict verdict) {
  switch (verdict) {
    case TransformerMatchVerdict::Accepted:
    case TransformerMatchVerdict::Fault: return {};
    case TransformerMatchVerdict::VoltageTooLow: return {"VOLTAGE MUST BE 5000 OR GREATER", {}};
    case TransformerMatchVerdict::VoltageTooHigh: return {"MUST BE LESS THAN 50000 VOLTS !!!", {}};
    case TransformerMatchVerdict::CurrentTooLow:
      return {"NOT ENOUGH CURRENT FOR TESLA COIL WORK, THIS PROGRAM REQUIRES AT LEAST 15 MA.", {}};
  }
  return {};
}

std::span<const ResultField<TransformerMatch>> transformer_match_fields() {
  using F = ResultField<TransformerMatch>;
  static constexpr std::array kFields{
      F{"peak_volts", [](const TransformerMatch& m) { return m.results.peak_volts; }},
      F{"short_period_watts", [](const TransformerMatch& m) { return m.results.short_period_watts; }},
      F{"capacitance_uf", [](const TransformerMatch& m) { return m.results.capacitance_uf; }},
      F{"rating_volts_ac", [](const TransformerMatch& m) { return m.results.rating_volts_ac; }},
  };
  return kFields;
}

}  // namespace korvex
