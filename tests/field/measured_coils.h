#pragma once
// The thirteen measured bare secondaries of bench/data/tssp-bare-13.tsv, read
// as the field model's inputs in inches, with their measured first resonance.

#include <string>
#include <vector>

#include "field/field_model.h"

namespace korvex {

struct MeasuredCoil {
  std::string name;
  FieldInputs inputs;
  double measured_khz = 0;      ///< the first resonance
  double solver_error_pct = 0;  ///< the published field solver's own error on it
};

/// The coils from the file, in its order; empty when it cannot be read.
std::vector<MeasuredCoil> read_measured_coils(const std::string& path);

}  // namespace korvex
