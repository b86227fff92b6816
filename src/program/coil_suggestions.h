#pragma once
// What would pass for a refused whole coil: the refused step's limits under
// the step's name ("secondary:too-many-turns") and its own ways of searching,
// in the coil's own options.

#include "command/design_suggestions.h"
#include "program/coil_design.h"

namespace korvex::whole_coil {

const DesignSuggestions<Coil>& coil_suggestions();
/// The same for the coil with the field model, whose limits are the field
/// model's too.
const DesignSuggestions<Coil>& coil_field_suggestions();

}  // namespace korvex::whole_coil
