#pragma once
// Main-menu choice 3: the number of small stationary gaps in series for a
// transformer secondary voltage, with advice on their setting and cooling.

namespace korvex {

class Console;

/// The number of gaps in series, one per 1800 volts R.M.S. (not rounded).
float series_gap_count(float secondary_volts);

/// Runs passes of the design until "DO ANOTHER Y OR N" gets anything but a yes.
void SeriesGaps(Console& con);

}  // namespace korvex
