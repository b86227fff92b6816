#pragma once
// `korvex primary --tuning-range PCT`: the section's primary together with the
// primary to wind, with turns to tune it both ways. Without the option the
// command is the section's own (primary_command.h), byte for byte.

#include <span>
#include <string>

#include "command/design_command.h"
#include "primary/primary_tuning.h"
#include "primary/spiral_primary_calc.h"

namespace korvex {

/// The section's design and its tuning (NotTuned without a range).
struct TunedPrimary {
  SpiralPrimary primary;
  PrimaryTuning tuning;
};

/// The section's options and --tuning-range; the section's report, then
/// "== PRIMARY TUNING ==" and the tuning; JSON with "tuning" among the
/// results; CSV with the tuning's columns after the section's.
const DesignCommand<TunedPrimary>& tuned_primary_command();

/// True when `args` ask for the tuned command: --tuning-range, an --inputs
/// file that holds a tuned design, or --help (which then shows the option).
bool wants_tuning(std::span<const std::string> args);

}  // namespace korvex
