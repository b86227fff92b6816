#include "reference/coil_inductance_calc.h"

#include "rules/arithmetic.h"

namespace korvex {
namespace {

// Both formulas share one shape: r^2 x N^2 / denominator, evaluated left to
// right and stored once. Their constants (2, 8, 9, 10, 11) are written into the
// formulas as doubles at their decimal value, like every formula constant.
CoilInductance wheeler(float radius, float turns, double denominator) {
  CoilInductance coil{};
  coil.radius_squared_ = store(double(radius) * radius);
  coil.turns_squared_ = store(double(turns) * turns);
  coil.inductance_ = store(divide(double(coil.radius_squared_) * coil.turns_squared_, denominator));
  return coil;
}

}  // namespace

float solenoid_radius(float diameter) { return store(double(diameter) / 2); }

bool solenoid_too_long(float radius, float length) { return 8.0 * radius < length; }

CoilInductance compute_solenoid_inductance(float radius, float turns, float length) {
  return wheeler(radius, turns, 9.0 * radius + 10.0 * length);
}

CoilInductance compute_spiral_inductance(float mean_radius, float width, float turns) {
  return wheeler(mean_radius, turns, 8.0 * mean_radius + 11.0 * width);
}

}  // namespace korvex
