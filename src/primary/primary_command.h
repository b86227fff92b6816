#pragma once
// `korvex primary`: the flat spiral primary design as a command.

#include "command/command.h"

namespace korvex {

const CommandEntry& primary_command();

}  // namespace korvex
