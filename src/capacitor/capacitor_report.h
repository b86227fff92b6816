#pragma once
// The capacitor designs' screen reports and printed sheets, written from a
// design. No questions and no console: the dialogue, a command and the
// printer all write through these.

#include "capacitor/capacitor_calc.h"
#include "rules/line_output.h"

namespace korvex::capacitor {

/// The flat plate report as far as the design got: nothing before a
/// capacitance; for a stack out of the band the line that says so with its
/// capacitance; for an accepted stack the capacitance, the rated voltage and
/// the advice on the dielectric's thickness (only the capacitance when the
/// rating faulted).
void write_flat_plate_report(LineOutput& out, const FlatPlateDesign& design);

/// The eight lines of the printed sheet of an accepted stack.
void print_flat_plate_sheet(LineOutput& out, const FlatPlateDesign& design);

/// The rolled report as far as the design got: nothing before a capacitance;
/// for a roll out of the band the line that says so with its capacitance; for
/// an accepted roll the capacitance and the rated voltage (only the
/// capacitance when the rating faulted).
void write_rolled_plate_report(LineOutput& out, const RolledPlateDesign& design);

/// The six lines of the printed sheet of an accepted roll: no plate count and
/// no rated voltage.
void print_rolled_plate_sheet(LineOutput& out, const RolledPlateDesign& design);

}  // namespace korvex::capacitor
