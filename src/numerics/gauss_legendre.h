#pragma once
// Gauss-Legendre quadrature: the points and weights of the n-point rule on
// [-1, 1], exact for polynomials of degree 2n - 1.

#include <span>

namespace korvex {

/// The most points a rule here has.
inline constexpr int kMostGaussPoints = 32;

struct GaussRule {
  int size = 0;
  double points[kMostGaussPoints] = {};   ///< ascending, on [-1, 1]
  double weights[kMostGaussPoints] = {};  ///< summing to 2

  std::span<const double> point_span() const { return {points, static_cast<std::size_t>(size)}; }
  std::span<const double> weight_span() const { return {weights, static_cast<std::size_t>(size)}; }
};

/// The rule of n points, 1 <= n <= kMostGaussPoints (clamped), by Newton's
/// method on the Legendre polynomial from the usual first guesses. Each rule
/// is made once and kept.
const GaussRule& gauss_legendre(int n);

}  // namespace korvex
