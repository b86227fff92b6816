#include "primary/spiral_primary_calc.h"

#include "rules/arithmetic.h"

namespace korvex {
namespace {

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first.
// 4 pi squared as the program has always had it: 39.47, not 39.478.
constexpr double kResonanceConstant = 39.47;
constexpr double kMicrohenriesPerHenry = 1000000;
// Wheeler's flat spiral constants.
constexpr double kRadiusFactor = 8;
constexpr double kWidthFactor = 11;

}  // namespace

float needed_inductance(float frequency, float capacitance) {
  const float henries = store(divide(
      1.0, double(frequency) * frequency * kResonanceConstant * capacitance));
  return store(double(henries) * kMicrohenriesPerHenry);
}

SpiralTurn spiral_turn(const SpiralGeometry& geometry, int turns) {
  const double n = turns;
  SpiralTurn turn{};
  turn.turns_ = turns;
  turn.width_ = store(double(geometry.conductor_diameter_) * n +
                      double(geometry.turn_spacing_) * (n - 1));
  turn.mean_radius_ = store(double(turn.width_) / 2 + double(geometry.secondary_diameter_) / 2 +
                            geometry.inside_clearance_);
  const double radius = turn.mean_radius_;
  turn.inductance_ = store(divide(radius * radius * (n * n),
                                  kRadiusFactor * radius + kWidthFactor * turn.width_));
  turn.outer_diameter_ = store(double(turn.width_) * 2 + double(geometry.inside_clearance_) * 2 +
                               geometry.secondary_diameter_);
  turn.inner_diameter_ =
      store(double(geometry.inside_clearance_) * 2 + geometry.secondary_diameter_);
  return turn;
}

SpiralSearch find_spiral_turns(const SpiralGeometry& geometry, float needed) {
  SpiralSearch search{};
  search.lines_.reserve(kLastSpiralTurns - kFirstSpiralTurns + 1);  // one allocation at most
  for (int n = kFirstSpiralTurns; n <= kLastSpiralTurns; ++n) {
    try {
      search.last_ = spiral_turn(geometry, n);
    } catch (const NumericFault& fault) {
      search.outcome_ = SpiralOutcome::Fault;
      search.fault_ = fault.kind();
      return search;
    }
    const float inductance = search.last_.inductance_;
    // The first spiral is tested before its line is shown.
    if (n == kFirstSpiralTurns && inductance > needed) {
      search.outcome_ = SpiralOutcome::TooMuchAtFirstTurns;
      return search;
    }
    search.lines_.push_back(search.last_);
    if (inductance >= needed) {
      search.outcome_ = SpiralOutcome::Found;
      return search;
    }
  }
  search.outcome_ = SpiralOutcome::TooLittleAtLastTurns;
  return search;
}

}  // namespace korvex
