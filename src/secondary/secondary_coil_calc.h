#pragma once
// The secondary coil as one design: from the winding length, diameter and
// wire gauge to the verdict and the electrical values of a close-wound
// single-layer winding. Every value is a single-precision working value,
// rounded once when its step stores it. Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"
#include "rules/wire_table.h"

namespace korvex {

struct SecondaryCoilInputs {
  float length = 0;    ///< inch, winding length
  float diameter = 0;  ///< inch, winding diameter
  float gauge = 0;     ///< enameled wire gauge
};

/// The values the report shows, in the order the calculation stores them.
/// A value the design did not reach is kNotComputed.
struct SecondaryCoilResults {
  float turns = kNotComputed;               ///< not rounded to whole turns
  float resonant_frequency = kNotComputed;  ///< kHz, winding without a terminal
  float wire_length = kNotComputed;         ///< foot
  float aspect_ratio = kNotComputed;        ///< winding length / winding diameter
  float inductance_mh = kNotComputed;       ///< millihenry
  float rf_resistance = kNotComputed;       ///< ohm, whole conductor at the resonant frequency
  float reactance = kNotComputed;           ///< ohm, inductive reactance at the resonant frequency
  float unloaded_q = kNotComputed;
  float self_capacitance_pf = kNotComputed;  ///< also the least terminal capacitance
  float loaded_q = kNotComputed;
  float lowered_frequency = kNotComputed;  ///< kHz, where a terminal should bring the coil down
};

/// Which limit refused the design, in the order the chain tests them.
enum class SecondaryCoilVerdict {
  Accepted,
  AspectRatioTooHigh,   ///< length above 4.5 diameters
  AspectRatioTooLow,    ///< length below 1.25 diameters
  GaugeOutOfRange,      ///< outside 10 to 30
  GaugeNotInTable,      ///< within 10 to 30 but no wire of the table
  TooManyTurns,         ///< more than 1000
  TooFewTurns,          ///< fewer than 350
  NotEnoughInductance,  ///< below 5 millihenry
  Fault,                ///< a step was not a finite single (SecondaryCoil::fault)
};

struct SecondaryCoil {
  SecondaryCoilInputs inputs;
  SecondaryCoilVerdict verdict = SecondaryCoilVerdict::Accepted;
  Fault fault = Fault::None;
  const Wire* wire = nullptr;  ///< the accepted gauge's wire
  SecondaryCoilResults results;
};

/// Length / diameter against 1.25 to 4.5, both ends accepted. The products of
/// the diameter with the limits are compared unrounded, so a length that
/// equals a product only after rounding to single is refused.
SecondaryCoilVerdict check_aspect_ratio(float length, float diameter);

/// GaugeOutOfRange outside 10 to 30 (0 included), GaugeNotInTable for an odd
/// or fractional gauge, otherwise Accepted.
SecondaryCoilVerdict check_wire_gauge(float gauge);

/// The whole chain in the dialogue's order: the aspect ratio, the gauge, the
/// turn count (350 to 1000, both accepted), the electrical values, and at
/// least 5 millihenry. A refused turn count leaves the turns computed, a low
/// inductance every value, so that a report shows what the dialogue shows.
SecondaryCoil design_secondary_coil(const SecondaryCoilInputs& inputs);

/// The limits the chain tests, in its order.
std::span<const DesignLimit> secondary_coil_limits();

/// "accepted", "aspect-ratio-too-high", ... for data output.
std::string_view secondary_coil_verdict_key(SecondaryCoilVerdict verdict);

/// The section's own words for a refusal (empty text for Accepted and Fault).
VerdictMessage secondary_coil_message(SecondaryCoilVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<SecondaryCoil>> secondary_coil_fields();

}  // namespace korvex
