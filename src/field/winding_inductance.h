#pragma once
// The magnetics of a single-layer winding as a current sheet: Nagaoka's
// coefficient in its exact elliptic form, the inductances of the sheet's
// bands, and Maxwell's mutual inductance of two coaxial circles. The floor
// is no magnetic mirror at these frequencies (its skin depth is metres), so
// no image enters. SI units. Pure.

#include <Eigen/Dense>

namespace korvex {

inline constexpr double kVacuumPermeability = 1.25663706212e-6;  // H/m

/// Nagaoka's coefficient of a current sheet of `radius` and `length`: its
/// inductance over that of the same sheet infinitely long.
double nagaoka_coefficient(double radius, double length);

/// The inductance of a current sheet of `radius` and `length` with
/// `turns_per_metre`: mu0 pi a^2 n^2 l K_N.
double sheet_inductance(double radius, double length, double turns_per_metre);

/// The inductance matrix in henry of the winding cut into `bands` equal bands,
/// the lowest first: each band's own on the diagonal, the mutual ones from
/// the sheet inductances of the spans between the bands' ends. Its sum is the
/// whole sheet's inductance.
Eigen::MatrixXd band_inductance(double radius, double length, double turns, int bands);

/// Maxwell's mutual inductance in henry of two coaxial circles of radii a1,
/// a2 whose planes are dz apart.
double coaxial_mutual_inductance(double a1, double a2, double dz);

/// The self-inductance in henry of a circular loop of `radius` of round wire
/// of `wire_radius`, with the current on the wire's surface (as at radio
/// frequencies): mu0 a (ln(8 a / r) - 2).
double loop_inductance(double radius, double wire_radius);

}  // namespace korvex
