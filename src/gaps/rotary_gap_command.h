#pragma once
// `korvex rotary-gap break-rate` and `korvex rotary-gap electrode-speed`: the
// two calculations of the rotary gap menu as commands.

#include "command/command.h"

namespace korvex {

const CommandEntry& break_rate_command();
const CommandEntry& electrode_speed_command();

}  // namespace korvex
