#pragma once
// The results of the flat spiral primary: the needed inductance, the turn
// lines of the search, the coil found (or the advice when none is) and its
// printed specification sheet.

#include "primary/spiral_primary_calc.h"

namespace korvex {

class Console;

/// The flat spiral primary's working values.
struct FlatSpiralValues {
  float frequency_;          ///< kHz, the secondary's resonance with its terminal
  float capacitance_;        ///< uF, the primary capacitor
  float needed_inductance_;  ///< uH
  SpiralGeometry geometry_;
};

/// Shows the results screen for `values`, the report and the hard copy
/// question. A fault of the search propagates as NumericFault after the turn
/// lines computed before it.
void spiral_turn_search(Console& con, const FlatSpiralValues& values);

}  // namespace korvex
