#include "secondary/secondary_coil_calc.h"

#include "frame/arithmetic.h"

namespace korvex {
namespace {

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first; only
// each step's result, and the wire diameter from the gauge table, are singles.
constexpr double kEnamelAllowance = 0.0018;  // inch, enamel on both sides
constexpr float kMinimumTurns = 350.f;
constexpr float kMaximumTurns = 1000.f;
constexpr float kMinimumInductanceMh = 5.f;

}  // namespace

AspectRatioCheck check_aspect_ratio(float length, float diameter) {
  const double d = diameter;
  if (4.5 * d < length) return AspectRatioCheck::TooHigh;
  if (1.25 * d > length) return AspectRatioCheck::TooLow;
  return AspectRatioCheck::Accepted;
}

float winding_turns(float length, float wire_diameter) {
  return store(double(length) / wire_diameter);
}

TurnCountCheck check_turn_count(float turns) {
  if (turns > kMaximumTurns) return TurnCountCheck::TooMany;
  if (turns < kMinimumTurns) return TurnCountCheck::TooFew;
  return TurnCountCheck::Accepted;
}

SecondaryCoilResults compute_secondary_coil(float length, float diameter, float wire_diameter) {
  const double l = length;
  const double d = diameter;
  SecondaryCoilResults r{};
  r.bare_diameter = store(double(wire_diameter) - kEnamelAllowance);
  r.turns = winding_turns(length, wire_diameter);
  r.frequency_factor = store(power(l / d, 0.2) * 1.175 / (double(r.turns) * d));
  r.resonant_frequency = store(double(r.frequency_factor) * 1000000);
  r.wire_length = store(d * 3.14 * r.turns / 12);
  r.aspect_ratio = store(l / d);
  r.radius = store(d / 2);
  r.inductance_first_uh = store(power(r.radius, 2) * power(r.turns, 2) / (9.0 * r.radius + 10.0 * l));
  r.inductance_mh = store(double(r.inductance_first_uh) / 1000);
  // The reactance uses the microhenry value brought back from the rounded
  // millihenry one, as the shown figures always have.
  r.inductance_second_uh = store(double(r.inductance_mh) * 1000);
  r.frequency_mhz = store(double(r.resonant_frequency) / 1000);
  r.resistance_factor = store(square_root(r.frequency_mhz) * 0.02 / r.bare_diameter);
  r.rf_resistance = store(double(r.resistance_factor) / 2 * r.wire_length);
  r.reactance = store(6.28 * r.frequency_mhz * r.inductance_second_uh);
  r.unloaded_q = store(double(r.reactance) / r.rf_resistance);
  // The MHz value is formed a second time for the capacitance; it is the same
  // single as frequency_mhz, and stays a step of its own to keep the order.
  const float frequency_mhz_again = store(double(r.resonant_frequency) / 1000);
  r.frequency_mhz_squared = store(double(frequency_mhz_again) * frequency_mhz_again);
  r.inductance_h = store(double(r.inductance_mh) / 1000);
  r.self_capacitance_pf = store(1 / (39.43 * r.frequency_mhz_squared * r.inductance_h));
  r.loaded_q = store(double(r.unloaded_q) / 2.8);
  r.lowered_frequency = store(double(r.resonant_frequency) * 0.707);
  return r;
}

bool inductance_too_low(const SecondaryCoilResults& results) {
  return results.inductance_mh < kMinimumInductanceMh;
}

}  // namespace korvex
