#pragma once
// Main-menu choice 3: the number of small stationary gaps in series for a
// transformer secondary voltage, with advice on their setting and cooling.

namespace korvex {

class Console;

/// Runs passes of the design until "DO ANOTHER Y OR N" gets anything but a yes.
void SeriesGaps(Console& con);

}  // namespace korvex
