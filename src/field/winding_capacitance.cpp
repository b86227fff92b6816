#include "field/winding_capacitance.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "field/ring_panels.h"

namespace korvex {
namespace {

// Image pairs of a ceiling on each side: their sum converges as the square
// of the order, and beyond four orders moves a frequency by less than 1e-4.
constexpr int kCeilingOrders = 4;

constexpr double kVacuumPermittivity = 8.8541878128e-12;  // F/m

RingPanel shifted(RingPanel panel, double dz) {
  panel.z += dz;
  return panel;
}

RingPanel mirrored(RingPanel panel) {
  panel.z = -panel.z;
  panel.tz = -panel.tz;
  return panel;
}

// The potential at (r, z) of the panel's unit charge with its images of
// the same sign (a ceiling's pairs of reflections), and of the opposite sign
// (the floor's reflection and the ceiling's reflections of it).
double same_sign_potential(double r, double z, const RingPanel& panel, double ceiling) {
  double sum = panel_potential(r, z, panel);
  for (int k = 1; ceiling > 0 && k <= kCeilingOrders; ++k) {
    sum += panel_potential(r, z, shifted(panel, 2 * k * ceiling)) +
           panel_potential(r, z, shifted(panel, -2 * k * ceiling));
  }
  return sum;
}

double opposite_sign_potential(double r, double z, const RingPanel& panel, double ceiling) {
  const RingPanel image = mirrored(panel);
  double sum = panel_potential(r, z, image);
  for (int k = 1; ceiling > 0 && k <= kCeilingOrders; ++k) {
    sum += panel_potential(r, z, shifted(image, 2 * k * ceiling)) +
           panel_potential(r, z, shifted(image, -2 * k * ceiling));
  }
  return sum;
}

double grounded_potential(const RingPanel& at, const RingPanel& panel, double ceiling) {
  return same_sign_potential(at.r, at.z, panel, ceiling) - opposite_sign_potential(at.r, at.z, panel, ceiling);
}

std::vector<RingPanel> top_load_panels(const TopLoad& top_load, int panels) {
  switch (top_load.kind) {
    case TopLoadKind::Toroid:
      return torus_panels(top_load.major_radius, top_load.minor_radius, top_load.centre_height, panels);
    case TopLoadKind::Sphere: return sphere_panels(top_load.minor_radius, top_load.centre_height, panels);
    case TopLoadKind::None: break;
  }
  return {};
}

// The potential coefficients made symmetric: collocation at the panels'
// centres leaves them a little apart, the mean is the Galerkin form's to
// that order and keeps the matrix positive definite.
void symmetrize(Eigen::MatrixXd& p) { p = (0.5 * (p + p.transpose())).eval(); }

}  // namespace

double potential_unit_farads() { return 2 * std::numbers::pi * std::numbers::pi * kVacuumPermittivity; }

NodeCapacitance node_capacitance(const CoilGeometry& coil, int bands, int panels) {
  const int m = bands;
  const double w = coil.length / m;
  const double a = coil.radius;
  const double base = coil.bottom;
  // 0: the grounded half band at the base; 1..m-1: the full bands centred
  // on nodes 1..m-1; m: the half band at the top; then the top-load's panels.
  std::vector<RingPanel> rings;
  rings.push_back({a, base + w / 4, 0, 1, w / 2});
  for (int k = 1; k < m; ++k) rings.push_back({a, base + k * w, 0, 1, w});
  rings.push_back({a, coil.top() - w / 4, 0, 1, w / 2});
  for (const RingPanel& panel : top_load_panels(coil.top_load, panels)) rings.push_back(panel);
  const int n = static_cast<int>(rings.size());
  const double ceiling = coil.ceiling;

  Eigen::MatrixXd p(n, n);
  // The full bands are alike: their free-space (and same-sign image) terms
  // depend on the difference of their indices, the opposite-sign images on
  // the sum.
  std::vector<double> by_difference(m);
  for (int d = 0; d + 1 < m; ++d) {
    by_difference[d] = same_sign_potential(a, rings[1].z, rings[1 + d], ceiling);
  }
  std::vector<double> by_sum(2 * m + 1, 0.0);
  for (int s = 2; s <= 2 * m - 2; ++s) {
    const RingPanel band{a, base + s * w / 2, 0, 1, w};
    by_sum[s] = opposite_sign_potential(a, band.z, band, ceiling);
  }
  for (int i = 1; i < m; ++i) {
    for (int j = 1; j < m; ++j) p(i, j) = by_difference[std::abs(i - j)] - by_sum[i + j];
  }
  // Every other pair one by one.
  for (int i = 0; i < n; ++i) {
    const bool full_i = i >= 1 && i < m;
    for (int j = 0; j < n; ++j) {
      const bool full_j = j >= 1 && j < m;
      if (full_i && full_j) continue;
      p(i, j) = grounded_potential(rings[i], rings[j], ceiling);
    }
  }
  symmetrize(p);

  // Which node each ring's charge belongs to: the base's to none (the floor
  // feeds it), the top half band's and the top-load's to node m.
  Eigen::MatrixXd ties = Eigen::MatrixXd::Zero(n, m);
  for (int k = 1; k < m; ++k) ties(k, k - 1) = 1;
  for (int i = m; i < n; ++i) ties(i, m - 1) = 1;
  const Eigen::LLT<Eigen::MatrixXd> factor(p);
  const Eigen::MatrixXd charges = factor.solve(ties);  // ring charges per node volt
  const double unit = potential_unit_farads();
  NodeCapacitance out;
  out.nodes = unit * (ties.transpose() * charges);
  out.nodes = (0.5 * (out.nodes + out.nodes.transpose())).eval();
  out.top_load = Eigen::VectorXd::Zero(m);
  for (int i = m + 1; i < n; ++i) out.top_load += unit * charges.row(i).transpose();
  return out;
}

double isolated_capacitance(const TopLoad& top_load, double ceiling, int panels, bool floor) {
  const std::vector<RingPanel> rings = top_load_panels(top_load, panels);
  const int n = static_cast<int>(rings.size());
  if (n == 0) return 0;
  Eigen::MatrixXd p(n, n);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      p(i, j) =
          floor ? grounded_potential(rings[i], rings[j], ceiling) : panel_potential(rings[i].r, rings[i].z, rings[j]);
    }
  }
  symmetrize(p);
  const Eigen::VectorXd charges = Eigen::LLT<Eigen::MatrixXd>(p).solve(Eigen::VectorXd::Ones(n));
  return potential_unit_farads() * charges.sum();
}

}  // namespace korvex
