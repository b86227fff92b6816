#pragma once
// The whole coil's CSV columns: every step's fields under its name
// ("secondary.turns", "primary.turns"), the terminal's and the spark's; with
// --model field, the field model's and the coupling's after them.

#include <span>

#include "program/coil_design.h"
#include "rules/design_fields.h"

namespace korvex::whole_coil {

/// The formula's coil's columns.
std::span<const ResultField<Coil>> coil_fields();
/// The field model's coil's: the formula's, then the field model's and the
/// coupling's.
std::span<const ResultField<Coil>> coil_field_fields();

}  // namespace korvex::whole_coil
