#pragma once
// The whole coil on paper: its text report (each step's own rows under its
// heading, in the chain's order), its hard copy (each step's sheet) and its
// full-size drawing.

#include <string>

#include "program/coil_design.h"
#include "rules/line_output.h"

namespace korvex::whole_coil {

/// Every designed step's rows, as far as the chain got.
void write_coil_report(LineOutput& out, const Coil& coil);
/// Each step's hard copy, the tuning's last.
void print_coil_sheets(LineOutput& out, const Coil& coil);
/// The primary to wind from above, with every tap (quiet, measured, running
/// and the tuning range's ends), beside the secondary from the side (and the
/// bank), each at 1:1 with its own title block.
std::string coil_drawing(const Coil& coil);

}  // namespace korvex::whole_coil
