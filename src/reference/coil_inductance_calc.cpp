#include "reference/coil_inductance_calc.h"

#include <array>

namespace korvex {
namespace {

// The solenoid's length limit, in radii: four diameters.
constexpr double kMostLengthInRadii = 8.0;

// Both formulas share one shape: r^2 x N^2 / denominator, each square stored
// once, the quotient stored last. The formulas' constants (2, 9, 10, 8, 11)
// enter at their decimal value, like every constant written into a formula.
float wheeler(Steps& s, float radius, float turns, double denominator) {
  const float radius_squared = s.store(double(radius) * radius);
  const float turns_squared = s.store(double(turns) * turns);
  return s.store(s.divide(double(radius_squared) * turns_squared, denominator));
}

}  // namespace

SolenoidCoil design_solenoid_coil(const SolenoidCoilInputs& inputs) {
  SolenoidCoil coil{.inputs = inputs};
  Steps s;
  const float radius = s.store(double(inputs.diameter) / 2);
  // A negative radius with a positive length is always too long.
  coil.too_long = kMostLengthInRadii * radius < inputs.length;
  const float inductance = wheeler(s, radius, inputs.turns, 9.0 * radius + 10.0 * inputs.length);
  if (s.faulted()) {
    coil.verdict = SolenoidCoilVerdict::Fault;
    coil.fault = s.fault();
    return coil;
  }
  coil.results.inductance_uh = inductance;
  return coil;
}

std::string_view solenoid_coil_verdict_key(SolenoidCoilVerdict verdict) {
  switch (verdict) {
    case SolenoidCoilVerdict::Accepted: return "accepted";
    case SolenoidCoilVerdict::Fault: return "numeric-fault";
  }
  return "";
}

std::span<const ResultField<SolenoidCoil>> solenoid_coil_fields() {
  using F = ResultField<SolenoidCoil>;
  static constexpr std::array kFields{
      F{"inductance_uh", [](const SolenoidCoil& c) { return c.results.inductance_uh; }},
  };
  return kFields;
}

SpiralCoil design_spiral_coil(const SpiralCoilInputs& inputs) {
  SpiralCoil coil{.inputs = inputs};
  Steps s;
  const float inductance = wheeler(s, inputs.mean_radius, inputs.turns, 8.0 * inputs.mean_radius + 11.0 * inputs.width);
  if (s.faulted()) {
    coil.verdict = SpiralCoilVerdict::Fault;
    coil.fault = s.fault();
    return coil;
  }
  coil.results.inductance_uh = inductance;
  return coil;
}

std::string_view spiral_coil_verdict_key(SpiralCoilVerdict verdict) {
  switch (verdict) {
    case SpiralCoilVerdict::Accepted: return "accepted";
    case SpiralCoilVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage spiral_coil_message(SpiralCoilVerdict) { return {}; }

std::span<const ResultField<SpiralCoil>> spiral_coil_fields() {
  using F = ResultField<SpiralCoil>;
  static constexpr std::array kFields{
      F{"inductance_uh", [](const SpiralCoil& c) { return c.results.inductance_uh; }},
  };
  return kFields;
}

}  // namespace korvex
