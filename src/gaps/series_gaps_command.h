#pragma once
// `korvex series-gaps`: the series stationary gap stack as a command.

#include "command/command.h"
#include "command/design_command.h"
#include "gaps/series_gaps_calc.h"

namespace korvex {

const CommandEntry& series_gaps_command();

/// The command's declaration, for a whole coil that prints this step as the
/// command does.
const DesignCommand<SeriesGapStack>& series_gaps_design_command();

}  // namespace korvex
