#pragma once
// The free oscillations of a winding as a ladder of its bands: band j
// carries the current I_j, node k (its top) the charge q_k, the base is
// grounded. Continuity makes I_j = j omega (the charge above band j), and
// the voltage at node k is the sum of the inductive drops of bands 1..k, so
// V = omega^2 B L B^T C V with B the lower triangle of ones: the resonances
// are 1 / (2 pi sqrt(lambda)) for the eigenvalues lambda of (B L B^T) C, the
// largest the first. Pure.

#include <Eigen/Dense>
#include <array>

namespace korvex {

struct WindingModes {
  std::array<double, 3> frequencies{};  ///< Hz, the first three, lowest first
  /// The node voltages of the first resonance, the top's 1 (nodes 1..M).
  Eigen::VectorXd first_mode;
  double equivalent_inductance = 0;   ///< H, from the magnetic energy and the base current
  double equivalent_capacitance = 0;  ///< F, what resonates with it at the first frequency
  double top_load_in_place = 0;       ///< F, the top-load's charge per volt at the top
  bool solved = false;                ///< false when a matrix was not positive definite
};

/// The modes of the winding with band inductances `inductance` (M x M) and
/// node capacitances `capacitance` (M x M); `top_load` is the top-load's
/// share of the charge (zero for none).
WindingModes winding_modes(const Eigen::MatrixXd& inductance, const Eigen::MatrixXd& capacitance,
                           const Eigen::VectorXd& top_load);

}  // namespace korvex
