#include "secondary/secondary_coil_calc.h"

#include <array>

namespace korvex {
namespace {

// The limits of the design, in the order the chain tests them. Each bound is
// a whole number or a short decimal, so comparing a single with it as a
// double is the comparison with the single of the same value.
constexpr std::string_view kAspectRatio = "aspect ratio (length / diameter)";
constexpr DesignLimit kMostAspectRatio{"aspect-ratio-too-high", kAspectRatio, LimitSide::AtMost, 4.5};
constexpr DesignLimit kLeastAspectRatio{"aspect-ratio-too-low", kAspectRatio, LimitSide::AtLeast, 1.25};
constexpr DesignLimit kLeastGauge{"gauge-out-of-range", "wire gauge", LimitSide::AtLeast, 10};
constexpr DesignLimit kMostGauge{"gauge-out-of-range", "wire gauge", LimitSide::AtMost, 30};
constexpr DesignLimit kGaugeOfTable{
    "gauge-not-in-table", "wire gauge", LimitSide::Rule, 0, {}, "an even gauge of the wire table"};
constexpr DesignLimit kLeastTurns{"too-few-turns", "turns", LimitSide::AtLeast, 350};
constexpr DesignLimit kMostTurns{"too-many-turns", "turns", LimitSide::AtMost, 1000};
constexpr DesignLimit kLeastInductance{"not-enough-inductance", "inductance", LimitSide::AtLeast, 5, "mH"};
constexpr std::array kLimits{kMostAspectRatio, kLeastAspectRatio, kLeastGauge, kMostGauge,
                             kGaugeOfTable,    kLeastTurns,       kMostTurns,  kLeastInductance};

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first; only
// each step's result, and the wire diameter from the gauge table, are singles.
constexpr double kEnamelAllowance = 0.0018;  // inch, enamel on both sides

void compute_values(Steps& s, float length, float diameter, float wire_diameter, SecondaryCoilResults& r) {
  const double l = length;
  const double d = diameter;
  const float bare_diameter = s.store(double(wire_diameter) - kEnamelAllowance);
  const float frequency_factor = s.store(s.power(l / d, 0.2) * 1.175 / (double(r.turns) * d));
  r.resonant_frequency = s.store(double(frequency_factor) * 1000000);
  r.wire_length = s.store(d * 3.14 * r.turns / 12);
  r.aspect_ratio = s.store(l / d);
  const float radius = s.store(d / 2);
  const float inductance_first_uh = s.store(s.power(radius, 2) * s.power(r.turns, 2) / (9.0 * radius + 10.0 * l));
  r.inductance_mh = s.store(double(inductance_first_uh) / 1000);
  // The reactance uses the microhenry value brought back from the rounded
  // millihenry one, as the shown figures always have.
  const float inductance_second_uh = s.store(double(r.inductance_mh) * 1000);
  const float frequency_mhz = s.store(double(r.resonant_frequency) / 1000);
  const float resistance_factor = s.store(s.square_root(frequency_mhz) * 0.02 / bare_diameter);
  r.rf_resistance = s.store(double(resistance_factor) / 2 * r.wire_length);
  r.reactance = s.store(6.28 * frequency_mhz * inductance_second_uh);
  r.unloaded_q = s.store(double(r.reactance) / r.rf_resistance);
  // The MHz value is formed a second time for the capacitance: the same single
  // as before, kept as a step of its own to keep the order of the steps.
  const float frequency_mhz_again = s.store(double(r.resonant_frequency) / 1000);
  const float frequency_mhz_squared = s.store(double(frequency_mhz_again) * frequency_mhz_again);
  const float inductance_h = s.store(double(r.inductance_mh) / 1000);
  r.self_capacitance_pf = s.store(1 / (39.43 * frequency_mhz_squared * inductance_h));
  r.loaded_q = s.store(double(r.unloaded_q) / 2.8);
  r.lowered_frequency = s.store(double(r.resonant_frequency) * 0.707);
}

}  // namespace

SecondaryCoilVerdict check_aspect_ratio(float length, float diameter) {
  const double d = diameter;
  if (kMostAspectRatio.bound * d < length) return SecondaryCoilVerdict::AspectRatioTooHigh;
  if (kLeastAspectRatio.bound * d > length) return SecondaryCoilVerdict::AspectRatioTooLow;
  return SecondaryCoilVerdict::Accepted;
}

SecondaryCoilVerdict check_wire_gauge(float gauge) {
  if (gauge < kLeastGauge.bound || gauge > kMostGauge.bound) return SecondaryCoilVerdict::GaugeOutOfRange;
  if (find_wire(gauge) == nullptr) return SecondaryCoilVerdict::GaugeNotInTable;
  return SecondaryCoilVerdict::Accepted;
}

SecondaryCoil design_secondary_coil(const SecondaryCoilInputs& inputs) {
  SecondaryCoil coil;
  coil.inputs = inputs;
  coil.verdict = check_aspect_ratio(inputs.length, inputs.diameter);
  if (coil.verdict != SecondaryCoilVerdict::Accepted) return coil;
  coil.verdict = check_wire_gauge(inputs.gauge);
  if (coil.verdict != SecondaryCoilVerdict::Accepted) return coil;
  coil.wire = find_wire(inputs.gauge);

  Steps s;
  SecondaryCoilResults& r = coil.results;
  // The turns are computed and shown before they are tested, so a refused
  // winding still tells how many turns it would have had.
  r.turns = s.store(double(inputs.length) / coil.wire->diameter);
  if (s.faulted()) {
    r.turns = kNotComputed;
    coil.verdict = SecondaryCoilVerdict::Fault;
    coil.fault = s.fault();
    return coil;
  }
  if (r.turns > kMostTurns.bound) coil.verdict = SecondaryCoilVerdict::TooManyTurns;
  if (r.turns < kLeastTurns.bound) coil.verdict = SecondaryCoilVerdict::TooFewTurns;
  if (coil.verdict != SecondaryCoilVerdict::Accepted) return coil;

  // Within the accepted aspect ratios and turn counts every step is finite
  // and positive.
  compute_values(s, inputs.length, inputs.diameter, coil.wire->diameter, r);
  if (r.inductance_mh < kLeastInductance.bound) coil.verdict = SecondaryCoilVerdict::NotEnoughInductance;
  return coil;
}

std::span<const DesignLimit> secondary_coil_limits() { return kLimits; }

std::string_view secondary_coil_verdict_key(SecondaryCoilVerdict verdict) {
  switch (verdict) {
    case SecondaryCoilVerdict::Accepted: return "accepted";
    case SecondaryCoilVerdict::AspectRatioTooHigh: return "aspect-ratio-too-high";
    case SecondaryCoilVerdict::AspectRatioTooLow: return "aspect-ratio-too-low";
    case SecondaryCoilVerdict::GaugeOutOfRange: return "gauge-out-of-range";
    case SecondaryCoilVerdict::GaugeNotInTable: return "gauge-not-in-table";
    case SecondaryCoilVerdict::TooManyTurns: return "too-many-turns";
    case SecondaryCoilVerdict::TooFewTurns: return "too-few-turns";
    case SecondaryCoilVerdict::NotEnoughInductance: return "not-enough-inductance";
    case SecondaryCoilVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage secondary_coil_message(SecondaryCoilVerdict verdict) {
  constexpr std::string_view kRatioAdvice = "SUGGEST L/D RATIO BETWEEN 2-1 AND 4-1";
  switch (verdict) {
    case SecondaryCoilVerdict::Accepted:
    case SecondaryCoilVerdict::Fault: return {};
    case SecondaryCoilVerdict::AspectRatioTooHigh:
      return {"ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)", kRatioAdvice};
    case SecondaryCoilVerdict::AspectRatioTooLow:
      return {"ASPECT RATIO (L/D) RATIO TOO LOW, (LESS THAN 1.25-1)", kRatioAdvice};
    case SecondaryCoilVerdict::GaugeOutOfRange: return {"INVALID INPUT WIRE GAUGE MUST BE 10-30 GA.", {}};
    case SecondaryCoilVerdict::GaugeNotInTable: return {"INVALID INPUT", {}};
    // The turn ranges these suggest are advice, not the limits.
    case SecondaryCoilVerdict::TooManyTurns:
      return {"EXCEEDS 1000 TURNS, USE LARGER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 400 AND 800 TURNS.", {}};
    case SecondaryCoilVerdict::TooFewTurns:
      return {"LESS THAN 350 TURNS, USE SMALLER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 500 AND 800 TURNS.", {}};
    case SecondaryCoilVerdict::NotEnoughInductance: return {"NOT ENOUGH INDUCTANCE,<5 MH.", {}};
  }
  return {};
}

std::span<const ResultField<SecondaryCoil>> secondary_coil_fields() {
  using F = ResultField<SecondaryCoil>;
  static constexpr std::array kFields{
      F{"turns", [](const SecondaryCoil& c) { return c.results.turns; }},
      F{"resonant_frequency_khz", [](const SecondaryCoil& c) { return c.results.resonant_frequency; }},
      F{"wire_length_ft", [](const SecondaryCoil& c) { return c.results.wire_length; }},
      F{"aspect_ratio", [](const SecondaryCoil& c) { return c.results.aspect_ratio; }},
      F{"rf_resistance_ohm", [](const SecondaryCoil& c) { return c.results.rf_resistance; }},
      F{"reactance_ohm", [](const SecondaryCoil& c) { return c.results.reactance; }},
      F{"unloaded_q", [](const SecondaryCoil& c) { return c.results.unloaded_q; }},
      F{"inductance_mh", [](const SecondaryCoil& c) { return c.results.inductance_mh; }},
      F{"self_capacitance_pf", [](const SecondaryCoil& c) { return c.results.self_capacitance_pf; }},
      F{"loaded_q", [](const SecondaryCoil& c) { return c.results.loaded_q; }},
      F{"lowered_frequency_khz", [](const SecondaryCoil& c) { return c.results.lowered_frequency; }},
  };
  return kFields;
}

}  // namespace korvex
