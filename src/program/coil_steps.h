#pragma once
// The steps of a whole coil that no section computes on its own: the terminal
// the secondary needs (from the toroid chart), the spark to expect (from the
// spark chart), the capacitance in place that a measured frequency implies,
// and the frequency a running coil's streamers pull it down to. Pure; every
// value a single-precision working value.

#include <array>
#include <string_view>

#include "rules/arithmetic.h"

namespace korvex {

/// A row of the toroid chart whose capacitance reaches what the secondary needs.
struct ToroidChoice {
  float minor_diameter_in;
  float major_diameter_in;
  float capacitance_pf;
  float secondary_diameter_min_in;
  float secondary_diameter_max_in;
  float power_min_watts;
  float power_max_watts;
  bool fits_secondary;    ///< the row's secondary diameter range holds this secondary's
  std::string_view line;  ///< the chart's row as the screen shows it
};

struct TerminalStep {
  /// The least terminal capacitance: the secondary's self-capacitance.
  float least_capacitance_pf = kNotComputed;
  /// With a measured frequency: the total capacitance that resonates the
  /// secondary's inductance there, less its self-capacitance.
  float capacitance_in_place_pf = kNotComputed;
  std::array<ToroidChoice, 3> toroids{};
  int toroid_count = 0;  ///< 0: no row of the chart reaches the least capacitance
};

/// The first three rows of the toroid chart whose capacitance reaches
/// `least_pf`, the smallest first, each marked where its secondary diameter
/// range holds `secondary_diameter`.
TerminalStep choose_terminal(float least_pf, float secondary_diameter);

/// The capacitance in pF that resonates `inductance_mh` at `frequency_khz`,
/// by the primary's resonance formula (39.47 for 4 pi squared), less
/// `self_capacitance_pf`. kNotComputed when a step faults.
float capacitance_in_place(float frequency_khz, float inductance_mh, float self_capacitance_pf);

enum class SparkPosition { InChart, BelowChart, AboveChart };

struct SparkStep {
  float input_power_watts = kNotComputed;
  SparkPosition position = SparkPosition::InChart;
  /// The row with the largest power not above the input power (none below
  /// the chart's first row: the values stay kNotComputed; the last row above
  /// its last).
  float spark_length_min_in = kNotComputed;
  float spark_length_max_in = kNotComputed;
  float power_watts = kNotComputed;
  std::string_view line;
};

/// The spark chart's row for `input_power_watts`.
SparkStep expect_spark(float input_power_watts);

/// "in-chart", "below-chart", "above-chart".
std::string_view spark_position_key(SparkPosition position);

/// Builders' rule of thumb: a running spark adds about 1 pF to the terminal
/// per foot of its length.
inline constexpr double kStreamerPfPerFoot = 1.0;
inline constexpr double kInchesPerFoot = 12;

/// The capacitance in pF that streamers of `spark_length_in` add to the
/// terminal by that rule, stored; kNotComputed when the step faults.
float streamer_capacitance(float spark_length_in);

/// The resonant frequency once streamers of `spark_length_in` add their
/// capacitance to the `quiet_total_pf` (self-capacitance and terminal) that
/// resonates at `quiet_frequency_khz`: the frequency falls as the square root
/// of the total capacitance rises. kNotComputed when a step faults.
float running_frequency(float quiet_frequency_khz, float quiet_total_pf, float spark_length_in);

}  // namespace korvex
