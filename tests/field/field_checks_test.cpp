// The field model's parts against values found by other means: series,
// image sums, published solutions and direct numerical integrals.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "field/winding_capacitance.h"
#include "field/winding_inductance.h"

namespace korvex {
namespace {

constexpr double kEps0 = 8.8541878128e-12;

// A sphere of radius R, its centre at H over a grounded plane:
// C = 4 pi eps0 R sinh(b) sum 1 / sinh(n b), cosh(b) = H / R.
double sphere_over_plane(double radius, double height) {
  const double b = std::acosh(height / radius);
  double sum = 0;
  for (int n = 1; n < 2000; ++n) sum += 1 / std::sinh(n * b);
  return 4 * std::numbers::pi * kEps0 * radius * std::sinh(b) * sum;
}

TEST(FieldCapacitance, SphereOverGroundAgainstImageSeries) {
  for (const double height : {1.2, 2.0, 5.0}) {
    const TopLoad sphere{TopLoadKind::Sphere, 0, 1.0, height};
    const double expected = sphere_over_plane(1.0, height);
    EXPECT_NEAR(isolated_capacitance(sphere, 0, 64), expected, 2e-3 * expected) << height;
  }
  // Alone in space: 4 pi eps0 R.
  const TopLoad alone{TopLoadKind::Sphere, 0, 0.5, 10};
  EXPECT_NEAR(isolated_capacitance(alone, 0, 64, false), 4 * std::numbers::pi * kEps0 * 0.5, 1e-3 * 55.6e-12);
}

// A horn torus (the hole closed to a point) of 1 m outside diameter and
// 0.5 m tube diameter, alone in space: 48.44 pF by the published series
// solution in toroidal coordinates.
TEST(FieldCapacitance, HornTorusPublishedValue) {
  const TopLoad torus{TopLoadKind::Toroid, 0.25, 0.25, 0};
  EXPECT_NEAR(isolated_capacitance(torus, 0, 64, false) * 1e12, 48.44, 0.1);
}

// A grounded ceiling draws charge too: the same sphere gains capacitance
// between two planes, the more the nearer the ceiling.
TEST(FieldCapacitance, CeilingAddsCapacitance) {
  const TopLoad sphere{TopLoadKind::Sphere, 0, 0.2, 1.0};
  const double floor_only = isolated_capacitance(sphere, 0, 32);
  const double high = isolated_capacitance(sphere, 4.0, 32);
  const double low = isolated_capacitance(sphere, 1.5, 32);
  EXPECT_GT(high, floor_only);
  EXPECT_GT(low, high);
  // Midway between planes 2 m apart: the images of both planes, a sum the
  // sphere over one plane at the same distance falls short of.
  EXPECT_GT(isolated_capacitance({TopLoadKind::Sphere, 0, 0.2, 1.0}, 2.0, 32), sphere_over_plane(0.2, 1.0));
}

// Nagaoka's coefficient against its long-coil series in x = d / l,
// 1 - 4x / (3 pi) + x^2 / 8 - x^4 / 64 + 5 x^6 / 1024, and its short-coil series in
// y = l / a, (y / pi) (ln(8 / y) - 1/2 + (y^2 / 32)(ln(8 / y) + 1/4)).
TEST(FieldInductance, NagaokaAgainstItsSeries) {
  for (const double x : {0.001, 0.01, 0.05}) {
    const double series =
        1 - 4 * x / (3 * std::numbers::pi) + x * x / 8 - std::pow(x, 4) / 64 + 5 * std::pow(x, 6) / 1024;
    EXPECT_NEAR(nagaoka_coefficient(x / 2, 1.0), series, 1e-2 * std::pow(x, 6) + 1e-14) << x;
  }
  for (const double y : {1e-4, 1e-3, 0.01, 0.05}) {
    const double log_term = std::log(8 / y);
    const double series = y / std::numbers::pi * (log_term - 0.5 + y * y / 32 * (log_term + 0.25));
    EXPECT_NEAR(nagaoka_coefficient(1.0, y), series, 1e-2 * std::pow(y, 5) + 1e-10 * series) << y;
  }
  // A square coil (l = d): 0.6884.
  EXPECT_NEAR(nagaoka_coefficient(0.5, 1.0), 0.688423, 1e-6);
}

TEST(FieldInductance, BandsSumToTheWholeSheet) {
  const double radius = 0.1, length = 0.4, turns = 800;
  const double whole = sheet_inductance(radius, length, turns / length);
  for (const int bands : {1, 7, 64}) {
    const Eigen::MatrixXd l = band_inductance(radius, length, turns, bands);
    EXPECT_NEAR(l.sum(), whole, 1e-10 * whole) << bands;
    EXPECT_NEAR((l - l.transpose()).norm(), 0, 1e-15);
  }
  // Positive definite: the magnetic energy of any current pattern is positive.
  EXPECT_EQ(Eigen::LLT<Eigen::MatrixXd>(band_inductance(radius, length, turns, 64)).info(), Eigen::Success);
}

// Maxwell's closed form against Neumann's double integral,
// M = (mu0 a1 a2 / 2) int_0^2pi cos(phi) / R(phi) dphi, by the trapezoid
// rule, which converges geometrically for a periodic integrand.
TEST(FieldInductance, MaxwellAgainstNeumannIntegral) {
  struct Case {
    double a1, a2, dz;
  };
  const Case cases[] = {{0.1, 0.1, 0.01}, {0.1, 0.3, 0.0}, {0.2, 0.25, 0.1}, {0.05, 0.5, 1.0}, {1.0, 1.0, 0.002}};
  for (const Case& c : cases) {
    const int steps = 200000;
    double sum = 0;
    for (int i = 0; i < steps; ++i) {
      const double phi = 2 * std::numbers::pi * i / steps;
      sum += std::cos(phi) / std::sqrt(c.a1 * c.a1 + c.a2 * c.a2 - 2 * c.a1 * c.a2 * std::cos(phi) + c.dz * c.dz);
    }
    const double neumann = kVacuumPermeability * c.a1 * c.a2 / 2 * sum * 2 * std::numbers::pi / steps;
    EXPECT_NEAR(coaxial_mutual_inductance(c.a1, c.a2, c.dz), neumann, 1e-7 * neumann)
        << c.a1 << " " << c.a2 << " " << c.dz;
  }
}

}  // namespace
}  // namespace korvex
