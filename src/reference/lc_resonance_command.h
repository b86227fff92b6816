#pragma once
// `korvex lc-resonance`: the resonant frequency of an inductance and a
// capacitance as a command.

#include "command/command.h"

namespace korvex {

const CommandEntry& lc_resonance_command();

}  // namespace korvex
