#include "gaps/transformer_matching_calc.h"

#include "rules/arithmetic.h"

namespace korvex {
namespace {

// Unlike the constants of the other formulas, which enter at their decimal
// value, these are held as single-precision values, as this calculation has
// always worked with them (1.414 is 1.41400003, 376.8 is 376.800018).
constexpr float kPeakFactor = 1.414f;
/// Short-period watts per continuous V.A. of a non-shunted transformer.
constexpr float kShortPeriodFactor = 3.25f;
constexpr float kMilliamperesPerAmpere = 1000.f;
/// 2 pi times 60 Hz, as the original rounded it.
constexpr float kAngularMainsFrequency = 376.8f;
constexpr float kMicrofaradsPerFarad = 1000000.f;
/// A gap breaking faster than 360 per second charges the capacitor less fully.
constexpr float kFastBreakFactor = 0.8f;
constexpr float kRatingFactor = 2.5f;

}  // namespace

MatchingResult transformer_supply(const MatchingInputs& inputs) {
  MatchingResult r{};
  r.peak_volts = store(double(inputs.secondary_volts) * kPeakFactor);
  if (inputs.kind == TransformerKind::Neon) {
    r.secondary_amperes = store(double(inputs.rating) / kMilliamperesPerAmpere);
  } else {
    r.short_period_watts = store(double(inputs.rating) * kShortPeriodFactor);
    r.secondary_amperes = store(divide(r.short_period_watts, r.peak_volts));
  }
  return r;
}

void size_capacitor(const MatchingInputs& inputs, MatchingResult& r) {
  // A V.A. rating so small that the current rounds to zero leaves no impedance.
  r.impedance_ohms = store(divide(r.peak_volts, r.secondary_amperes));
  const float farads = store(divide(1.0, double(r.impedance_ohms) * kAngularMainsFrequency));
  r.capacitance_microfarads = store(double(farads) * kMicrofaradsPerFarad);
  if (inputs.fast_rotary) {
    r.capacitance_microfarads = store(double(r.capacitance_microfarads) * kFastBreakFactor);
  }
  r.capacitor_rating_volts = store(double(inputs.secondary_volts) * kRatingFactor);
}

MatchingResult match_transformer(const MatchingInputs& inputs) {
  MatchingResult r = transformer_supply(inputs);
  size_capacitor(inputs, r);
  return r;
}

}  // namespace korvex
