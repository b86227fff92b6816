#pragma once
// `korvex primary`: the flat spiral primary design as a command.

#include <string>

#include "command/command.h"
#include "command/design_command.h"
#include "primary/spiral_primary_calc.h"

namespace korvex {

const CommandEntry& primary_command();

/// The command's declaration, for a whole coil that prints this step as the
/// command does.
const DesignCommand<SpiralPrimary>& primary_design_command();

/// The lines of the turn search as a JSON member,
/// "turn_lines":[{"turns":3,"inductance_uh":3.5},...].
void append_turn_lines(std::string& out, const SpiralPrimary& primary);

}  // namespace korvex
