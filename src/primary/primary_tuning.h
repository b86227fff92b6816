#pragma once
// The primary to wind with turns to tune: a flat spiral that holds a tap for
// every frequency of a tuning range around the frequency the primary is tuned
// to, so that a builder can move the tap both ways once the coil runs. The
// turns come from the primary's own search at the low end of the range; each
// tap is the fractional turn where Wheeler's formula, at that fractional
// number of turns, gives the inductance the frequency needs. Pure; no I/O,
// and nothing allocated.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "primary/spiral_primary_calc.h"
#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex {

/// The default half-width of the tuning range, in percent.
inline constexpr float kDefaultTuningMargin = 10;
/// The widest margin taken: beyond it the range's high end would need less
/// than the first turn of small spirals, and the low end four times the
/// inductance.
inline constexpr double kWidestTuningMargin = 50;

/// The frequency a tap is set for.
enum class TapRole {
  Computed,  ///< the secondary's computed frequency with its terminal (the quiet coil)
  Measured,  ///< the frequency measured with the terminal on
  Running,   ///< the running coil's, lowered by its streamers
  Low,       ///< the low end of the tuning range
  High,      ///< the high end of the tuning range
};

/// "computed", "measured", "running", "low", "high".
std::string_view tap_role_key(TapRole role);

/// Where the clip goes for one frequency.
struct PrimaryTap {
  TapRole role = TapRole::Computed;
  float frequency = kNotComputed;          ///< kHz
  float needed_inductance = kNotComputed;  ///< uH at that frequency
  /// The fractional turn from the inside end (turn 1) whose spiral has the
  /// needed inductance; kNotComputed when the wound coil cannot reach it.
  float turns = kNotComputed;
  /// The conductor from the inside end to the tap, in inches, along the
  /// spiral's centre line as the drawing draws it; kNotComputed with `turns`.
  float conductor_length = kNotComputed;
};

/// The frequencies a coil tunes for; kNotComputed for one it does not have.
struct TuningFrequencies {
  float computed = kNotComputed;  ///< kHz
  float measured = kNotComputed;  ///< kHz; the primary is tuned to it when given
  float running = kNotComputed;   ///< kHz; lowers the range's low end to it
};

/// One input changed, the others held, that lets 15 turns hold the whole
/// range: the least value that does, to the digits shown.
struct TuningSuggestion {
  std::string_view option;  ///< the option's name: "capacitance", "spacing", "conductor-diameter"
  float value = kNotComputed;
  std::string_view reason;  ///< "the least that holds the range in 15 turns", ...
  int decimals = 0;         ///< the digits after the point the value is found to
};

/// The most suggestions a tuning gives: one per input that can hold the range.
inline constexpr std::size_t kMostTuningSuggestions = 3;

enum class TuningVerdict {
  Accepted,
  NotTuned,          ///< the primary was refused, so there is nothing to tune
  MarginOutOfRange,  ///< a margin below 0 or above 50 percent
  Fault,             ///< a step was not a finite single (see fault)
};

/// The most taps a tuning has: one per TapRole.
inline constexpr std::size_t kMostTaps = 5;

struct PrimaryTuning {
  TuningVerdict verdict = TuningVerdict::NotTuned;
  Fault fault = Fault::None;
  float margin = kNotComputed;           ///< percent
  float tuned_frequency = kNotComputed;  ///< kHz: the frequency the primary is tuned to
  float low_frequency = kNotComputed;    ///< kHz
  float high_frequency = kNotComputed;   ///< kHz
  /// The spiral to wind: as many turns as the search needs for the range's
  /// low end, at most 15, with its inductance and diameters.
  PrimaryCoil wound;
  /// kHz, when 15 turns cannot hold the whole range: the frequency the 15
  /// turns resonate at with the primary capacitor. kNotComputed otherwise.
  float reaches_down_to = kNotComputed;
  std::array<PrimaryTap, kMostTaps> taps{};
  std::size_t tap_count = 0;
  /// When 15 turns cannot hold the range: the capacitance, the spacing and
  /// the conductor diameter that would, each on its own.
  std::array<TuningSuggestion, kMostTuningSuggestions> suggestions{};
  std::size_t suggestion_count = 0;

  std::span<const TuningSuggestion> suggestion_list() const { return {suggestions.data(), suggestion_count}; }

  /// The taps in order: computed, measured, running (those the coil has),
  /// then the range's low and high ends.
  std::span<const PrimaryTap> tap_list() const { return {taps.data(), tap_count}; }
  /// The tap for `role`, or nullptr.
  const PrimaryTap* tap(TapRole role) const;
};

/// The fractional turn count, from 1 to `wound_turns`, at which the spiral's
/// inductance by spiral_inductance() reaches `needed` (uH), found by halving
/// the interval until it is finer than the stored single can show. kNotComputed when
/// even `wound_turns` stay below it or one turn already exceeds it.
float tap_turns(const SpiralGeometry& geometry, float needed, float wound_turns);

/// The length in inches of the spiral's centre line from the inside end to
/// the fractional turn `turns`: an Archimedean spiral that starts half a
/// conductor outside the i.d. and climbs one conductor diameter plus one
/// spacing per revolution, turn 1 at the inside end (the spiral drawing's).
/// kNotComputed when the spiral has no climb or a step faults.
float tap_conductor_length(const SpiralGeometry& geometry, float turns);

/// The tuning of an accepted `primary`, whose frequency is the one it is tuned
/// to, over `margin` percent either way, with the taps for `frequencies`.
/// NotTuned for a primary that was not accepted.
PrimaryTuning tune_spiral_primary(const SpiralPrimary& primary, float margin, const TuningFrequencies& frequencies);

/// The suggestions for a primary whose 15 turns do not reach `low_frequency`
/// (kHz): for the capacitance (3 significant digits, up to 0.5 uF), the turn
/// spacing (0.01 in, up to 1 in) and the conductor diameter (0.01 in, up to
/// 1 in), the least value with which the primary is still accepted and the
/// search for the low end stops within 15 turns; the value one step below
/// it does not. None for an input that no value within its bounds mends.
std::size_t suggest_for_range(const SpiralPrimaryInputs& inputs, float low_frequency,
                              std::span<TuningSuggestion, kMostTuningSuggestions> out);

/// The margin's limits as the tuning tests them: 0 to 50 percent, the
/// quantity named "margin".
std::span<const DesignLimit> primary_tuning_limits();

/// "accepted", "not-tuned", "tuning-margin-out-of-range", "numeric-fault".
std::string_view tuning_verdict_key(TuningVerdict verdict);

/// The words for a refused margin (empty text otherwise).
VerdictMessage tuning_message(TuningVerdict verdict);

/// The tuning's values for CSV: the turns to wind, the range, how far down it
/// reaches, and the turns and conductor length of every role's tap (null
/// where the tuning has none).
std::span<const ResultField<PrimaryTuning>> primary_tuning_fields();

}  // namespace korvex
