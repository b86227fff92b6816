/*
 * Looks up the toroid and spark charts and works a few short capacitance and frequency formulas.
 * The chart functions turn a row's text cells into floats through one helper and walk the rows in
 * order, relying on them to ascend. The formula functions pass each intermediate through a Steps
 * object and ask it about faults before returning, giving kNotComputed in place of a number.
 * Nothing is kept between calls.
 */
#include "program/coil_steps.h"

#include <charconv>
#include <cmath>

#include "primary/spiral_primary_calc.h"
#include "reference/chart_tables.h"

namespace korvex {
namespace {

// from_chars leaves the value untouched when the text does not start with a number, so such a cell
// comes back as kNotComputed.
float cell(std::string_view text) {
  float value = kNotComputed;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The constants enter each step at their written decimal value; only each
// step's result is stored as a single.
constexpr double kPicofaradsPerMicrofarad = 1000000;

}  // namespace

TerminalStep choose_terminal(float least_pf, float secondary_diameter) {
  TerminalStep step;
  step.least_capacitance_pf = least_pf;
  // The chart runs from the smallest capacitance up.
  for (const ChartRow& row : toroid_chart_table().rows) {
    if (step.toroid_count == 3) break;
    ToroidChoice choice{cell(row.cells[0]),
                        cell(row.cells[1]),
                        cell(row.cells[2]),
                        cell(row.cells[3]),
                        cell(row.cells[4]),
                        cell(row.cells[5]),
                        cell(row.cells[6]),
                        false,
                        row.line};
    // Negated so that a capacitance that is NaN is skipped too; a plain less-than would let it
    // through.
    if (!(choice.capacitance_pf >= least_pf)) continue;
    choice.fits_secondary = secondary_diameter >= choice.secondary_diameter_min_in &&
                            secondary_diameter <= choice.secondary_diameter_max_in;
    step.toroids[static_cast<std::size_t>(step.toroid_count++)] = choice;
  }
  return step;
}

float capacitance_in_place(float frequency_khz, float inductance_mh, float self_capacitance_pf) {
  Steps s;
  const float henries = s.store(double(inductance_mh) / 1000);
  // Kilohertz squared leaves out a factor of a million, so the quotient is already in microfarads:
  // 200 kHz and 20 mH give 1 / (40000 * 39.47 * 0.02), about 0.0000317 uF or 31.7 pF.
  const float microfarads = s.store(s.divide(1, double(frequency_khz) * frequency_khz * kResonanceConstant * henries));
  const float picofarads = s.store(double(microfarads) * kPicofaradsPerMicrofarad);
  const float in_place = s.store(double(picofarads) - self_capacitance_pf);
  return s.faulted() ? kNotComputed : in_place;
}

SparkStep expect_spark(float input_power_watts) {
  SparkStep step;
  step.input_power_watts = input_power_watts;
  const auto rows = spark_chart_table().rows;
  const ChartRow* chosen = nullptr;
  for (const ChartRow& row : rows) {
    // There is no break: each later row that qualifies replaces the one before, so the last one,
    // with powers ascending the largest, stays.
    if (cell(row.cells[2]) <= input_power_watts) chosen = &row;
  }
  if (chosen == nullptr) {
    // Less power than the chart's first row: it has no spark length to give.
    step.position = SparkPosition::BelowChart;
    return step;
  }
  // A power equal to the last row's still counts as in the chart. Above it the last row stays
  // chosen and its values are filled in below.
  if (input_power_watts > cell(rows.back().cells[2])) {
    step.position = SparkPosition::AboveChart;
  }
  step.spark_length_min_in = cell(chosen->cells[0]);
  step.spark_length_max_in = cell(chosen->cells[1]);
  step.power_watts = cell(chosen->cells[2]);
  step.line = chosen->line;
  return step;
}

std::string_view spark_position_key(SparkPosition position) {
  switch (position) {
    case SparkPosition::InChart: return "in-chart";
    case SparkPosition::BelowChart: return "below-chart";
    case SparkPosition::AboveChart: return "above-chart";
  }
  return "";
}

float streamer_capacitance(float spark_length_in) {
  Steps s;
  const float streamer_pf = s.store(double(spark_length_in) / kInchesPerFoot * kStreamerPfPerFoot);
  return s.faulted() ? kNotComputed : streamer_pf;
}

float running_frequency(float quiet_frequency_khz, float quiet_total_pf, float spark_length_in) {
  Steps s;
  const float streamer_pf = streamer_capacitance(spark_length_in);
  // The streamer step ran on a Steps of its own, so its fault does not show in s and has to be
  // caught here.
  if (std::isnan(streamer_pf)) return kNotComputed;
  const float running_total_pf = s.store(double(quiet_total_pf) + streamer_pf);
  // For example, 200 kHz at 30 pF with a 72 inch spark, which adds 6 pF, falls to 200 * sqrt(30 /
  // 36), about 182.6 kHz.
  const float frequency = s.store(quiet_frequency_khz * s.square_root(s.divide(quiet_total_pf, running_total_pf)));
  return s.faulted() ? kNotComputed : frequency;
}

}  // namespace korvex
