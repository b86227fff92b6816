#include "numerics/elliptic_integrals.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace korvex {
namespace {

// The mean converges quadratically: past this relative gap between a and b
// one more step would not change a double.
constexpr double kAgmTolerance = 1e-15;
constexpr int kMostSteps = 12;

}  // namespace

double elliptic_k_from_complement(double m1) {
  if (m1 <= 0) return std::numeric_limits<double>::infinity();
  double a = 1;
  double b = std::sqrt(m1);
  for (int step = 0; step < kMostSteps && a - b > kAgmTolerance * a; ++step) {
    const double next_a = (a + b) / 2;
    b = std::sqrt(a * b);
    a = next_a;
  }
  return std::numbers::pi / (a + b);
}

CompleteElliptic complete_elliptic(double m, double m1) {
  CompleteElliptic out;
  if (m1 <= 0) {
    out.k = out.k_minus_e = std::numeric_limits<double>::infinity();
    out.e = 1;
    return out;
  }
  // Gauss's sequence: a_n, b_n as for K, and c_n = (a_{n-1} - b_{n-1}) / 2,
  // with c_0^2 = m; E = K (1 - sum 2^(n-1) c_n^2). Each c_n comes from
  // c_{n-1}^2 / (4 a_n), never from a difference of near numbers.
  double a = 1;
  double b = std::sqrt(m1);
  double c_squared = m;
  double weight = 0.5;
  double sum = weight * c_squared;
  for (int step = 0; step < kMostSteps && c_squared > kAgmTolerance * kAgmTolerance * a * a; ++step) {
    const double next_a = (a + b) / 2;
    const double c = c_squared / (4 * next_a);
    b = std::sqrt(a * b);
    a = next_a;
    c_squared = c * c;
    weight *= 2;
    sum += weight * c_squared;
  }
  out.k = std::numbers::pi / (2 * a);
  out.k_minus_e = out.k * sum;
  out.e = out.k - out.k_minus_e;
  return out;
}

}  // namespace korvex
