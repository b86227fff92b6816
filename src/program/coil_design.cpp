#include "program/coil_design.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "field/field_options.h"
#include "field/field_report.h"
#include "gaps/matching_command.h"
#include "gaps/series_gaps_command.h"
#include "mmc/mmc_command.h"
#include "primary/primary_command.h"
#include "secondary/secondary_command.h"

namespace korvex::whole_coil {
namespace {

/// Whether step `step`'s design `d` refuses; the coil's verdict is the first refusal's.
template <class Design>
bool refuses(Coil& coil, CoilStep step, const char* name, const DesignCommand<Design>& command, const Design& d) {
  coil.designed[static_cast<std::size_t>(step)] = true;
  if (command.accepted(d)) return false;
  if (coil.refused == CoilStep::None) {
    coil.refused = step;
    coil.verdict.refused_by(name, command.verdict_key(d));
  }
  return true;
}

// The field model of the coil's secondary with the top-load given, or else
// the terminal step's first toroid.
// The model of the last inputs is kept (per thread): a search for what would
// pass, or a sweep, that varies an option the secondary does not depend on
// would otherwise solve the same model again for every design.
FieldModel design_coil_field(std::span<const float> v, const TerminalStep& terminal) {
  FieldInputs in = field_inputs(coil_field_options(), v);
  if (in.top_load == TopLoadKind::None && terminal.toroid_count > 0) {
    in.top_load = TopLoadKind::Toroid;
    in.toroid_major = terminal.toroids[0].major_diameter_in;
    in.toroid_minor = terminal.toroids[0].minor_diameter_in;
  }
  const auto same = [](const FieldInputs& a, const FieldInputs& b) {
    const auto bits = [](float x) { return std::bit_cast<std::uint32_t>(x); };
    const float fa[] = {a.length,         a.diameter,     a.turns,        a.wire_diameter,
                        a.base_height,    a.toroid_major, a.toroid_minor, a.sphere_diameter,
                        a.topload_height, a.ceiling,      a.resolution};
    const float fb[] = {b.length,         b.diameter,     b.turns,        b.wire_diameter,
                        b.base_height,    b.toroid_major, b.toroid_minor, b.sphere_diameter,
                        b.topload_height, b.ceiling,      b.resolution};
    for (std::size_t i = 0; i < std::size(fa); ++i) {
      if (bits(fa[i]) != bits(fb[i])) return false;
    }
    return a.top_load == b.top_load;
  };
  thread_local bool kept = false;
  thread_local FieldInputs kept_inputs;
  thread_local FieldModel kept_model;
  if (!kept || !same(in, kept_inputs)) {
    kept_model = design_field_model(in);
    kept_inputs = in;
    kept = true;
  }
  return kept_model;
}

Coil design_coil_as(std::span<const float> v, bool field_model) {
  Coil coil;
  coil.field_model = field_model;
  const float diameter = v[option_index("diameter")];
  const float measured = v[option_index("measured-frequency")];

  coil.secondary_values = step_values(secondary_design_command(), v);
  coil.secondary = secondary_design_command().design(coil.secondary_values);
  const bool secondary_refused =
      refuses(coil, CoilStep::Secondary, "secondary", secondary_design_command(), coil.secondary);
  const SecondaryCoilResults& s = coil.secondary.results;

  if (!secondary_refused) {
    coil.has_terminal = true;
    coil.terminal = choose_terminal(s.self_capacitance_pf, diameter);
    if (!std::isnan(measured)) {
      coil.terminal.capacitance_in_place_pf = capacitance_in_place(measured, s.inductance_mh, s.self_capacitance_pf);
    }
  }
  // The field model is the secondary's, with its terminal.
  bool field_refused = false;
  if (field_model && !secondary_refused) {
    coil.field = design_coil_field(v, coil.terminal);
    coil.designed[static_cast<std::size_t>(CoilStep::Field)] = true;
    field_refused = coil.field.verdict != FieldVerdict::Accepted;
    if (field_refused && coil.refused == CoilStep::None) {
      coil.refused = CoilStep::Field;
      coil.verdict.refused_by("field", field_verdict_key(coil.field.verdict));
    }
  }

  // The transformer and its gaps do not depend on the secondary.
  coil.matching_values = step_values(matching_design_command(), v);
  coil.matching = matching_design_command().design(coil.matching_values);
  if (refuses(coil, CoilStep::Matching, "matching", matching_design_command(), coil.matching)) return coil;

  coil.fixed_gap = word_of(matching_design_command(), coil.matching_values, "gap") == "fixed";
  if (coil.fixed_gap) {
    coil.series_values = step_values(series_gaps_design_command(), v);
    coil.series = series_gaps_design_command().design(coil.series_values);
    if (refuses(coil, CoilStep::SeriesGaps, "series_gaps", series_gaps_design_command(), coil.series)) return coil;
  }

  // The primary resonates with the secondary as it stands with its terminal:
  // the frequency the secondary recommends (or the field model finds), or
  // the one measured.
  const float computed = field_model ? coil.field.results.frequency_khz() : s.lowered_frequency;
  const float frequency = std::isnan(measured) ? computed : measured;
  coil.frequency = frequency;
  const float wanted = v[option_index("capacitance")];
  float capacitance = std::isnan(wanted) ? coil.matching.results.capacitance_uf : wanted;

  // A bank of film capacitors: its counts for the wanted capacitance at the
  // matching's peak voltage, then its currents with the inductance the
  // primary needs for the bank's own capacitance; the primary is tuned to it.
  coil.mmc = !std::isnan(v[option_index("unit-capacitance")]) || !std::isnan(v[option_index("unit-voltage")]);
  bool bank_refused = false;
  if (coil.mmc) {
    const float peak = coil.matching.results.peak_volts;
    const auto counts = step_values(mmc_design_command(), v, {{"capacitance", capacitance}, {"peak-volts", peak}});
    const mmc::MmcBank sized = mmc::design_mmc_bank(mmc_bank_inputs(counts));
    const float inductance = std::isnan(sized.results.capacitance_uf)
                                 ? kNotComputed
                                 : needed_inductance(frequency, sized.results.capacitance_uf);
    coil.mmc_values = step_values(mmc_design_command(), v,
                                  {{"capacitance", capacitance},
                                   {"peak-volts", peak},
                                   {"frequency", frequency},
                                   {"primary-inductance", inductance}});
    coil.bank = mmc_design_command().design(coil.mmc_values);
    bank_refused = refuses(coil, CoilStep::Mmc, "mmc", mmc_design_command(), coil.bank);
    capacitance = coil.bank.results.capacitance_uf;
  }
  coil.primary_values =
      step_values(primary_design_command(), v,
                  {{"frequency", frequency}, {"capacitance", capacitance}, {"secondary-diameter", diameter}});
  // The primary is wound around the secondary and tuned to it (and to the bank).
  bool primary_refused = true;
  if (!secondary_refused && !field_refused && !bank_refused) {
    coil.primary = primary_design_command().design(coil.primary_values);
    primary_refused = refuses(coil, CoilStep::Primary, "primary", primary_design_command(), coil.primary);
  }
  if (!primary_refused && field_model) {
    const float height = v[field_option_index("primary-height")];
    const SpiralTurns spiral{coil.primary.coil.turns, coil.primary.coil.inner_diameter,
                             coil.primary.inputs.geometry.conductor_diameter, coil.primary.inputs.geometry.turn_spacing,
                             std::isnan(height) ? 0.f : height};
    coil.coupling = couple_primary(spiral, coil.field.inputs, frequency);
  }

  // The input power: volts times amperes for a neon transformer, the V.A.
  // path's watts for a pole transformer.
  Steps steps;
  const bool neon = word_of(matching_design_command(), coil.matching_values, "transformer") == "neon";
  const float power = neon ? steps.store(double(v[option_index("voltage")]) * v[option_index("current")] / 1000)
                           : coil.matching.results.short_period_watts;
  coil.spark = expect_spark(power);
  coil.has_spark = true;
  if (primary_refused) return coil;

  coil.streamers = v[option_index("streamers")] != 0;
  float running = kNotComputed;
  if (coil.streamers) {
    const float given = v[option_index("spark-length")];
    coil.spark_length_in = std::isnan(given) ? coil.spark.spark_length_min_in : given;
    if (std::isnan(coil.spark_length_in)) coil.spark_length_in = 0;  // below the chart: no spark to reckon with
    // The capacitance the quiet coil resonates with: its own and the least
    // terminal's, or what the measurement found in place.
    float quiet_total = std::isnan(measured)
                            ? steps.store(2.0 * s.self_capacitance_pf)
                            : steps.store(double(coil.terminal.capacitance_in_place_pf) + s.self_capacitance_pf);
    // The field model's equivalent capacitance is the quiet coil's.
    if (field_model && std::isnan(measured)) quiet_total = coil.field.results.equivalent_capacitance_pf;
    running = running_frequency(frequency, quiet_total, coil.spark_length_in);
    coil.running_values =
        step_values(primary_design_command(), v,
                    {{"frequency", running}, {"capacitance", capacitance}, {"secondary-diameter", diameter}});
    coil.primary_running = primary_design_command().design(coil.running_values);
    if (refuses(coil, CoilStep::PrimaryRunning, "primary_running", primary_design_command(), coil.primary_running)) {
      return coil;
    }
  }

  // The primary to wind: turns to spare both ways of the frequency it is
  // tuned to, and down to the running frequency with streamers.
  const float margin = v[option_index("tuning-margin")];
  coil.tuning = tune_spiral_primary(coil.primary, std::isnan(margin) ? kDefaultTuningMargin : margin,
                                    {.computed = computed, .measured = measured, .running = running});
  if (coil.tuning.verdict != TuningVerdict::Accepted) {
    coil.refused = CoilStep::Tuning;
    coil.verdict.refused_by("tuning", tuning_verdict_key(coil.tuning.verdict));
  }
  return coil;
}

}  // namespace

Coil design_coil(std::span<const float> v) { return design_coil_as(v, false); }

Coil design_field_coil(std::span<const float> v) { return design_coil_as(v, true); }

VerdictMessage coil_message(const Coil& coil) {
  switch (coil.refused) {
    case CoilStep::None: return {};
    case CoilStep::Secondary: return secondary_design_command().message(coil.secondary);
    case CoilStep::Field: return field_message(coil.field.verdict);
    case CoilStep::Matching: return matching_design_command().message(coil.matching);
    case CoilStep::SeriesGaps: return series_gaps_design_command().message(coil.series);
    case CoilStep::Mmc: return mmc_design_command().message(coil.bank);
    case CoilStep::Primary: return primary_design_command().message(coil.primary);
    case CoilStep::PrimaryRunning: return primary_design_command().message(coil.primary_running);
    case CoilStep::Tuning:
      return coil.tuning.verdict == TuningVerdict::Fault ? VerdictMessage{fault_message(coil.tuning.fault), {}}
                                                         : tuning_message(coil.tuning.verdict);
  }
  return {};
}

}  // namespace korvex::whole_coil
