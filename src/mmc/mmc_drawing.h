#pragma once
// The bank of film capacitors drawn at full size, seen from above as it is
// laid out on its board. Pure; no I/O.

#include <string>

#include "mmc/mmc_bank_calc.h"

namespace korvex {

/// The layout's pitches, inches: the leads between units of a string, the
/// bleeder beside each unit, the room between strings.
inline constexpr double kMmcLeadGap = 0.35;
inline constexpr double kMmcBleederOffset = 0.3;  ///< from the unit's side to the bleeder's centre line
inline constexpr double kMmcBleederLength = 0.4;
inline constexpr double kMmcBleederWidth = 0.14;
inline constexpr double kMmcStringClearance = 0.35;  ///< from a bleeder to the next string's unit

/// The distance from one string's centre line to the next: a unit's width,
/// its bleeder beside it and the clearance.
double mmc_string_pitch(float unit_width);

/// The SVG text of an accepted bank at 1:1: the strings side by side, each a
/// column of `series_count` units (ids "unit-S-N", S and N from 1, the body
/// `unit_length` x `unit_width`) joined by their leads, a bleeder across
/// each unit (ids "bleeder-S-N"), the two bus bars that join the strings
/// (ids "bus-1" at the top, "bus-2" at the bottom), the unit's size and the
/// bank's dimensioned, and the title block with the scale square.
std::string mmc_bank_drawing(const mmc::MmcBank& bank);

}  // namespace korvex
