#pragma once
// The transformer secondary voltages the gap designs are made for. The
// transformer matching and the series gap stack test the same range, each
// with its own words for a refusal. Pure; no I/O.

#include "rules/design_limits.h"

namespace korvex {

/// The neon and pole transformers the designs are made for, R.M.S. volts;
/// the matching and the series gaps refuse with the same keys.
inline constexpr DesignLimit kLeastSecondaryVolts{"voltage-too-low", "transformer voltage", LimitSide::AtLeast, 5000,
                                                  "V"};
inline constexpr DesignLimit kMostSecondaryVolts{"voltage-too-high", "transformer voltage", LimitSide::AtMost, 50000,
                                                 "V"};

/// Where an R.M.S. secondary voltage stands against 5000 to 50000 volts.
enum class TransformerVoltage {
  InRange,  ///< 5000 to 50000, both ends accepted
  TooLow,   ///< below 5000
  TooHigh,  ///< above 50000
};

TransformerVoltage check_transformer_voltage(float rms_volts);

}  // namespace korvex
