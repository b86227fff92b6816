#include "primary/spiral_primary_calc.h"

namespace korvex {
namespace {

// The limits of the design. They are compared at their written decimal value
// (double), like the constants of the formulas: an entered 0.002 is a single
// a little above 0.002 and is accepted.
constexpr DesignLimit kLowestFrequency{"frequency-out-of-range", "frequency", LimitSide::AtLeast, 16, "kHz"};
constexpr DesignLimit kHighestFrequency{"frequency-out-of-range", "frequency", LimitSide::AtMost, 1500, "kHz"};
constexpr DesignLimit kLargestCapacitance{"capacitance-too-large", "capacitance", LimitSide::AtMost, 0.5, "uF"};
constexpr DesignLimit kSmallestCapacitance{"capacitance-too-small", "capacitance", LimitSide::AtLeast, 0.002, "uF"};
constexpr DesignLimit kLargestInductance{"excessive-inductance-required", "needed inductance", LimitSide::AtMost, 200,
                                         "uH"};
constexpr DesignLimit kNarrowestSpacing{"spacing-out-of-range", "turn spacing", LimitSide::AtLeast, 0.25, "in"};
constexpr DesignLimit kWidestSpacing{"spacing-out-of-range", "turn spacing", LimitSide::AtMost, 1, "in"};
// The turn search's first and last turn counts, as limits on the turns that
// reach the needed inductance.
constexpr std::string_view kTurnsToResonate = "turns to resonate";
constexpr DesignLimit kFewestTurns{"too-much-inductance-at-3-turns", kTurnsToResonate, LimitSide::AtLeast,
                                   kFirstSpiralTurns};
constexpr DesignLimit kMostTurns{"too-little-inductance-at-15-turns", kTurnsToResonate, LimitSide::AtMost,
                                 kLastSpiralTurns};
constexpr std::array kLimits{kLowestFrequency,     kHighestFrequency,  kLargestCapacitance,
                             kSmallestCapacitance, kLargestInductance, kNarrowestSpacing,
                             kWidestSpacing,       kFewestTurns,       kMostTurns};

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first.
constexpr double kMicrohenriesPerHenry = 1000000;
// Wheeler's flat spiral constants.
constexpr double kRadiusFactor = 8;
constexpr double kWidthFactor = 11;

// The values of the spiral of one turn count that the search keeps.
struct TurnValues {
  float inductance;      // uH
  float outer_diameter;  // inch
  float inner_diameter;  // inch
};

// The spiral of `turns` turns, each step stored before the next is computed.
// The width counts n conductors and n - 1 gaps. Both diameters are computed
// at every turn count, so a diameter that does not fit a single ends the
// search at the first turn count, as any other step does. A fractional count
// enters every step as it is: the spiral wound up to that point.
TurnValues spiral_turn(Steps& s, const SpiralGeometry& geometry, double turns) {
  const double n = turns;
  const float width = s.store(double(geometry.conductor_diameter) * n + double(geometry.turn_spacing) * (n - 1));
  const double radius =
      s.store(double(width) / 2 + double(geometry.secondary_diameter) / 2 + geometry.inside_clearance);
  TurnValues turn{};
  turn.inductance = s.store(s.divide(radius * radius * (n * n), kRadiusFactor * radius + kWidthFactor * width));
  turn.outer_diameter =
      s.store(double(width) * 2 + double(geometry.inside_clearance) * 2 + geometry.secondary_diameter);
  turn.inner_diameter = s.store(double(geometry.inside_clearance) * 2 + geometry.secondary_diameter);
  return turn;
}

SpiralPrimaryVerdict check_inductance(float needed) {
  if (needed > kLargestInductance.bound) return SpiralPrimaryVerdict::ExcessiveInductanceRequired;
  return SpiralPrimaryVerdict::Accepted;
}

}  // namespace

SpiralPrimaryVerdict check_frequency(float frequency) {
  if (frequency >= kLowestFrequency.bound && frequency <= kHighestFrequency.bound) {
    return SpiralPrimaryVerdict::Accepted;
  }
  return SpiralPrimaryVerdict::FrequencyOutOfRange;
}

SpiralPrimaryVerdict check_capacitance(float capacitance) {
  if (capacitance > kLargestCapacitance.bound) return SpiralPrimaryVerdict::CapacitanceTooLarge;
  if (capacitance < kSmallestCapacitance.bound) return SpiralPrimaryVerdict::CapacitanceTooSmall;
  return SpiralPrimaryVerdict::Accepted;
}

float needed_inductance(float frequency, float capacitance) {
  Steps s;
  const float henries = s.store(s.divide(1.0, double(frequency) * frequency * kResonanceConstant * capacitance));
  const float microhenries = s.store(double(henries) * kMicrohenriesPerHenry);
  return s.faulted() ? kNotComputed : microhenries;
}

SpiralPrimaryVerdict check_needed_inductance(float frequency, float capacitance) {
  return check_inductance(needed_inductance(frequency, capacitance));
}

SpiralPrimaryVerdict check_turn_spacing(float spacing) {
  if (spacing >= kNarrowestSpacing.bound && spacing <= kWidestSpacing.bound) {
    return SpiralPrimaryVerdict::Accepted;
  }
  return SpiralPrimaryVerdict::SpacingOutOfRange;
}

float spiral_inductance(const SpiralGeometry& geometry, double turns) {
  Steps s;
  const TurnValues turn = spiral_turn(s, geometry, turns);
  return s.faulted() ? kNotComputed : turn.inductance;
}

PrimaryCoil spiral_coil(const SpiralGeometry& geometry, int turns) {
  Steps s;
  const TurnValues turn = spiral_turn(s, geometry, turns);
  if (s.faulted()) return {};
  return {.turns = static_cast<float>(turns),
          .inductance = turn.inductance,
          .outer_diameter = turn.outer_diameter,
          .inner_diameter = turn.inner_diameter,
          .tap_after_turn = static_cast<float>(turns - 1)};
}

SpiralSearch find_spiral_turns(const SpiralGeometry& geometry, float needed) {
  SpiralSearch search;
  Steps s;
  for (int n = static_cast<int>(kFewestTurns.bound); n <= static_cast<int>(kMostTurns.bound); ++n) {
    const TurnValues turn = spiral_turn(s, geometry, n);
    if (s.faulted()) {
      search.verdict = SpiralPrimaryVerdict::Fault;
      search.fault = s.fault();
      return search;
    }
    // The first spiral is tested before its line is shown.
    if (n == static_cast<int>(kFewestTurns.bound) && turn.inductance > needed) {
      search.verdict = SpiralPrimaryVerdict::TooMuchInductanceAtThreeTurns;
      return search;
    }
    search.lines.add({n, turn.inductance});
    if (turn.inductance >= needed) {
      search.verdict = SpiralPrimaryVerdict::Accepted;
      search.coil = {.turns = static_cast<float>(n),
                     .inductance = turn.inductance,
                     .outer_diameter = turn.outer_diameter,
                     .inner_diameter = turn.inner_diameter,
                     .tap_after_turn = static_cast<float>(n - 1)};
      return search;
    }
  }
  search.verdict = SpiralPrimaryVerdict::TooLittleInductanceAtFifteenTurns;
  return search;
}

SpiralPrimary design_spiral_primary(const SpiralPrimaryInputs& inputs) {
  SpiralPrimary primary;
  primary.inputs = inputs;
  primary.verdict = check_frequency(inputs.frequency);
  if (primary.verdict != SpiralPrimaryVerdict::Accepted) return primary;
  primary.verdict = check_capacitance(inputs.capacitance);
  if (primary.verdict != SpiralPrimaryVerdict::Accepted) return primary;
  // Within the accepted frequencies and capacitances the needed inductance is
  // finite and positive.
  primary.needed_inductance = needed_inductance(inputs.frequency, inputs.capacitance);
  primary.verdict = check_inductance(primary.needed_inductance);
  if (primary.verdict != SpiralPrimaryVerdict::Accepted) return primary;
  primary.verdict = check_turn_spacing(inputs.geometry.turn_spacing);
  if (primary.verdict != SpiralPrimaryVerdict::Accepted) return primary;

  const SpiralSearch search = find_spiral_turns(inputs.geometry, primary.needed_inductance);
  primary.verdict = search.verdict;
  primary.fault = search.fault;
  primary.lines = search.lines;
  primary.coil = search.coil;
  return primary;
}

std::span<const DesignLimit> spiral_primary_limits() { return kLimits; }

std::string_view spiral_primary_verdict_key(SpiralPrimaryVerdict verdict) {
  switch (verdict) {
    case SpiralPrimaryVerdict::Accepted: return "accepted";
    case SpiralPrimaryVerdict::FrequencyOutOfRange: return "frequency-out-of-range";
    case SpiralPrimaryVerdict::CapacitanceTooLarge: return "capacitance-too-large";
    case SpiralPrimaryVerdict::CapacitanceTooSmall: return "capacitance-too-small";
    case SpiralPrimaryVerdict::ExcessiveInductanceRequired: return "excessive-inductance-required";
    case SpiralPrimaryVerdict::SpacingOutOfRange: return "spacing-out-of-range";
    case SpiralPrimaryVerdict::TooMuchInductanceAtThreeTurns: return "too-much-inductance-at-3-turns";
    case SpiralPrimaryVerdict::TooLittleInductanceAtFifteenTurns: return "too-little-inductance-at-15-turns";
    case SpiralPrimaryVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage spiral_primary_message(SpiralPrimaryVerdict verdict) {
  switch (verdict) {
    case SpiralPrimaryVerdict::Accepted:
    case SpiralPrimaryVerdict::Fault: return {};
    case SpiralPrimaryVerdict::FrequencyOutOfRange: return {"UNREASONABLE FREQUENCY", {}};
    case SpiralPrimaryVerdict::CapacitanceTooLarge: return {"THIS PROGRAM WON'T ACCEPT OVER .5 U.F.D.", {}};
    case SpiralPrimaryVerdict::CapacitanceTooSmall: return {"THIS PROGRAM WON'T ACCEPT UNDER .002 U.F.D.", {}};
    case SpiralPrimaryVerdict::ExcessiveInductanceRequired:
      return {"EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.", {}};
    case SpiralPrimaryVerdict::SpacingOutOfRange: return {"SPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH.", {}};
    // One text of 91 characters: on the screen it runs on past column 80 to
    // the next row.
    case SpiralPrimaryVerdict::TooMuchInductanceAtThreeTurns:
      return {
          "CANNOT RESONATE WITH AT LEAST 3 TURNS REDUCE CAPACITANCE OR REDUCE SECONDARY COIL "
          "FREQUENCY",
          {}};
    // The text ends with a blank of its own; the advice follows the beep on
    // the next line.
    case SpiralPrimaryVerdict::TooLittleInductanceAtFifteenTurns:
      return {"CANNOT RESONATE AT 15 TURNS OR LESS, ", "INCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY."};
  }
  return {};
}

std::span<const ResultField<SpiralPrimary>> spiral_primary_fields() {
  using F = ResultField<SpiralPrimary>;
  static constexpr std::array kFields{
      F{"needed_inductance_uh", [](const SpiralPrimary& p) { return p.needed_inductance; }},
      F{"inductance_uh", [](const SpiralPrimary& p) { return p.coil.inductance; }},
      F{"outer_diameter_in", [](const SpiralPrimary& p) { return p.coil.outer_diameter; }},
      F{"inner_diameter_in", [](const SpiralPrimary& p) { return p.coil.inner_diameter; }},
      F{"turns", [](const SpiralPrimary& p) { return p.coil.turns; }},
      F{"tap_after_turn", [](const SpiralPrimary& p) { return p.coil.tap_after_turn; }},
  };
  return kFields;
}

}  // namespace korvex
