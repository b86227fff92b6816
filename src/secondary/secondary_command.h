#pragma once
// `korvex secondary`: the secondary coil design as a command.

#include "command/command.h"
#include "command/design_command.h"
#include "secondary/secondary_coil_calc.h"

namespace korvex {

const CommandEntry& secondary_command();

/// The command's declaration, for a whole coil that prints this step as the
/// command does.
const DesignCommand<SecondaryCoil>& secondary_design_command();

}  // namespace korvex
