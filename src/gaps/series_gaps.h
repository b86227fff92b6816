#pragma once
// Main-menu choice 3: the number of small stationary gaps in series for a
// transformer secondary voltage, with advice on their setting and cooling.

namespace korvex {

class Console;

/// Limits of the secondary R.M.S. voltage, both accepted.
inline constexpr float kLeastSeriesGapVolts = 5000.f;
inline constexpr float kMostSeriesGapVolts = 50000.f;

/// The mask of the result line: its field "##." shows the count rounded to a
/// whole number, and the "0" after it is literal text.
inline constexpr const char* kSeriesGapMask = "This series gap system should be built with ##.0 gaps";

/// The number of gaps in series, one per 1800 volts R.M.S. (not rounded).
float series_gap_count(float secondary_volts);

/// Runs passes of the design until "DO ANOTHER Y OR N" gets anything but a yes.
void SeriesGaps(Console& con);

}  // namespace korvex
