#pragma once
// The break rate of a rotary spark gap and the speed of its rotating
// electrodes. Pure arithmetic on single-precision working values; no I/O.
// Every function throws NumericFault when a stored step leaves single
// precision (an unbounded electrode count or pattern diameter).

namespace korvex {

/// The fastest safe rotor, in revolutions per minute (accepted).
inline constexpr float kMostRotorRpm = 6000.f;
/// The break rates a Tesla coil primary can use, per second (both accepted).
inline constexpr float kMostBreaksPerSecond = 2000.f;
inline constexpr float kLeastBreaksPerSecond = 120.f;
/// The fastest safe electrode, in miles per hour (accepted).
inline constexpr float kMostElectrodeMph = 150.f;

/// Breaks per second: rotor speed / 60 x electrode count, stored once.
float break_rate(float rotor_rpm, float electrode_count);

/// The circumference of the circle the rotating electrodes sit on, in inches.
float pattern_circumference(float pattern_diameter);

struct ElectrodeSpeedResult {
  float inches_per_second;
  float feet_per_second;
  float miles_per_hour;
};

/// The three stored steps of the electrode speed, in order.
ElectrodeSpeedResult electrode_speed(float circumference, float rotor_rpm);

}  // namespace korvex
