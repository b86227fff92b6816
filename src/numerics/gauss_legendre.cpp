/*
 * Builds the rules for every size from 1 to kMostGaussPoints on the first call; later calls only
 * clamp n and index the kept table, so the returned reference stays valid.
 */
#include "numerics/gauss_legendre.h"

#include <array>
#include <cmath>
#include <numbers>

namespace korvex {
namespace {

GaussRule make_rule(int n) {
  GaussRule rule;
  rule.size = n;
  // Roots come in pairs about zero, so half are solved and mirrored. For odd n the last pass is
  // the middle root: with n = 3 and i = 1 the guess is cos(pi * 1.75 / 3.5), about 0, and both
  // writes land on points[1].
  for (int i = 0; i < (n + 1) / 2; ++i) {
    // Tricomi's first guess for the i-th root from the top, then Newton.
    double x = std::cos(std::numbers::pi * (i + 0.75) / (n + 0.5));
    double derivative = 1;
    for (int iteration = 0; iteration < 100; ++iteration) {
      double p0 = 1;
      double p1 = x;
      // For n = 1 this loop is skipped, leaving P_1 = x and P_0 = 1.
      for (int k = 2; k <= n; ++k) {
        const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      // P_n'(x) = n (x P_n - P_{n-1}) / (x^2 - 1)
      derivative = n * (x * p1 - p0) / (x * x - 1);
      const double step = p1 / derivative;
      x -= step;
      if (std::fabs(step) < 1e-16) break;
    }
    const double weight = 2 / ((1 - x * x) * derivative * derivative);
    rule.points[n - 1 - i] = x;
    rule.points[i] = -x;
    rule.weights[i] = rule.weights[n - 1 - i] = weight;
  }
  return rule;
}

}  // namespace

const GaussRule& gauss_legendre(int n) {
  static const std::array<GaussRule, kMostGaussPoints> rules = [] {
    std::array<GaussRule, kMostGaussPoints> made{};
    for (int size = 1; size <= kMostGaussPoints; ++size) made[size - 1] = make_rule(size);
    return made;
  }();
  if (n < 1) n = 1;
  if (n > kMostGaussPoints) n = kMostGaussPoints;
  return rules[n - 1];
}

}  // namespace korvex
