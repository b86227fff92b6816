#pragma once
// The flat spiral primary drawn at full size, seen from above: as the turn
// search found it, or as it is wound to be tuned. Pure; no I/O.

#include <string>
#include <string_view>

#include "primary/primary_tuning.h"
#include "primary/spiral_primary_calc.h"

namespace korvex {

/// The copper of the conductor: a colour used for nothing else in the drawing.
inline constexpr std::string_view kConductorColour = "rgb(176,74,0)";

/// The SVG text of an accepted design's spiral at 1:1: an Archimedean spiral
/// (id "conductor") drawn at the conductor's width, the secondary form as a
/// circle, the o.d. and i.d. dimensioned with the report's figures, the tap
/// (id "tap") with its label, and the title block with the scale square.
///
/// The spiral's centre line starts on the i.d. half a conductor out and
/// climbs by one conductor diameter plus one turn spacing per revolution. On
/// the line through its two ends it is `turns` conductors and `turns` - 1
/// gaps across, the width the design's o.d. and i.d. count, so its outermost
/// edge is the report's o.d.; the conductor makes `turns` - 1 revolutions
/// between its ends. The tap is marked halfway along the conductor from the
/// next-to-last turn to the last, between the turns the report names.
std::string spiral_primary_drawing(const SpiralPrimary& primary);

/// The same sheet for the spiral to wind of an accepted `tuning`: its turns
/// and diameters, every tap the wound turns reach marked at its fractional
/// turn (ids "tap-computed", "tap-measured", "tap-running", "tap-low",
/// "tap-high"; the range's ends open) with its label (quiet, measured,
/// running, range low, range high: frequency, turns, conductor length), the
/// tuning range as a band under the conductor (id "tuning-range") and the
/// turns to spare beyond the tuned tap dashed over it (id "turns-to-spare").
/// A fractional turn t stands 2 pi (t - 1) along the spiral from the inside
/// end, so a whole turn lies on the line through both ends.
std::string tuned_spiral_primary_drawing(const SpiralPrimary& primary, const PrimaryTuning& tuning);

}  // namespace korvex
