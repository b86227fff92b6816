#pragma once
// The coupling of a flat spiral primary to the secondary's winding: the
// primary's turns as coaxial circles in a plane, the winding as its current
// sheet, and Maxwell's mutual inductance between every turn and every band
// of the sheet (averaged over the band by Gauss-Legendre points). With both
// circuits tuned to one frequency f the pair rings at f / sqrt(1 + k) and
// f / sqrt(1 - k), and the energy has passed to the secondary after half a
// beat: f / (f_upper - f_lower) half cycles, about 1 / k. Inputs in inches.
// Pure.

#include "field/field_model.h"

namespace korvex {

/// The spiral as the primary's design lays it out, in inches.
struct SpiralTurns {
  float turns = 0;
  float inner_diameter = 0;  ///< the innermost turn's inside
  float conductor_diameter = 0;
  float spacing = 0;  ///< between neighbouring conductors
  float height = 0;   ///< the spiral's plane above the winding's bottom
};

struct Coupling {
  float k = kNotComputed;
  float mutual_inductance_uh = kNotComputed;
  float primary_inductance_uh = kNotComputed;  ///< of the turns as circles, for k
  float lower_frequency_khz = kNotComputed;
  float upper_frequency_khz = kNotComputed;
  float transfer_half_cycles = kNotComputed;
};

/// The coupling of `spiral` to the winding of `secondary` (its length,
/// diameter and turns) when both are tuned to `frequency_khz`.
Coupling couple_primary(const SpiralTurns& spiral, const FieldInputs& secondary, float frequency_khz);

}  // namespace korvex
