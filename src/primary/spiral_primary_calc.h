#pragma once
// The flat spiral primary as one design: from the secondary's frequency, the
// primary capacitor and the spiral's layout to the inductance the primary
// needs, the turn lines of the search for the number of turns of a flat
// spiral (Wheeler's formula) that reaches it, and the coil found with its tap
// point. Every value is a single-precision working value, rounded once when
// its step stores it. Pure; no I/O, and a design allocates nothing.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex {

/// The spiral's layout around the secondary, in inches.
struct SpiralGeometry {
  float secondary_diameter = 0;
  float conductor_diameter = 0;  ///< the primary conductor
  float turn_spacing = 0;        ///< the gap between neighbouring turns
  float inside_clearance = 0;    ///< from the secondary to the innermost turn
};

struct SpiralPrimaryInputs {
  float frequency = 0;    ///< kHz, the secondary's resonance with its terminal
  float capacitance = 0;  ///< uF, the primary capacitor
  SpiralGeometry geometry;
};

/// Which limit refused the design or how the turn search ended, in the order
/// the chain tests them.
enum class SpiralPrimaryVerdict {
  Accepted,                           ///< a turn count reaches the needed inductance
  FrequencyOutOfRange,                ///< outside 16 to 1500 kHz
  CapacitanceTooLarge,                ///< above 0.5 uF
  CapacitanceTooSmall,                ///< below 0.002 uF
  ExcessiveInductanceRequired,        ///< more than 200 uH needed
  SpacingOutOfRange,                  ///< outside 0.25 to 1 inch
  TooMuchInductanceAtThreeTurns,      ///< 3 turns already exceed the needed inductance
  TooLittleInductanceAtFifteenTurns,  ///< 15 turns stay below it
  Fault,                              ///< a step was not a finite single (see fault)
};

/// 4 pi squared in the resonance formula, 1 / (f^2 x 39.47 x C): taken as
/// 39.47, not 39.478, because the needed inductances users compare with their
/// sheets are worked out with it. It enters at its decimal value (double).
inline constexpr double kResonanceConstant = 39.47;

inline constexpr int kFirstSpiralTurns = 3;
inline constexpr int kLastSpiralTurns = 15;
inline constexpr std::size_t kMostTurnLines = kLastSpiralTurns - kFirstSpiralTurns + 1;

/// One line of the search: a turn count and the inductance of the spiral of
/// that many turns.
struct SpiralTurnLine {
  int turns = 0;
  float inductance = 0;  ///< uH
};

/// The turn lines of one search in order, held in place: there are at most
/// kMostTurnLines of them.
class SpiralTurnLines {
 public:
  /// Appends a line: one per turn count, so never more than kMostTurnLines.
  void add(SpiralTurnLine line) { lines_[count_++] = line; }
  std::span<const SpiralTurnLine> view() const { return {lines_.data(), count_}; }

 private:
  std::array<SpiralTurnLine, kMostTurnLines> lines_{};
  std::size_t count_ = 0;
};

/// The spiral where the search stopped. A value the design did not reach is
/// kNotComputed: all of them unless a turn count was accepted.
struct PrimaryCoil {
  float turns = kNotComputed;
  float inductance = kNotComputed;      ///< uH at `turns`
  float outer_diameter = kNotComputed;  ///< inch
  float inner_diameter = kNotComputed;  ///< inch
  /// The tap lies between turns tap_after_turn and tap_after_turn + 1 (turns).
  float tap_after_turn = kNotComputed;
};

/// The turn search on its own: Accepted, TooMuchInductanceAtThreeTurns,
/// TooLittleInductanceAtFifteenTurns or Fault, with the lines shown before
/// the end and the coil found.
struct SpiralSearch {
  SpiralPrimaryVerdict verdict = SpiralPrimaryVerdict::Accepted;
  Fault fault = Fault::None;
  SpiralTurnLines lines;
  PrimaryCoil coil;
};

struct SpiralPrimary {
  SpiralPrimaryInputs inputs;
  SpiralPrimaryVerdict verdict = SpiralPrimaryVerdict::Accepted;
  Fault fault = Fault::None;
  float needed_inductance = kNotComputed;  ///< uH, once frequency and capacitance are accepted
  SpiralTurnLines lines;                   ///< read through turn_lines()
  PrimaryCoil coil;

  /// The turn lines of the search, in order: none before the search, none
  /// for too much inductance at 3 turns, 3 up to where it stopped otherwise.
  std::span<const SpiralTurnLine> turn_lines() const { return lines.view(); }
};

/// The frequency against 16 to 1500 kHz, both ends accepted.
SpiralPrimaryVerdict check_frequency(float frequency);

/// CapacitanceTooLarge above 0.5 uF, CapacitanceTooSmall below 0.002 uF.
SpiralPrimaryVerdict check_capacitance(float capacitance);

/// The inductance in microhenries that resonates with `capacitance` (uF) at
/// `frequency` (kHz), stored as henries first. kNotComputed when a step is not
/// a finite single (a frequency or capacitance of 0, for one); within the
/// accepted frequencies and capacitances it is always finite.
float needed_inductance(float frequency, float capacitance);

/// ExcessiveInductanceRequired when an accepted frequency and capacitance
/// need more than 200 uH; exactly 200 is accepted.
SpiralPrimaryVerdict check_needed_inductance(float frequency, float capacitance);

/// The turn spacing against 0.25 to 1 inch, both ends accepted.
SpiralPrimaryVerdict check_turn_spacing(float spacing);

/// Tries 3 to 15 turns and stops at the first whose inductance reaches
/// `needed`; 3 turns above it are refused before their line. A step that is
/// not a finite single ends the search in a Fault with the lines before it.
SpiralSearch find_spiral_turns(const SpiralGeometry& geometry, float needed);

/// The inductance in uH of the spiral of `turns` turns by the search's own
/// stored steps (Wheeler's formula): a fractional count enters the width as
/// that many conductors and one gap fewer, and the formula as it is. Equal to
/// the search's line at a whole count; kNotComputed when a step faults.
float spiral_inductance(const SpiralGeometry& geometry, double turns);

/// The spiral of `turns` whole turns as the search reports the coil it stops
/// at, whether or not it reaches a needed inductance; every value
/// kNotComputed when a step faults.
PrimaryCoil spiral_coil(const SpiralGeometry& geometry, int turns);

/// The whole chain in the dialogue's order: the frequency, the capacitance,
/// the needed inductance, the turn spacing, then the turn search. The
/// diameters and the clearance are not limited: any value, negative ones
/// included, goes to the search.
SpiralPrimary design_spiral_primary(const SpiralPrimaryInputs& inputs);

/// The limits the chain tests, in its order.
std::span<const DesignLimit> spiral_primary_limits();

/// "accepted", "frequency-out-of-range", ... for data output.
std::string_view spiral_primary_verdict_key(SpiralPrimaryVerdict verdict);

/// The section's own words for a refusal (empty text for Accepted and Fault).
VerdictMessage spiral_primary_message(SpiralPrimaryVerdict verdict);

/// The design's computed values for JSON and CSV, in the report's order. The
/// turn lines are a list, not a value: read them with turn_lines().
std::span<const ResultField<SpiralPrimary>> spiral_primary_fields();

}  // namespace korvex
