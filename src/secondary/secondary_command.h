#pragma once
// `korvex secondary`: the secondary coil design as a command.

#include "command/command.h"

namespace korvex {

const CommandEntry& secondary_command();

}  // namespace korvex
