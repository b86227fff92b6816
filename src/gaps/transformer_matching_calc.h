#pragma once
// The transformer matching as one design: from a high-voltage transformer's
// secondary voltage, its kind and rating, and the spark gap, to the largest
// primary capacitor it can charge at the mains frequency and the voltage
// rating that capacitor needs. Every value is a single-precision working
// value, rounded once when its step stores it. Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex {

/// The line in which the capacitance is shown and printed.
inline constexpr std::string_view kCapacitanceMask = "The maximum primary capacitance you can use is #.#### u.f.d.";

enum class TransformerKind {
  Neon,  ///< shunted: rated by its maximum secondary current
  Pole,  ///< pole and potential, non-shunted: rated by its continuous V.A.
};

enum class SparkGapKind { Fixed, Rotary };

struct TransformerMatchInputs {
  float secondary_volts = 0;  ///< volt, R.M.S.
  TransformerKind kind = TransformerKind::Neon;
  /// Neon: the maximum secondary current in milliamperes; pole: the
  /// continuous V.A. rating (any sign).
  float rating = 0;
  SparkGapKind gap = SparkGapKind::Fixed;
  /// A rotary gap that breaks faster than 360 per second (ignored for a fixed gap).
  bool fast_break = false;
};

/// The values the report and the sheet show, in the order the calculation
/// stores them. A value the design did not reach is kNotComputed.
struct TransformerMatchResults {
  float peak_volts = kNotComputed;          ///< volt, the secondary's peak
  float short_period_watts = kNotComputed;  ///< pole transformers only
  float capacitance_uf = kNotComputed;      ///< microfarad, the largest usable
  float rating_volts_ac = kNotComputed;     ///< volt A.C., the capacitor's least sine-wave rating
};

/// Which limit refused the design, in the order the chain tests them.
enum class TransformerMatchVerdict {
  Accepted,
  VoltageTooLow,   ///< below 5000 volts
  VoltageTooHigh,  ///< above 50000 volts
  CurrentTooLow,   ///< a neon transformer below 15 milliamperes
  Fault,           ///< a step was not a finite single (TransformerMatch::fault)
};

struct TransformerMatch {
  TransformerMatchInputs inputs;
  TransformerMatchVerdict verdict = TransformerMatchVerdict::Accepted;
  Fault fault = Fault::None;
  TransformerMatchResults results;
};

/// The secondary voltage against 5000 to 50000 volts, both ends accepted.
TransformerMatchVerdict check_secondary_volts(float rms_volts);

/// A neon transformer's current against its least 15 milliamperes (accepted).
TransformerMatchVerdict check_neon_current(float milliamperes);

/// The whole chain in the dialogue's order: the voltage, the peak voltage,
/// the neon current or the pole transformer's short-period watts, then the
/// impedance, the capacitance (less for a fast rotary gap) and the voltage
/// rating. A rating that leaves single precision (an unbounded V.A. rating, or
/// one so small that the current rounds to zero) is a Fault; the watts of a
/// pole transformer stay computed when the fault comes after them, as the
/// dialogue shows them before the capacitor.
TransformerMatch design_transformer_match(const TransformerMatchInputs& inputs);

/// The limits the chain tests, in its order.
std::span<const DesignLimit> transformer_match_limits();

/// "accepted", "voltage-too-low", ... for data output.
std::string_view transformer_match_verdict_key(TransformerMatchVerdict verdict);

/// The section's own words for a refusal (empty text for Accepted and Fault).
VerdictMessage transformer_match_message(TransformerMatchVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<TransformerMatch>> transformer_match_fields();

}  // namespace korvex
