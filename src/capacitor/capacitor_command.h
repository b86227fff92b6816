#pragma once
// `korvex capacitor flat` and `korvex capacitor rolled`: the two capacitor
// designs as commands.

#include "command/command.h"

namespace korvex {

const CommandEntry& capacitor_flat_command();
const CommandEntry& capacitor_rolled_command();

}  // namespace korvex
