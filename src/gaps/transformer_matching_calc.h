#pragma once
// The largest primary capacitor a high-voltage transformer can charge at the
// mains frequency, and the voltage rating that capacitor needs. Pure
// arithmetic on single-precision working values; no I/O.

namespace korvex {

/// Limits of the transformer secondary R.M.S. voltage, both accepted.
inline constexpr float kLeastSecondaryVolts = 5000.f;
inline constexpr float kMostSecondaryVolts = 50000.f;
/// The least neon transformer current, in milliamperes (accepted).
inline constexpr float kLeastNeonMilliamperes = 15.f;

enum class TransformerKind {
  Neon,  ///< shunted: rated by its maximum secondary current
  Pole,  ///< pole and potential, non-shunted: rated by its continuous V.A.
};

struct MatchingInputs {
  float secondary_volts;  ///< R.M.S., already within the limits above
  TransformerKind kind;
  /// Neon: the maximum secondary current in milliamperes; pole: the V.A. rating.
  float rating;
  /// A rotary gap that breaks faster than 360 per second.
  bool fast_rotary;
};

struct MatchingResult {
  float peak_volts;
  /// Pole transformers only: the watts available for short periods (0 for neon).
  float short_period_watts;
  float secondary_amperes;
  float impedance_ohms;
  float capacitance_microfarads;
  /// The least sine-wave voltage rating of the capacitor, volts A.C.
  float capacitor_rating_volts;
};

/// The supply side: peak volts, the short-period watts of a pole transformer
/// and the secondary current. The pole path shows its watts before the
/// capacitor is sized, so the two stages are apart.
MatchingResult transformer_supply(const MatchingInputs& inputs);

/// The capacitor side: impedance, capacitance (with the fast-rotary factor)
/// and the voltage rating, filled into `result`.
void size_capacitor(const MatchingInputs& inputs, MatchingResult& result);

/// Both stages: every stored step in the order the dialogue computes them.
/// Throws NumericFault when a step leaves single precision (an unbounded V.A.
/// rating, or one so small that the current rounds to zero).
MatchingResult match_transformer(const MatchingInputs& inputs);

}  // namespace korvex
