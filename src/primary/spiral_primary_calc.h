#pragma once
// The flat spiral primary's calculation: the inductance the primary needs to
// resonate with its capacitor, and the search for the number of turns of a flat
// spiral (Wheeler's formula) that reaches it. Pure functions; no I/O.

#include <vector>

#include "rules/arithmetic.h"

namespace korvex {

/// The inductance in microhenries that resonates with `capacitance` (uF) at
/// `frequency` (kHz).
float needed_inductance(float frequency, float capacitance);

/// The spiral's layout around the secondary, in inches.
struct SpiralGeometry {
  float secondary_diameter_;
  float conductor_diameter_;
  float turn_spacing_;      ///< the gap between neighbouring turns
  float inside_clearance_;  ///< from the secondary to the innermost turn
};

/// A spiral of one turn count, each value stored before the next is computed.
struct SpiralTurn {
  int turns_;
  float width_;           ///< inches across the winding: n conductors and n - 1 gaps
  float mean_radius_;     ///< inches
  float inductance_;      ///< microhenries
  float outer_diameter_;  ///< inches
  float inner_diameter_;  ///< inches
};

constexpr int kFirstSpiralTurns = 3;
constexpr int kLastSpiralTurns = 15;

/// The spiral of `turns` turns. Throws NumericFault for a geometry that makes
/// a step non-finite or the inductance's denominator zero.
SpiralTurn spiral_turn(const SpiralGeometry& geometry, int turns);

enum class SpiralOutcome {
  TooMuchAtFirstTurns,  ///< 3 turns already exceed the needed inductance
  Found,                ///< the last turn line reaches the needed inductance
  TooLittleAtLastTurns, ///< 15 turns stay below it
  Fault,                ///< a step was not a finite single (see fault_)
};

struct SpiralSearch {
  std::vector<SpiralTurn> lines_;  ///< the turn lines shown, in order
  /// The values of the last turn count computed: the coil of the report when
  /// found; the refused 3-turn spiral is computed but has no line.
  SpiralTurn last_;
  SpiralOutcome outcome_;
  NumericFault::Kind fault_;  ///< meaningful only for SpiralOutcome::Fault
};

/// Tries 3 to 15 turns and stops at the first whose inductance reaches
/// `needed`. A fault ends the search with the lines computed before it.
SpiralSearch find_spiral_turns(const SpiralGeometry& geometry, float needed);

}  // namespace korvex
