/*
 * Finds the coupling k = M / sqrt(L1 L2) from three inductances: the spiral's, summed over its
 * turns as circles, the winding's as a current sheet, and the mutual one between them. Lengths are
 * converted to metres first, and the split frequencies and transfer time then follow from k.
 */
#include "field/primary_coupling.h"

#include <cmath>
#include <vector>

#include "field/winding_inductance.h"
#include "numerics/gauss_legendre.h"

namespace korvex {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kBands = 64;
constexpr int kPointsPerBand = 4;

}  // namespace

Coupling couple_primary(const SpiralTurns& spiral, const FieldInputs& secondary, float frequency_khz) {
  Coupling out;
  // Turns are rounded to whole circles, so 6.4 counts as 6 and 6.5 as 7. The negated comparisons
  // below also reject NaN, leaving every result at kNotComputed.
  const int turns = static_cast<int>(std::lround(spiral.turns));
  if (turns < 1 || !(secondary.turns > 0) || !(frequency_khz > 0)) return out;
  const double conductor = double(spiral.conductor_diameter) * kMetresPerInch;
  const double pitch = conductor + double(spiral.spacing) * kMetresPerInch;
  std::vector<double> radii;
  radii.reserve(static_cast<std::size_t>(turns));
  // Radii run to the conductor's centre: inner diameter 10, conductor 0.25 and spacing 0.25 inches
  // give 5.125, then 5.625.
  for (int i = 0; i < turns; ++i)
    radii.push_back(double(spiral.inner_diameter) / 2 * kMetresPerInch + conductor / 2 + i * pitch);

  double primary = 0;
  for (int i = 0; i < turns; ++i) {
    primary += loop_inductance(radii[i], conductor / 2);
    // Visiting both (i, j) and (j, i) supplies the factor 2 of each pair's mutual term.
    for (int j = 0; j < turns; ++j) {
      if (j != i) primary += coaxial_mutual_inductance(radii[i], radii[j], 0);
    }
  }

  const double a = double(secondary.diameter) / 2 * kMetresPerInch;
  const double length = double(secondary.length) * kMetresPerInch;
  const double plane = double(spiral.height) * kMetresPerInch;  // above the winding's bottom
  const double turns_per_band = double(secondary.turns) / kBands;
  const double w = length / kBands;
  const GaussRule& rule = gauss_legendre(kPointsPerBand);
  double mutual = 0;
  for (int band = 0; band < kBands; ++band) {
    for (int p = 0; p < rule.size; ++p) {
      // The points span -1 to 1 and their weights sum to 2, hence the halves here and below.
      const double z = (band + 0.5) * w + rule.points[p] * w / 2;
      for (const double r : radii)
        mutual += rule.weights[p] / 2 * turns_per_band * coaxial_mutual_inductance(r, a, z - plane);
    }
  }
  const double whole = sheet_inductance(a, length, double(secondary.turns) / length);
  const double k = mutual / std::sqrt(primary * whole);
  out.k = static_cast<float>(k);
  out.mutual_inductance_uh = static_cast<float>(mutual * 1e6);
  out.primary_inductance_uh = static_cast<float>(primary * 1e6);
  const double f = frequency_khz;
  // Needs 0 < k < 1. For k = 0.2 these are 0.913 f and 1.118 f, giving about 4.87 half cycles.
  const double lower = f / std::sqrt(1 + k);
  const double upper = f / std::sqrt(1 - k);
  out.lower_frequency_khz = static_cast<float>(lower);
  out.upper_frequency_khz = static_cast<float>(upper);
  out.transfer_half_cycles = static_cast<float>(f / (upper - lower));
  return out;
}

}  // namespace korvex
