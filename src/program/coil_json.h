#pragma once
// The whole coil as JSON: its inputs, each step's own command object under
// the step's name, the terminal, the spark, the coupling of the field model,
// and the verdict; and the JSON Schema of that object.

#include <span>
#include <string>

#include "program/coil_design.h"

namespace korvex::whole_coil {

/// The coil's object, without its line end.
void append_coil_json(std::string& out, std::span<const float> values, const Coil& coil);
/// The schema of the object append_coil_json writes, for the formula's coil
/// or the field model's.
std::string coil_schema_of(bool field_model);

}  // namespace korvex::whole_coil
