#pragma once
// The series gap stack as one design: from the transformer's secondary
// voltage to the number of small stationary gaps in series. The count is a
// single-precision working value, rounded once when it is stored. Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex {

/// The result line. Its field "##." shows the count rounded to a whole
/// number, and the "0" after it is plain text, so 8.33 gaps read " 8.0".
inline constexpr std::string_view kGapCountMask = "This series gap system should be built with ##.0 gaps";

struct SeriesGapStackInputs {
  float secondary_volts = 0;  ///< volt, R.M.S.
};

struct SeriesGapStackResults {
  float gap_count = kNotComputed;  ///< one gap per 1800 volts, not rounded
};

/// Which limit refused the design.
enum class SeriesGapStackVerdict {
  Accepted,
  VoltageTooLow,   ///< below 5000 volts
  VoltageTooHigh,  ///< above 50000 volts
  Fault,           ///< a step was not a finite single (SeriesGapStack::fault)
};

struct SeriesGapStack {
  SeriesGapStackInputs inputs;
  SeriesGapStackVerdict verdict = SeriesGapStackVerdict::Accepted;
  Fault fault = Fault::None;
  SeriesGapStackResults results;
};

/// The gap count, then the voltage against 5000 to 50000 volts (both ends
/// accepted). The count comes first, as the dialogue works it out before it
/// tests the voltage, so a refused voltage still has its count; only a
/// voltage that is not a finite number can fault.
SeriesGapStack design_series_gap_stack(const SeriesGapStackInputs& inputs);

/// The limits the design tests.
std::span<const DesignLimit> series_gap_stack_limits();

/// "accepted", "voltage-too-low", ... for data output.
std::string_view series_gap_stack_verdict_key(SeriesGapStackVerdict verdict);

/// The section's own words for a refusal (empty text for Accepted and Fault).
VerdictMessage series_gap_stack_message(SeriesGapStackVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<SeriesGapStack>> series_gap_stack_fields();

}  // namespace korvex
