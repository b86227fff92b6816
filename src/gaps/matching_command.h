#pragma once
// `korvex matching`: the transformer and capacitor matching as a command.

#include "command/command.h"
#include "command/design_command.h"
#include "gaps/transformer_matching_calc.h"

namespace korvex {

const CommandEntry& matching_command();

/// The command's declaration, for a whole coil that prints this step as the
/// command does.
const DesignCommand<TransformerMatch>& matching_design_command();

}  // namespace korvex
