#include "field/winding_resonance.h"

#include <cmath>
#include <numbers>

namespace korvex {
namespace {

// Power iteration steps for the first mode's vector: 40 steps at a ratio of
// 1/5 leave 1e-28 of the second mode, far below a double.
constexpr int kPowerSteps = 40;

}  // namespace

WindingModes winding_modes(const Eigen::MatrixXd& inductance, const Eigen::MatrixXd& capacitance,
                           const Eigen::VectorXd& top_load) {
  WindingModes modes;
  const Eigen::Index m = inductance.rows();
  // W = B L B^T: running sums down the columns, then along the rows.
  Eigen::MatrixXd w = inductance;
  for (Eigen::Index i = 1; i < m; ++i) w.row(i) += w.row(i - 1);
  for (Eigen::Index j = 1; j < m; ++j) w.col(j) += w.col(j - 1);

  // With C = G G^T the eigenvalues of W C are those of the symmetric G^T W G,
  // and an eigenvector y of it gives the voltages V = G^-T y.
  const Eigen::LLT<Eigen::MatrixXd> factor(capacitance);
  if (factor.info() != Eigen::Success) return modes;
  const Eigen::MatrixXd g = factor.matrixL();
  const Eigen::MatrixXd h = g.transpose() * w * g;
  // The eigenvalues alone (the vectors would cost three times as much), then
  // the first mode's vector by power iteration: the next eigenvalue is at
  // most a fifth of the first, so each step gains better than a digit.
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(h, Eigen::EigenvaluesOnly);
  if (solver.info() != Eigen::Success) return modes;
  const Eigen::VectorXd& lambda = solver.eigenvalues();  // ascending
  for (std::size_t k = 0; k < modes.frequencies.size() && static_cast<Eigen::Index>(k) < m; ++k) {
    const double value = lambda(m - 1 - static_cast<Eigen::Index>(k));
    modes.frequencies[k] = value > 0 ? 1 / (2 * std::numbers::pi * std::sqrt(value)) : 0;
  }
  Eigen::VectorXd y = Eigen::VectorXd::Ones(m);
  for (int step = 0; step < kPowerSteps; ++step) {
    y = h * y;
    y /= y.norm();
  }
  Eigen::VectorXd v = factor.matrixU().solve(y);
  v /= v(m - 1);
  modes.first_mode = v;

  // The stored energies of the first mode at 1 V on top: the charges C V, the
  // band currents omega times the charge above each band.
  const double omega = 2 * std::numbers::pi * modes.frequencies[0];
  const Eigen::VectorXd q = capacitance * v;
  Eigen::VectorXd current(m);
  double above = 0;
  for (Eigen::Index j = m - 1; j >= 0; --j) {
    above += q(j);
    current(j) = omega * above;
  }
  const double base_current = current(0);
  modes.equivalent_inductance = current.dot(inductance * current) / (base_current * base_current);
  modes.equivalent_capacitance = 1 / (omega * omega * modes.equivalent_inductance);
  modes.top_load_in_place = top_load.dot(v);
  modes.solved = std::isfinite(modes.equivalent_inductance) && modes.frequencies[0] > 0;
  return modes;
}

}  // namespace korvex
