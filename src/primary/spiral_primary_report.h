#pragma once
// The flat spiral primary's results screen and its printed sheet, written
// from a design. No questions and no console: the dialogue, the command and
// the printer all write through these.

#include <string_view>

#include "primary/spiral_primary_calc.h"
#include "rules/line_output.h"

namespace korvex {

/// The needed inductance and the frequency, below the capacitance line.
inline constexpr std::string_view kNeededInductanceMask = "you will need ###.# uh. to resonate at ### Khz.";
/// One line of the turn search: the turn count and its inductance.
inline constexpr std::string_view kTurnLineMask = "The inductance at turn ## is approximately ###.# uh.";

/// The results screen as far as the design got, from its first row: the
/// needed inductance, the turn lines, and for an accepted coil its diameters,
/// turns, spacing and tap point. Nothing for a design whose inputs were
/// refused, which never reaches the results screen.
void write_spiral_primary_report(LineOutput& out, const SpiralPrimary& primary);

/// The eleven lines of the printed sheet of an accepted design.
void print_spiral_primary_sheet(LineOutput& out, const SpiralPrimary& primary);

}  // namespace korvex
