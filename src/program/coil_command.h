#pragma once
// `korvex coil`: a whole coil from one command. The secondary sets the
// frequency, the transformer sets the capacitor, and the primary tunes the
// two together; the steps are the sections' own design functions, and what
// passes between them are their working values, never display text.

#include "command/command.h"

namespace korvex {

const CommandEntry& coil_command();

}  // namespace korvex
