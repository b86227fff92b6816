#include "gaps/rotary_gap_calc.h"

#include "rules/arithmetic.h"

namespace korvex {
namespace {

constexpr float kSecondsPerMinute = 60.f;
constexpr float kInchesPerFoot = 12.f;
/// Pi as the original wrote it.
constexpr float kPi = 3.14f;
/// Feet per second in one mile per hour, as the original rounded it (not 1.4667).
constexpr float kFeetPerSecondPerMph = 1.466f;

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
