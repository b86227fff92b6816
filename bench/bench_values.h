#pragma once
// The values the benchmarks work on, made once and shared: random single
// bit patterns over the normal range, the values that typical designs show,
// and the texts of both.

#include <string>
#include <vector>

#include "primary/spiral_primary_calc.h"

namespace korvex::bench {

/// Random normal singles of either sign: any exponent field from 1 to 254,
/// any mantissa.
const std::vector<float>& random_normal_floats();

/// What typical designs put on the screen: the typed entries and every value
/// of the secondary report over a grid of accepted windings.
const std::vector<float>& design_floats();

/// The shortest texts of random_normal_floats() ("-1.2345678e+21").
const std::vector<std::string>& random_texts();

/// Entries as they are typed at the questions: "20", "5", "24", ".0215",
/// "333.34", "1.5E3", ...
const std::vector<std::string>& typed_texts();

/// A winding of a typical design, accepted: length and diameter (inches), the
/// wire gauge and its diameter over the enamel (inch).
struct Winding {
  float length;
  float diameter;
  float gauge;
  float wire_diameter;
};
const std::vector<Winding>& typical_windings();

/// A flat spiral primary of a typical coil with the inductance it needs.
struct SpiralCase {
  SpiralGeometry geometry;
  float needed;
};
const std::vector<SpiralCase>& typical_spirals();

}  // namespace korvex::bench
