#include "gaps/rotary_gap_calc.h"

#include "rules/arithmetic.h"

namespace korvex {
namespace {

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first:
// 3.14 as a single would show 10 inches at 3000 rpm as 89.24512 mph, not 89.24511.
constexpr double kSecondsPerMinute = 60;
constexpr double kInchesPerFoot = 12;
/// Pi as the original wrote it.
constexpr double kPi = 3.14;
/// Feet per second in one mile per hour, as the original rounded it (not 1.4667).
constexpr double kFeetPerSecondPerMph = 1.466;

}  // namespace

float break_rate(float rotor_rpm, float electrode_count) {
  return store(double(rotor_rpm) / kSecondsPerMinute * electrode_count);
}

float pattern_circumference(float pattern_diameter) {
  return store(double(pattern_diameter) * kPi);
}

ElectrodeSpeedResult electrode_speed(float circumference, float rotor_rpm) {
  ElectrodeSpeedResult speed{};
  speed.inches_per_second = store(double(circumference) * rotor_rpm / kSecondsPerMinute);
  speed.feet_per_second = store(double(speed.inches_per_second) / kInchesPerFoot);
  speed.miles_per_hour = store(double(speed.feet_per_second) / kFeetPerSecondPerMph);
  return speed;
}

}  // namespace korvex
