#pragma once
// `korvex series-gaps`: the series stationary gap stack as a command.

#include "command/command.h"

namespace korvex {

const CommandEntry& series_gaps_command();

}  // namespace korvex
