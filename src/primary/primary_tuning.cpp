#include "primary/primary_tuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace korvex {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kMicrohenriesPerHenry = 1000000;
constexpr double kPercent = 100;
// Below a quarter of a single's resolution, a narrower bracket rounds to the
// same stored turns.
constexpr double kTurnsResolution = 0x1p-26;

// "margin", as the coil names it under its tuning step: "tuning margin".
constexpr DesignLimit kNarrowestMargin{"tuning-margin-out-of-range", "margin", LimitSide::AtLeast, 0, "%"};
constexpr DesignLimit kWidestMargin{"tuning-margin-out-of-range", "margin", LimitSide::AtMost, kWidestTuningMargin,
                                    "%"};
constexpr std::array kMarginLimits{kNarrowestMargin, kWidestMargin};

// The frequency in kHz at which `inductance` (uH) resonates with
// `capacitance` (uF): the needed inductance's formula turned round, with the
// same constant.
float resonant_frequency(float inductance, float capacitance) {
  Steps s;
  const float henries = s.store(double(inductance) / kMicrohenriesPerHenry);
  const float frequency = s.store(s.square_root(s.divide(1.0, double(henries) * kResonanceConstant * capacitance)));
  return s.faulted() ? kNotComputed : frequency;
}

// The antiderivative of sqrt(r^2 + b^2) / b over r: the arc length of the
// spiral r = a + b theta from its start, up to a constant.
double spiral_arc(double r, double b) { return (r * std::sqrt(r * r + b * b) + b * b * std::asinh(r / b)) / (2 * b); }

// True when the primary of `inputs` is accepted and its own search stops
// within 15 turns for the inductance `low_frequency` needs.
bool holds_range(const SpiralPrimaryInputs& inputs, float low_frequency) {
  if (design_spiral_primary(inputs).verdict != SpiralPrimaryVerdict::Accepted) return false;
  const float needed = needed_inductance(low_frequency, inputs.capacitance);
  return !std::isnan(needed) && find_spiral_turns(inputs.geometry, needed).verdict == SpiralPrimaryVerdict::Accepted;
}

// The least value k / 10^decimals above `current`, at most `bound`, for which
// `holds` is true, found on that grid: first by doubling from `current` to a
// value that holds, then by halving the grid interval, so that the value found
// holds and the one a step below it does not. NaN when none up to `bound`.
template <class Holds>
float least_holding(double current, double bound, int decimals, Holds holds) {
  const double scale = std::pow(10.0, decimals);
  const auto at = [&](long long k) { return static_cast<float>(double(k) / scale); };
  const long long top = static_cast<long long>(std::floor(bound * scale + 1e-9));
  long long failing = static_cast<long long>(std::floor(current * scale + 1e-9));
  long long passing = -1;
  for (int doublings = 1;; ++doublings) {
    // current * 2^doublings, exactly as repeated doubling gives it.
    const double value = std::ldexp(current, doublings);
    const long long k = std::min(top, static_cast<long long>(std::ceil(value * scale - 1e-9)));
    if (k > failing) {
      if (holds(at(k))) {
        passing = k;
        break;
      }
      failing = k;
    }
    if (k >= top) break;
  }
  if (passing < 0) return std::numeric_limits<float>::quiet_NaN();
  while (passing - failing > 1) {
    const long long middle = failing + (passing - failing) / 2;
    (holds(at(middle)) ? passing : failing) = middle;
  }
  return at(passing);
}

// Three significant digits for a capacitance in uF.
int capacitance_decimals(float capacitance) {
  return 2 - static_cast<int>(std::floor(std::log10(double(capacitance))));
}

constexpr double kLargestSuggestedCapacitance = 0.5;  // uF, the primary's own limit
constexpr double kWidestSpacing = 1;                  // inch, the primary's own limit
constexpr double kThickestSuggestedConductor = 1;     // inch: thicker is no longer tubing
constexpr int kLengthDecimals = 2;

}  // namespace

