#pragma once
// The spirals the flat spiral primary's tests share.

#include <limits>

#include "primary/spiral_primary_calc.h"

namespace korvex::testing {

/// The geometry of the worked examples: a 6 inch secondary, a quarter-inch
/// conductor at a quarter-inch spacing, three quarters of an inch inside.
inline constexpr SpiralGeometry kWorkedGeometry{6.f, 0.25f, 0.25f, 0.75f};

/// The inductance of `turns` turns (3 to 15) of a `geometry` without faults, as the search's
/// line for that turn count shows it: a search that never reaches its target
/// shows every line.
inline float inductance_at(const SpiralGeometry& geometry, int turns) {
  const SpiralSearch search = find_spiral_turns(geometry, std::numeric_limits<float>::max());
  return search.lines.view()[static_cast<std::size_t>(turns - kFirstSpiralTurns)].inductance;
}

}  // namespace korvex::testing
