#pragma once
// The field model's rows after the formula's, its "field" object for JSON,
// the schema of that object, and its values for CSV. No I/O.

#include <span>
#include <string>

#include "field/field_model.h"
#include "rules/design_fields.h"
#include "rules/line_output.h"

namespace korvex {

/// The field model's report: the frequencies, the equivalent circuit, the
/// top-load's capacitance, the geometry's defaults as taken, and the
/// convergence. Nothing for a refused model (its message says why).
void write_field_report(LineOutput& out, const FieldModel& model);

/// `"field":{...}` with every result, the voltage profile included.
void append_field_json(std::string& out, const FieldModel& model);

/// The JSON Schema of that object.
std::string field_object_schema();

/// The model's single values for CSV, keys as in JSON.
std::span<const ResultField<FieldModel>> field_model_fields();

}  // namespace korvex
