#include "numerics/elliptic_integrals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace korvex {
namespace {

// Published values (Abramowitz and Stegun, table 17.1, and the closed forms
// at m = 0 and m = 1/2 through the gamma function).
TEST(EllipticIntegrals, TabulatedValues) {
  struct Case {
    double m, k, e;
  };
  const double quarter = std::tgamma(0.25);
  const Case cases[] = {
      {0.0, std::numbers::pi / 2, std::numbers::pi / 2},
      {0.5, quarter * quarter / (4 * std::sqrt(std::numbers::pi)), 1.3506438810476755025},
      {0.1, 1.6124413487202193982, 1.5307576368977632025},
      {0.9, 2.5780921133481733, 1.1047747327040733},
      {0.99, 3.6956373629898746779, 1.0159935450252239},
  };
  for (const Case& c : cases) {
    const CompleteElliptic e = complete_elliptic(c.m);
    EXPECT_NEAR(e.k, c.k, 1e-13 * c.k) << c.m;
    EXPECT_NEAR(e.e, c.e, 1e-13 * c.e) << c.m;
    EXPECT_NEAR(elliptic_k_from_complement(1 - c.m), c.k, 1e-13 * c.k) << c.m;
  }
}

// Legendre's relation E K' + E' K - K K' = pi / 2 ties every m to its
// complement, and K - E is summed on its own: near m = 0 it is pi m / 4.
TEST(EllipticIntegrals, LegendreRelationAndSmallDifferences) {
  for (const double m : {1e-9, 1e-4, 0.03, 0.25, 0.5, 0.77, 0.999, 1 - 1e-9}) {
    const CompleteElliptic e = complete_elliptic(m, 1 - m);
    const CompleteElliptic f = complete_elliptic(1 - m, m);
    EXPECT_NEAR(e.e * f.k + f.e * e.k - e.k * f.k, std::numbers::pi / 2, 1e-13) << m;
    EXPECT_NEAR(e.k - e.e, e.k_minus_e, 1e-15 * e.k) << m;
  }
  const double m = 1e-10;
  EXPECT_NEAR(complete_elliptic(m).k_minus_e, std::numbers::pi * m / 4 * (1 + 3 * m / 8), 1e-12 * m);
}

// Near m = 1 only the complement passed in keeps K:
// K = L + (k'^2 / 4)(L - 1) + ..., L = ln(4 / k').
TEST(EllipticIntegrals, LogarithmicLimit) {
  for (const double m1 : {1e-20, 1e-14, 1e-10}) {
    const double log_term = std::log(4 / std::sqrt(m1));
    const double expected = log_term + m1 / 4 * (log_term - 1);
    EXPECT_NEAR(elliptic_k_from_complement(m1), expected, 1e-13 * expected) << m1;
    EXPECT_NEAR(complete_elliptic(1 - m1, m1).k, expected, 1e-13 * expected) << m1;
    EXPECT_NEAR(complete_elliptic(1 - m1, m1).e, 1, 1e-9) << m1;
  }
  EXPECT_TRUE(std::isinf(elliptic_k_from_complement(0)));
}

}  // namespace
}  // namespace korvex
