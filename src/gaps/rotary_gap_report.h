#pragma once
// The reports of the rotary gap's two designs, written from a design. No
// questions and no console: the dialogue and the command write through these.

#include "gaps/rotary_gap_calc.h"
#include "rules/line_output.h"

namespace korvex {

/// The rotor speed, the electrode count and the break rate of an accepted
/// design; nothing for a refused one.
void write_break_rate_report(LineOutput& out, const BreakRateDesign& design);

/// The electrode speed in feet per second and in miles per hour of an
/// accepted design; nothing for a refused one.
void write_electrode_speed_report(LineOutput& out, const ElectrodeSpeedDesign& design);

}  // namespace korvex
