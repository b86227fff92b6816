#pragma once
// What a section's design offers to data output: its result values by key,
// and the texts of its verdicts.

#include <string_view>

namespace korvex {

/// One result value of a design, as JSON and CSV name it.
template <class Design>
struct ResultField {
  std::string_view key;  ///< snake case ending in the unit: "resonant_frequency_khz"
  /// The working value; kNotComputed where the design's chain stopped before it.
  float (*value)(const Design&);
};

/// A refusal as the section words it: the message, and the advice that follows
/// it after the warning beep (empty when there is none).
struct VerdictMessage {
  std::string_view text;
  std::string_view advice;
};

}  // namespace korvex
