#pragma once
// `korvex matching`: the transformer and capacitor matching as a command.

#include "command/command.h"

namespace korvex {

const CommandEntry& matching_command();

}  // namespace korvex
