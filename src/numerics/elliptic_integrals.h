#pragma once
// The complete elliptic integrals of the first and second kind by the
// arithmetic-geometric mean, in double precision and with nothing from
// <cmath> but sqrt and log, so that the native program and the page give the
// same digits. The parameter's complement 1 - m is passed in beside m: near
// m = 1, where a ring's own field and a thin band's inductance live, forming
// it by subtraction would lose every digit that matters.

namespace korvex {

struct CompleteElliptic {
  double k = 0;          ///< K(m)
  double e = 0;          ///< E(m)
  double k_minus_e = 0;  ///< K(m) - E(m), summed without cancellation
};

/// K, E and K - E of parameter m (the modulus squared), given m and its
/// complement m1 = 1 - m, each computed directly by the caller; 0 <= m < 1.
/// m1 = 0 gives an infinite K.
CompleteElliptic complete_elliptic(double m, double m1);

/// The same for an m whose complement may be formed by subtraction.
inline CompleteElliptic complete_elliptic(double m) { return complete_elliptic(m, 1 - m); }

/// K(m) alone, from the complement m1 = 1 - m: cheaper than the pair.
double elliptic_k_from_complement(double m1);

}  // namespace korvex