std::size_t suggest_for_range(const SpiralPrimaryInputs& inputs, float low_frequency,
                              std::span<TuningSuggestion, kMostTuningSuggestions> out) {
  std::size_t count = 0;
  const auto add = [&](std::string_view option, float value, int decimals, std::string_view reason) {
    if (!std::isnan(value)) out[count++] = {option, value, reason, decimals};
  };
  if (inputs.capacitance > 0) {
    const int decimals = capacitance_decimals(inputs.capacitance);
    add("capacitance",
        least_holding(inputs.capacitance, kLargestSuggestedCapacitance, decimals,
                      [&](float value) {
                        SpiralPrimaryInputs changed = inputs;
                        changed.capacitance = value;
                        return holds_range(changed, low_frequency);
                      }),
        decimals, "the least that holds the range in 15 turns");
  }
  if (inputs.geometry.turn_spacing > 0) {
    add("spacing",
        least_holding(inputs.geometry.turn_spacing, kWidestSpacing, kLengthDecimals,
                      [&](float value) {
                        SpiralPrimaryInputs changed = inputs;
                        changed.geometry.turn_spacing = value;
                        return holds_range(changed, low_frequency);
                      }),
        kLengthDecimals, "the narrowest that holds the range in 15 turns");
  }
  if (inputs.geometry.conductor_diameter > 0) {
    add("conductor-diameter",
        least_holding(inputs.geometry.conductor_diameter, kThickestSuggestedConductor, kLengthDecimals,
                      [&](float value) {
                        SpiralPrimaryInputs changed = inputs;
                        changed.geometry.conductor_diameter = value;
                        return holds_range(changed, low_frequency);
                      }),
        kLengthDecimals, "the thinnest that holds the range in 15 turns");
  }
  return count;
}

std::string_view tap_role_key(TapRole role) {
  switch (role) {
    case TapRole::Computed: return "computed";
    case TapRole::Measured: return "measured";
    case TapRole::Running: return "running";
    case TapRole::Low: return "low";
    case TapRole::High: return "high";
  }
  return "";
}

const PrimaryTap* PrimaryTuning::tap(TapRole role) const {
  for (const PrimaryTap& tap : tap_list()) {
    if (tap.role == role) return &tap;
  }
  return nullptr;
}

float tap_turns(const SpiralGeometry& geometry, float needed, float wound_turns) {
  double low = 1;
  double high = wound_turns;
  // The comparisons are written so that a value that is not a number (a
  // faulted step) is never taken for a bracket.
  if (!(high >= low) || !(spiral_inductance(geometry, low) <= needed) ||
      !(spiral_inductance(geometry, high) >= needed)) {
    return kNotComputed;
  }
  // The inductance rises with the turns: halve the bracket, keeping its upper
  // end at or above the needed inductance, until it is narrower than the
  // single the turns are stored in can tell apart.
  while (high - low > high * kTurnsResolution) {
    const double middle = (low + high) / 2;
    if (spiral_inductance(geometry, middle) >= needed) {
      high = middle;
    } else {
      low = middle;
    }
  }
  return static_cast<float>(high);
}

float tap_conductor_length(const SpiralGeometry& geometry, float turns) {
  const double start = double(geometry.inside_clearance) + double(geometry.secondary_diameter) / 2 +
                       double(geometry.conductor_diameter) / 2;
  const double climb = (double(geometry.conductor_diameter) + geometry.turn_spacing) / kTwoPi;
  if (!(climb > 0) || !(turns >= 1)) return kNotComputed;
  const double theta = kTwoPi * (double(turns) - 1);
  Steps s;
  const float length = s.store(spiral_arc(start + climb * theta, climb) - spiral_arc(start, climb));
  return s.faulted() ? kNotComputed : length;
}

