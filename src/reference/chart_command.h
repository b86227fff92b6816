#pragma once
// `korvex wire-chart` and `korvex chart toroid|sphere|spark`: the reference
// charts as commands. A chart is no design: it takes no options of its own,
// refuses nothing, and prints its table as text, JSON or CSV with status 0.

#include "command/command.h"

namespace korvex {

const CommandEntry& wire_chart_command();
const CommandEntry& toroid_chart_command();
const CommandEntry& sphere_chart_command();
const CommandEntry& spark_chart_command();

}  // namespace korvex
