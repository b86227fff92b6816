#pragma once
// The secondary coil's report and its printed sheet, written from a design.
// No questions and no console: the dialogue, the command and the printer all
// write through these.

#include "rules/line_output.h"
#include "secondary/secondary_coil_calc.h"

namespace korvex {

/// The report as far as the design got: the turn line; for an accepted turn
/// count the values line by line; for enough inductance the terminal
/// suggestion. Nothing for a design refused before its turns were computed.
void write_secondary_report(LineOutput& out, const SecondaryCoil& coil);

/// The seventeen lines of the printed design sheet of an accepted design.
void print_secondary_sheet(LineOutput& out, const SecondaryCoil& coil);

}  // namespace korvex
