#pragma once
// `korvex inductance solenoid` and `korvex inductance spiral`: the formula
// sub-menu's coil inductance calculators as commands.

#include "command/command.h"

namespace korvex {

const CommandEntry& solenoid_inductance_command();
const CommandEntry& spiral_inductance_command();

}  // namespace korvex
