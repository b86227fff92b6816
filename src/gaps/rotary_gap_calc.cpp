/*
 * Works out the break rate and the electrode speed as plain values: each design function copies
 * its inputs into a design, runs its steps and returns it with a verdict. Products and quotients
 * are formed in double and pass through Steps, which rounds each stored one to single and records
 * a fault. A function returns at the first refusal or fault that stops the arithmetic, so results
 * not reached stay kNotComputed. The functions after them turn a verdict into a key or a message
 * and expose the limits and result fields as tables for other code.
 */
#include "gaps/rotary_gap_calc.h"

#include <array>

namespace korvex {
namespace {

// The limits of the designs, each accepted itself.
/// The fastest safe rotor, revolutions per minute.
constexpr DesignLimit kMostRotorRpm{"rotor-too-fast", "rotor speed", LimitSide::AtMost, 6000, "rpm"};
/// The break rates a Tesla coil primary can use, per second.
constexpr DesignLimit kMostBreaksPerSecond{"break-rate-too-high", "break rate", LimitSide::AtMost, 2000, "bps"};
constexpr DesignLimit kLeastBreaksPerSecond{"break-rate-too-low", "break rate", LimitSide::AtLeast, 120, "bps"};
/// The fastest safe electrode, miles per hour.
constexpr DesignLimit kMostElectrodeMph{"electrode-too-fast", "electrode speed", LimitSide::AtMost, 150, "mph"};
// The upper bound stands before the lower one, the order in which design_break_rate tests them.
constexpr std::array kBreakRateLimits{kMostRotorRpm, kMostBreaksPerSecond, kLeastBreaksPerSecond};
constexpr std::array kElectrodeSpeedLimits{kMostRotorRpm, kMostElectrodeMph};

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first:
// 3.14 as a single would show 10 inches at 3000 rpm as 89.24512 mph, not 89.24511.
constexpr double kSecondsPerMinute = 60;
constexpr double kInchesPerFoot = 12;
/// Pi to two decimals.
constexpr double kPi = 3.14;
/// Feet per second in one mile per hour, to three decimals (1.466, not 1.4667).
constexpr double kFeetPerSecondPerMph = 1.466;

// Works on its own copy, so the inputs survive into the returned design. The callers use it before
// they assign results, which therefore stay kNotComputed.
template <class Design>
Design with_fault(Design design, const Steps& s) {
  design.verdict = RotaryGapVerdict::Fault;
  design.fault = s.fault();
  return design;
}

}  // namespace

// Only the upper side is tested: exactly 6000 passes, and so does a negative speed.
RotaryGapVerdict check_rotor_speed(float rotor_rpm) {
  if (rotor_rpm > kMostRotorRpm.bound) return RotaryGapVerdict::RotorTooFast;
  return RotaryGapVerdict::Accepted;
}

// Repeats the first step of design_electrode_speed, so the two expressions must stay equal. The
// product cannot overflow in double, only when stored: a diameter of 2e38 fits a single, but its
// circumference of 6.28e38 does not.
Fault pattern_diameter_fault(float pattern_diameter) {
  Steps s;
  (void)s.store(double(pattern_diameter) * kPi);
  return s.fault();
}

// For example, 3000 rpm with 8 electrodes gives 3000 / 60 x 8 = 400 breaks per second, which is
// accepted.
BreakRateDesign design_break_rate(const BreakRateInputs& inputs) {
  BreakRateDesign design;
  design.inputs = inputs;
  design.verdict = check_rotor_speed(inputs.rotor_rpm);
  // A rotor that is too fast ends the design before any rate exists.
  if (design.verdict != RotaryGapVerdict::Accepted) return design;

  Steps s;
  const float rate = s.store(double(inputs.rotor_rpm) / kSecondsPerMinute * inputs.electrode_count);
  if (s.faulted()) return with_fault(design, s);
  // Kept before the range test, so a refused rate can still be read: 3000 rpm with 2 electrodes is
  // BreakRateTooLow and holds 100.
  design.results.breaks_per_second = rate;
  if (rate > kMostBreaksPerSecond.bound) {
    design.verdict = RotaryGapVerdict::BreakRateTooHigh;
  } else if (rate < kLeastBreaksPerSecond.bound) {
    design.verdict = RotaryGapVerdict::BreakRateTooLow;
  }
  return design;
}

// For example, 10 inches at 3000 rpm gives a circumference of 31.4 inches, then 1570 inches per
// second, 130.83 feet per second and about 89.245 mph.
ElectrodeSpeedDesign design_electrode_speed(const ElectrodeSpeedInputs& inputs) {
  ElectrodeSpeedDesign design;
  design.inputs = inputs;
  Steps s;
  const float circumference = s.store(double(inputs.pattern_diameter) * kPi);
  if (s.faulted()) return with_fault(design, s);
  // Tested after the circumference, so an overflowing diameter is reported as a Fault even when
  // the rotor is also too fast.
  design.verdict = check_rotor_speed(inputs.rotor_rpm);
  if (design.verdict != RotaryGapVerdict::Accepted) return design;

  // Each step starts from the rounded single of the step before. Merging them into one expression
  // would drop those roundings and could change the last digits shown.
  const float inches_per_second = s.store(double(circumference) * inputs.rotor_rpm / kSecondsPerMinute);
  const float feet_per_second = s.store(double(inches_per_second) / kInchesPerFoot);
  const float miles_per_hour = s.store(double(feet_per_second) / kFeetPerSecondPerMph);
  // One test covers the three stores above, so it relies on Steps remembering an earlier fault. A
  // diameter of 1e38 passes the first step, yet at 6000 rpm it overflows here.
  if (s.faulted()) return with_fault(design, s);
  design.results = {feet_per_second, miles_per_hour};
  // Both speeds are already stored, so a refused design keeps them: 20 inches at 3000 rpm is
  // refused with about 178.5 mph.
  if (miles_per_hour > kMostElectrodeMph.bound) design.verdict = RotaryGapVerdict::ElectrodeTooFast;
  return design;
}

// The span views a constant that lives for the whole program, so a caller may keep it.
std::span<const DesignLimit> break_rate_limits() { return kBreakRateLimits; }
std::span<const DesignLimit> electrode_speed_limits() { return kElectrodeSpeedLimits; }

// The four refusal keys repeat the first strings of the DesignLimit constants above, so a rename
// has to reach both places.
std::string_view rotary_gap_verdict_key(RotaryGapVerdict verdict) {
  switch (verdict) {
    case RotaryGapVerdict::Accepted: return "accepted";
    case RotaryGapVerdict::RotorTooFast: return "rotor-too-fast";
    case RotaryGapVerdict::BreakRateTooHigh: return "break-rate-too-high";
    case RotaryGapVerdict::BreakRateTooLow: return "break-rate-too-low";
    case RotaryGapVerdict::ElectrodeTooFast: return "electrode-too-fast";
    case RotaryGapVerdict::Fault: return "numeric-fault";
  }
  return "";
}

// The bounds are spelled out in these texts, so changing a DesignLimit means editing its message
// too.
VerdictMessage rotary_gap_message(RotaryGapVerdict verdict) {
  switch (verdict) {
    case RotaryGapVerdict::Accepted:
    case RotaryGapVerdict::Fault: return {};
    case RotaryGapVerdict::RotorTooFast: return {"DANGER! EXCESSIVE ROTOR SPEED - EXCEEDS 6000 RPM", {}};
    case RotaryGapVerdict::BreakRateTooHigh: return {"BREAK RATE TOO HIGH - EXCEEDS 2000 BPS", {}};
    case RotaryGapVerdict::BreakRateTooLow: return {"BREAK RATE TOO LOW - LESS THAN 120 BPS", {}};
    case RotaryGapVerdict::ElectrodeTooFast: return {"DANGER! EXCESSIVE ELECTRODE SPEED - EXCEEDS 150 MPH", {}};
  }
  return {};
}

std::span<const ResultField<BreakRateDesign>> break_rate_fields() {
  using F = ResultField<BreakRateDesign>;
  // Static because the span only points at the array, which must outlive the call.
  static constexpr std::array kFields{
      F{"break_rate_bps", [](const BreakRateDesign& d) { return d.results.breaks_per_second; }},
  };
  return kFields;
}

std::span<const ResultField<ElectrodeSpeedDesign>> electrode_speed_fields() {
  using F = ResultField<ElectrodeSpeedDesign>;
  static constexpr std::array kFields{
      F{"electrode_speed_fps", [](const ElectrodeSpeedDesign& d) { return d.results.feet_per_second; }},
      F{"electrode_speed_mph", [](const ElectrodeSpeedDesign& d) { return d.results.miles_per_hour; }},
  };
  return kFields;
}

}  // namespace korvex
