#pragma once
// `korvex ohms-law voltage|current|resistance`: Ohm's law solved for one
// quantity from the other two, as commands.

#include "command/command.h"

namespace korvex {

const CommandEntry& ohms_law_voltage_command();
const CommandEntry& ohms_law_current_command();
const CommandEntry& ohms_law_resistance_command();

}  // namespace korvex
