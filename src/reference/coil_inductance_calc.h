#pragma once
// Wheeler's approximations for the inductance of air-cored coils, dimensions
// in inches and results in microhenries. Pure calculation; no I/O.

namespace korvex {

/// The stored steps of one inductance calculation.
struct CoilInductance {
  float radius_squared_;  ///< square inch
  float turns_squared_;
  float inductance_;  ///< microhenry
};

/// The solenoid's radius, which replaces the diameter as entered.
float solenoid_radius(float diameter);

/// True when the solenoid is longer than four diameters (8 x radius below the
/// length). A negative radius with a positive length is always too long.
bool solenoid_too_long(float radius, float length);

/// Single-layer solenoid: r^2 x N^2 / (9 r + 10 l). Throws NumericFault
/// (Division by zero) when the denominator is 0 and (Overflow) when a stored
/// step does not fit a single.
CoilInductance compute_solenoid_inductance(float radius, float turns, float length);

/// Flat spiral of mean radius R and radial width W: R^2 x N^2 / (8 R + 11 W).
/// Throws NumericFault like compute_solenoid_inductance.
CoilInductance compute_spiral_inductance(float mean_radius, float width, float turns);

}  // namespace korvex
