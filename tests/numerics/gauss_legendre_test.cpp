#include "numerics/gauss_legendre.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvex {
namespace {

// The n-point rule integrates x^k exactly for k < 2n (2 / (k + 1) for even
// k, 0 for odd), and with up to 8 points no longer at k = 2n.
TEST(GaussLegendre, ExactUpToDegreeTwoNMinusOne) {
  for (const int n : {1, 2, 3, 4, 8, 16, 32}) {
    const GaussRule& rule = gauss_legendre(n);
    ASSERT_EQ(rule.size, n);
    for (int k = 0; k <= 2 * n; ++k) {
      double sum = 0;
      for (int i = 0; i < n; ++i) sum += rule.weights[i] * std::pow(rule.points[i], k);
      const double exact = k % 2 == 1 ? 0 : 2.0 / (k + 1);
      if (k < 2 * n) {
        EXPECT_NEAR(sum, exact, 1e-14) << n << " points, x^" << k;
      } else if (n <= 8) {
        EXPECT_GT(std::fabs(sum - exact), 1e-6) << n << " points, x^" << k;
      }
    }
    for (int i = 1; i < n; ++i) EXPECT_LT(rule.points[i - 1], rule.points[i]);
  }
}

TEST(GaussLegendre, SizesOutsideTheTableAreClamped) {
  EXPECT_EQ(gauss_legendre(0).size, 1);
  EXPECT_EQ(gauss_legendre(1000).size, kMostGaussPoints);
}

}  // namespace
}  // namespace korvex