PrimaryTuning tune_spiral_primary(const SpiralPrimary& primary, float margin, const TuningFrequencies& frequencies) {
  PrimaryTuning tuning;
  tuning.margin = margin;
  if (primary.verdict != SpiralPrimaryVerdict::Accepted) return tuning;
  if (!(kNarrowestMargin.holds(margin) && kWidestMargin.holds(margin))) {
    tuning.verdict = TuningVerdict::MarginOutOfRange;
    return tuning;
  }
  const SpiralGeometry& geometry = primary.inputs.geometry;
  const float capacitance = primary.inputs.capacitance;
  const float tuned = primary.inputs.frequency;
  tuning.tuned_frequency = tuned;

  Steps s;
  tuning.low_frequency = s.store(double(tuned) * (kPercent - margin) / kPercent);
  tuning.high_frequency = s.store(double(tuned) * (kPercent + margin) / kPercent);
  if (frequencies.running < tuning.low_frequency) tuning.low_frequency = frequencies.running;
  const float low_needed = needed_inductance(tuning.low_frequency, capacitance);
  if (s.faulted() || std::isnan(low_needed)) {
    tuning.verdict = TuningVerdict::Fault;
    tuning.fault = s.faulted() ? s.fault() : Fault::DivisionByZero;
    return tuning;
  }

  // The primary's own search for the low end: its tap then lies between the
  // last two turns, and every higher frequency's further in.
  const SpiralSearch search = find_spiral_turns(geometry, low_needed);
  switch (search.verdict) {
    case SpiralPrimaryVerdict::Accepted: tuning.wound = search.coil; break;
    case SpiralPrimaryVerdict::TooLittleInductanceAtFifteenTurns:
      // Not a refusal: the coil is wound with the most turns there are, and
      // the range ends where they resonate.
      tuning.wound = spiral_coil(geometry, kLastSpiralTurns);
      tuning.reaches_down_to = resonant_frequency(tuning.wound.inductance, capacitance);
      tuning.suggestion_count = suggest_for_range(primary.inputs, tuning.low_frequency, tuning.suggestions);
      break;
    case SpiralPrimaryVerdict::Fault:
      tuning.verdict = TuningVerdict::Fault;
      tuning.fault = search.fault;
      return tuning;
    default:
      // The low end needs at least what the accepted primary needs, so 3
      // turns never exceed it; the primary's own coil stands if they did.
      tuning.wound = primary.coil;
      break;
  }

  const auto add = [&](TapRole role, float frequency) {
    if (std::isnan(frequency)) return;
    PrimaryTap tap{.role = role, .frequency = frequency};
    tap.needed_inductance = needed_inductance(frequency, capacitance);
    tap.turns = tap_turns(geometry, tap.needed_inductance, tuning.wound.turns);
    if (!std::isnan(tap.turns)) tap.conductor_length = tap_conductor_length(geometry, tap.turns);
    tuning.taps[tuning.tap_count++] = tap;
  };
  add(TapRole::Computed, frequencies.computed);
  add(TapRole::Measured, frequencies.measured);
  add(TapRole::Running, frequencies.running);
  add(TapRole::Low, tuning.low_frequency);
  add(TapRole::High, tuning.high_frequency);
  tuning.verdict = TuningVerdict::Accepted;
  return tuning;
}

std::span<const DesignLimit> primary_tuning_limits() { return kMarginLimits; }

std::string_view tuning_verdict_key(TuningVerdict verdict) {
  switch (verdict) {
    case TuningVerdict::Accepted: return "accepted";
    case TuningVerdict::NotTuned: return "not-tuned";
    case TuningVerdict::MarginOutOfRange: return "tuning-margin-out-of-range";
    case TuningVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage tuning_message(TuningVerdict verdict) {
  if (verdict == TuningVerdict::MarginOutOfRange) return {"THE TUNING MARGIN SHOULD BE BETWEEN 0 AND 50 PERCENT.", {}};
  return {};
}

namespace {

template <TapRole Role>
float tap_turns_of(const PrimaryTuning& tuning) {
  const PrimaryTap* tap = tuning.tap(Role);
  return tap == nullptr ? kNotComputed : tap->turns;
}

template <TapRole Role>
float tap_length_of(const PrimaryTuning& tuning) {
  const PrimaryTap* tap = tuning.tap(Role);
  return tap == nullptr ? kNotComputed : tap->conductor_length;
}

}  // namespace

std::span<const ResultField<PrimaryTuning>> primary_tuning_fields() {
  using F = ResultField<PrimaryTuning>;
  static constexpr std::array kFields{
      F{"turns_to_wind", [](const PrimaryTuning& t) { return t.wound.turns; }},
      F{"low_frequency_khz", [](const PrimaryTuning& t) { return t.low_frequency; }},
      F{"high_frequency_khz", [](const PrimaryTuning& t) { return t.high_frequency; }},
      F{"reaches_down_to_khz", [](const PrimaryTuning& t) { return t.reaches_down_to; }},
      F{"computed_tap_turns", tap_turns_of<TapRole::Computed>},
      F{"computed_tap_conductor_length_in", tap_length_of<TapRole::Computed>},
      F{"measured_tap_turns", tap_turns_of<TapRole::Measured>},
      F{"measured_tap_conductor_length_in", tap_length_of<TapRole::Measured>},
      F{"running_tap_turns", tap_turns_of<TapRole::Running>},
      F{"running_tap_conductor_length_in", tap_length_of<TapRole::Running>},
      F{"low_tap_turns", tap_turns_of<TapRole::Low>},
      F{"low_tap_conductor_length_in", tap_length_of<TapRole::Low>},
      F{"high_tap_turns", tap_turns_of<TapRole::High>},
      F{"high_tap_conductor_length_in", tap_length_of<TapRole::High>},
  };
  return kFields;
}

}  // namespace korvex
