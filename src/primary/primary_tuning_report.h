#pragma once
// The primary's tuning as a command prints it: its text lines, its printed
// sheet, its JSON object and that object's schema, all written from the same
// PrimaryTuning.

#include <string>
#include <string_view>

#include "primary/primary_tuning.h"
#include "rules/line_output.h"

namespace korvex {

/// One tap: its frequency, the fractional turn and the conductor length.
inline constexpr std::string_view kTapLineMask = "####.# Khz. at ##.## turns, #####.# inches of conductor";
/// A tap's fractional turn on its own, as the coil's summary gives it.
inline constexpr std::string_view kTapTurnsMask = "##.##";
/// A tap the wound turns cannot reach.
inline constexpr std::string_view kTapBeyondMask = "####.# Khz. is beyond the outside end";

/// The words a tap is shown with: "quiet", "measured", "running", "range low",
/// "range high".
std::string_view tap_label(TapRole role);

/// The range, the turns to wind, how far down they reach when 15 turns cannot
/// hold the range, and one line per tap. Nothing for a tuning not accepted.
void write_primary_tuning_report(LineOutput& out, const PrimaryTuning& tuning);

/// The printed sheet of an accepted tuning, in capitals, ended as every sheet.
void print_primary_tuning_sheet(LineOutput& out, const PrimaryTuning& tuning);

/// The tuning as a JSON object: turns_to_wind, low_frequency_khz,
/// high_frequency_khz, reaches_down_to_khz (null when the wound turns hold
/// the range) and taps, a list of {for, frequency_khz, turns,
/// conductor_length_in}, and suggestions, a list of {option, value, reason}
/// (empty when the wound turns hold the range).
void append_primary_tuning_json(std::string& out, const PrimaryTuning& tuning);

/// The JSON Schema of that object.
std::string primary_tuning_schema();

}  // namespace korvex
