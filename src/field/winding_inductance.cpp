#include "field/winding_inductance.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "numerics/elliptic_integrals.h"

namespace korvex {

double nagaoka_coefficient(double radius, double length) {
  // k^2 = 4 a^2 / (4 a^2 + l^2), k'^2 = l^2 / (4 a^2 + l^2), each formed
  // directly: a thin band has k' near 0, where 1 - k^2 would lose it.
  const double diameter_squared = 4 * radius * radius;
  const double length_squared = length * length;
  const double total = diameter_squared + length_squared;
  const double m = diameter_squared / total;
  const double m1 = length_squared / total;
  const CompleteElliptic e = complete_elliptic(m, m1);
  const double k = std::sqrt(m);
  const double k1 = std::sqrt(m1);
  // E - k as (E - 1) + (1 - k), with 1 - k = k'^2 / (1 + k). For a band far
  // thinner than its radius E - 1 is a few k'^2 and the mean's E loses it:
  // there its series at m = 1 takes over, E - 1 = (k'^2 / 2)(L - 1/2) +
  // (3 k'^4 / 16)(L - 13/12) + ..., L = ln(4 / k') (Abramowitz and Stegun 17.3.36).
  double e_minus_one = e.e - 1;
  if (m1 < 1e-6) {
    const double l = std::log(4 / k1);
    e_minus_one = m1 / 2 * (l - 0.5) + 3 * m1 * m1 / 16 * (l - 13.0 / 12);
  }
  const double e_minus_k = e_minus_one + m1 / (1 + k);
  return 4 / (3 * std::numbers::pi * k1) * ((m1 / m) * e.k_minus_e + e_minus_k);
}

double sheet_inductance(double radius, double length, double turns_per_metre) {
  if (length <= 0) return 0;
  return kVacuumPermeability * std::numbers::pi * radius * radius * turns_per_metre * turns_per_metre * length *
         nagaoka_coefficient(radius, length);
}

Eigen::MatrixXd band_inductance(double radius, double length, double turns, int bands) {
  const double w = length / bands;
  const double n = turns / length;
  // The sheet of k bands' span, k = 0..bands.
  std::vector<double> span(bands + 2, 0.0);
  for (int k = 1; k <= bands; ++k) span[k] = sheet_inductance(radius, k * w, n);
  Eigen::MatrixXd l(bands, bands);
  for (int i = 0; i < bands; ++i) {
    for (int j = 0; j < bands; ++j) {
      const int d = std::abs(i - j);
      // Bands i < j: M = (S(hi_j - lo_i) - S(lo_j - lo_i) - S(hi_j - hi_i) + S(lo_j - hi_i)) / 2.
      l(i, j) = d == 0 ? span[1] : 0.5 * (span[d + 1] - 2 * span[d] + span[d - 1]);
    }
  }
  return l;
}

double coaxial_mutual_inductance(double a1, double a2, double dz) {
  const double sum = a1 + a2;
  const double difference = a1 - a2;
  const double s_squared = sum * sum + dz * dz;
  const double m = 4 * a1 * a2 / s_squared;
  const double m1 = (difference * difference + dz * dz) / s_squared;
  const CompleteElliptic e = complete_elliptic(m, m1);
  const double k = std::sqrt(m);
  // (2/k - k) K - (2/k) E = (2/k)(K - E) - k K
  return kVacuumPermeability * std::sqrt(a1 * a2) * ((2 / k) * e.k_minus_e - k * e.k);
}

double loop_inductance(double radius, double wire_radius) {
  return kVacuumPermeability * radius * (std::log(8 * radius / wire_radius) - 2);
}

}  // namespace korvex
