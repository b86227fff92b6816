#pragma once
// The rotary spark gap as two designs: the break rate from the rotor speed
// and the number of rotating electrodes, and the speed of the electrodes from
// the diameter of their pattern and the rotor speed. Every value is a
// single-precision working value, rounded once when its step stores it.
// Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex {

/// Which limit refused a design, for both calculations of the section.
enum class RotaryGapVerdict {
  Accepted,
  RotorTooFast,      ///< above 6000 revolutions per minute
  BreakRateTooHigh,  ///< above 2000 breaks per second
  BreakRateTooLow,   ///< below 120 breaks per second
  ElectrodeTooFast,  ///< above 150 miles per hour
  Fault,             ///< a step was not a finite single (the design's fault)
};

struct BreakRateInputs {
  float rotor_rpm = 0;        ///< revolutions per minute
  float electrode_count = 0;  ///< rotating electrodes
};

struct BreakRateResults {
  float breaks_per_second = kNotComputed;
};

struct BreakRateDesign {
  BreakRateInputs inputs;
  RotaryGapVerdict verdict = RotaryGapVerdict::Accepted;
  Fault fault = Fault::None;
  BreakRateResults results;
};

struct ElectrodeSpeedInputs {
  float pattern_diameter = 0;  ///< inch, the circle the rotating electrodes sit on
  float rotor_rpm = 0;         ///< revolutions per minute
};

struct ElectrodeSpeedResults {
  float feet_per_second = kNotComputed;
  float miles_per_hour = kNotComputed;
};

struct ElectrodeSpeedDesign {
  ElectrodeSpeedInputs inputs;
  RotaryGapVerdict verdict = RotaryGapVerdict::Accepted;
  Fault fault = Fault::None;
  ElectrodeSpeedResults results;
};

/// The rotor speed against its most 6000 rpm (accepted), for both designs.
RotaryGapVerdict check_rotor_speed(float rotor_rpm);

/// The fault of the pattern's circumference (Fault::None when it fits a
/// single). The circumference is the first step of the electrode speed and is
/// worked out before the rotor speed is asked, so an unbounded diameter shows
/// its fault at once.
Fault pattern_diameter_fault(float pattern_diameter);

/// The rotor speed, the break rate (rotor speed / 60 x electrode count, stored
/// once) and its range of 120 to 2000 per second, both ends accepted. An
/// electrode count of 0 is a break rate too low; an unbounded count a Fault.
BreakRateDesign design_break_rate(const BreakRateInputs& inputs);

/// The pattern's circumference, the rotor speed, the speed in inches and feet
/// per second and in miles per hour (each stored), and at most 150 mph
/// (accepted). A negative diameter gives a negative speed, which is accepted.
ElectrodeSpeedDesign design_electrode_speed(const ElectrodeSpeedInputs& inputs);

/// The limits each design tests, in its order.
std::span<const DesignLimit> break_rate_limits();
std::span<const DesignLimit> electrode_speed_limits();

/// "accepted", "rotor-too-fast", ... for data output.
std::string_view rotary_gap_verdict_key(RotaryGapVerdict verdict);

/// The section's own words for a refusal (empty text for Accepted and Fault).
VerdictMessage rotary_gap_message(RotaryGapVerdict verdict);

/// The designs' values for JSON and CSV, in the reports' order.
std::span<const ResultField<BreakRateDesign>> break_rate_fields();
std::span<const ResultField<ElectrodeSpeedDesign>> electrode_speed_fields();

}  // namespace korvex
