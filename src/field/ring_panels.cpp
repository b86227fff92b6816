#include "field/ring_panels.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "numerics/elliptic_integrals.h"
#include "numerics/gauss_legendre.h"

namespace korvex {
namespace {

// A panel closer than this many of its widths is integrated, not taken as
// its centre ring; closer than kSingularWidths its logarithm is taken out.
constexpr double kFarWidths = 10;
constexpr double kSingularWidths = 2.5;
constexpr int kMidPoints = 4;
constexpr int kNearPoints = 8;

// Panels between consecutive corners of a polygon.
std::vector<RingPanel> polygon_panels(const std::vector<double>& r, const std::vector<double>& z) {
  std::vector<RingPanel> panels;
  for (std::size_t i = 0; i + 1 < r.size(); ++i) {
    const double dr = r[i + 1] - r[i];
    const double dz = z[i + 1] - z[i];
    const double w = std::hypot(dr, dz);
    panels.push_back({(r[i] + r[i + 1]) / 2, (z[i] + z[i + 1]) / 2, dr / w, dz / w, w});
  }
  return panels;
}

// The corner radius of a regular polygon whose sides' mean distance from the
// centre is `radius`. A side of half-angle x at corner radius 1 runs from
// the distance cos(x) at its middle to 1 at its ends; the mean over its
// length is (1 + cos^2(x) asinh(tan x) / sin x) / 2.
double corner_radius(double radius, double half_angle) {
  const double c = std::cos(half_angle);
  return radius * 2 / (1 + c * c * std::asinh(std::tan(half_angle)) / std::sin(half_angle));
}

// The integral over s in [-w/2, w/2] of ln sqrt((s - u)^2 + v^2).
double log_distance_integral(double u, double v, double w) {
  auto antiderivative = [v](double x) {
    if (v == 0) return x == 0 ? 0.0 : x * std::log(std::fabs(x)) - x;
    return 0.5 * x * std::log(x * x + v * v) - x + v * std::atan(x / v);
  };
  return antiderivative(w / 2 - u) - antiderivative(-w / 2 - u);
}

}  // namespace

std::vector<RingPanel> cylinder_panels(double radius, double bottom, double top, int count) {
  std::vector<RingPanel> panels;
  panels.reserve(count > 0 ? static_cast<std::size_t>(count) : 0);
  const double w = (top - bottom) / count;
  for (int i = 0; i < count; ++i) panels.push_back({radius, bottom + (i + 0.5) * w, 0, 1, w});
  return panels;
}

std::vector<RingPanel> torus_panels(double major_radius, double minor_radius, double centre_height, int count) {
  const double step = 2 * std::numbers::pi / count;
  const double corner = corner_radius(minor_radius, step / 2);
  std::vector<double> r;
  std::vector<double> z;
  for (int i = 0; i <= count; ++i) {
    // From the innermost point round the outside and back.
    const double angle = std::numbers::pi + i * step;
    r.push_back(major_radius + corner * std::cos(angle));
    z.push_back(centre_height - corner * std::sin(angle));
  }
  return polygon_panels(r, z);
}

std::vector<RingPanel> sphere_panels(double radius, double centre_height, int count) {
  const double step = std::numbers::pi / count;
  const double corner = corner_radius(radius, step / 2);
  std::vector<double> r;
  std::vector<double> z;
  for (int i = 0; i <= count; ++i) {
    const double angle = i * step;  // from the bottom pole
    r.push_back(i == 0 || i == count ? 0.0 : corner * std::sin(angle));
    z.push_back(centre_height - corner * std::cos(angle));
  }
  return polygon_panels(r, z);
}

double ring_potential(double r, double z, double ring_r, double ring_z) {
  const double dz = z - ring_z;
  const double sum = r + ring_r;
  const double difference = r - ring_r;
  const double s_squared = sum * sum + dz * dz;
  return elliptic_k_from_complement((difference * difference + dz * dz) / s_squared) / std::sqrt(s_squared);
}

double panel_potential(double r, double z, const RingPanel& panel) {
  const double dr = r - panel.r;
  const double dz = z - panel.z;
  const double distance = std::hypot(dr, dz);
  if (distance > kFarWidths * panel.w) return ring_potential(r, z, panel.r, panel.z);

  // The charge per unit width along the panel grows with its radius.
  auto density = [&panel](double s) { return (panel.r + s * panel.tr) / (panel.r * panel.w); };
  const double half = panel.w / 2;
  if (distance > kSingularWidths * panel.w) {
    const GaussRule& rule = gauss_legendre(kMidPoints);
    double sum = 0;
    for (int k = 0; k < rule.size; ++k) {
      const double s = half * rule.points[k];
      sum += rule.weights[k] * density(s) * ring_potential(r, z, panel.r + s * panel.tr, panel.z + s * panel.tz);
    }
    return sum * half;
  }

  // Near the panel K(m) = ln(4 S / d) + (a smooth rest), with d the distance
  // to the point and S as in ring_potential: with g = density / S the
  // integrand is g K = (g K + g0 ln d) - g0 ln d, g0 being g at the panel's
  // centre. The first part is smooth enough for the points; the second is
  // integrated in closed form.
  auto g_of = [&](double s, double& log_d) {
    const double qr = panel.r + s * panel.tr;
    const double qz = panel.z + s * panel.tz;
    const double sum = r + qr;
    const double difference = r - qr;
    const double s_squared = sum * sum + (z - qz) * (z - qz);
    const double d_squared = difference * difference + (z - qz) * (z - qz);
    log_d = 0.5 * std::log(d_squared);
    return std::pair{density(s) / std::sqrt(s_squared), elliptic_k_from_complement(d_squared / s_squared)};
  };
  double unused = 0;
  const double g0 = g_of(0, unused).first;
  const GaussRule& rule = gauss_legendre(kNearPoints);
  double sum = 0;
  for (int k = 0; k < rule.size; ++k) {
    double log_d = 0;
    const auto [g, k_of_m] = g_of(half * rule.points[k], log_d);
    sum += rule.weights[k] * (g * k_of_m + g0 * log_d);
  }
  // Along and across the panel from its centre to the point.
  const double u = dr * panel.tr + dz * panel.tz;
  const double v = std::fabs(dr * panel.tz - dz * panel.tr);
  return sum * half - g0 * log_distance_integral(u, v, panel.w);
}

}  // namespace korvex
