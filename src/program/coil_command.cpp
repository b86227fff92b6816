#include "program/coil_command.h"

#include <array>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <cstdint>
#include <optional>
#include <deque>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "command/design_command.h"
#include "command/json_schema.h"
#include "drawing/composition.h"
#include "drawing/drawing_parts.h"
#include "field/field_options.h"
#include "field/field_report.h"
#include "field/primary_coupling.h"
#include "gaps/matching_command.h"
#include "gaps/series_gaps_command.h"
#include "mmc/mmc_bank_report.h"
#include "mmc/mmc_command.h"
#include "primary/primary_command.h"
#include "primary/spiral_primary_calc.h"
#include "primary/primary_tuning.h"
#include "primary/primary_tuning_report.h"
#include "primary/spiral_drawing.h"
#include "program/coil_steps.h"
#include "program/secondary_field_command.h"
#include "rules/number_format.h"
#include "secondary/secondary_command.h"

namespace korvex {
namespace {

// ---- The options ------------------------------------------------------------
// The steps' own options, taken from their commands so that their names,
// units, words and checks are the same, then the coil's own.

// The primary's options the coil sets itself from the other steps.
bool set_by_the_coil(std::string_view name) {
  return name == "frequency" || name == "capacitance" || name == "secondary-diameter";
}

// The bank's options the coil sets itself: the wanted capacitance, the
// matching's peak voltage and the primary's frequency and inductance.
bool set_by_the_coil_for_the_bank(std::string_view name) {
  return name == "capacitance" || name == "peak-volts" || name == "frequency" || name == "primary-inductance";
}

const std::vector<OptionShape>& coil_options() {
  static const std::vector<OptionShape> options = [] {
    std::vector<OptionShape> made;
    for (const OptionShape& option : secondary_design_command().options) made.push_back(option);
    for (const OptionShape& option : matching_design_command().options) made.push_back(option);
    for (const OptionShape& option : primary_design_command().options) {
      if (!set_by_the_coil(option.name)) made.push_back(option);
    }
    made.push_back({.name = "capacitance", .unit = "UF",
                    .help = "primary capacitor, instead of the largest the transformer can charge",
                    .zero_refused = true, .optional = true});
    made.push_back({.name = "measured-frequency", .unit = "KHZ",
                    .help = "resonant frequency measured with the terminal on", .zero_refused = true,
                    .optional = true});
    made.push_back({.name = "streamers", .kind = OptionKind::Flag,
                    .help = "also tune the primary for a running coil's streamers"});
    made.push_back({.name = "spark-length", .unit = "IN",
                    .help = "spark length for --streamers, instead of the spark chart's", .zero_refused = true,
                    .optional = true});
    made.push_back({.name = "tuning-margin", .unit = "PCT",
                    .help = "the primary's tuning range, percent either way of its frequency, 0 to 50; default 10",
                    .optional = true});
    // A bank of film capacitors as the tank capacitor: the unit makes it one
    // (--mmc UF,VDC sets both), the other options of `korvex mmc` go with it.
    for (OptionShape option : mmc_design_command().options) {
      if (set_by_the_coil_for_the_bank(option.name)) continue;
      if (option.name == "unit-capacitance") option.help = "a bank of film capacitors (MMC) of this unit (--mmc UF,VDC)";
      if (option.name == "unit-voltage") option.help = "the bank's unit's DC rating (with --unit-capacitance)";
      option.optional = true;
      made.push_back(option);
    }
    return made;
  }();
  return options;
}

// One of the options the coil takes from `korvex mmc`.
bool is_a_bank_option(std::string_view name) {
  if (set_by_the_coil_for_the_bank(name)) return false;
  for (const OptionShape& option : mmc_design_command().options) {
    if (option.name == name) return true;
  }
  return false;
}

// With --model field: the coil's options, the field model's, and the
// primary's height for the coupling. The coil's own come first, at the same
// indices, so the formula's chain reads them alike.
const std::vector<OptionShape>& coil_field_options() {
  static const std::vector<OptionShape> options = [] {
    std::vector<OptionShape> made = coil_options();
    for (const OptionShape& option : field_options()) made.push_back(option);
    made.push_back({.name = "primary-height", .unit = "IN",
                    .help = "the primary's plane above the winding's bottom, for the coupling (default 0)",
                    .may_be_negative = true, .optional = true});
    return made;
  }();
  return options;
}

std::size_t field_option_index(std::string_view name) {
  const auto& options = coil_field_options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].name == name) return i;
  }
  return options.size();
}

std::size_t option_index(std::string_view name) {
  const auto& options = coil_options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].name == name) return i;
  }
  return options.size();
}

// A step command's values, one per option of the step, held in place.
class StepValues {
 public:
  static constexpr std::size_t kCapacity = 16;

  StepValues() = default;
  /// Refuses a step with more options than it holds, rather than losing one.
  explicit StepValues(std::size_t count) : count_(count) {
    if (count > kCapacity) throw std::length_error("korvex coil: a step has more options than its values hold");
  }
  float& operator[](std::size_t i) { return values_[i]; }
  operator std::span<const float>() const { return {values_.data(), count_}; }
  std::size_t size() const { return count_; }

 private:
  std::array<float, kCapacity> values_{};
  std::size_t count_ = 0;
};

// A step command's values from the coil's, by option name; `set` gives the
// values the coil sets itself.
template <class Design>
StepValues step_values(const DesignCommand<Design>& step, std::span<const float> coil,
                       const std::vector<std::pair<std::string_view, float>>& set = {}) {
  StepValues values(step.options.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = kNotComputed;
    for (const auto& [name, value] : set) {
      if (step.options[i].name == name) values[i] = value;
    }
    if (std::isnan(values[i]) && option_index(step.options[i].name) < coil.size()) {
      values[i] = coil[option_index(step.options[i].name)];
    }
  }
  return values;
}

// The word a word option of a step was given.
template <class Design>
std::string_view word_of(const DesignCommand<Design>& step, std::span<const float> values, std::string_view name) {
  for (std::size_t i = 0; i < step.options.size(); ++i) {
    if (step.options[i].name == name) return step.options[i].words[static_cast<std::size_t>(values[i])];
  }
  return {};
}

// ---- The design ---------------------------------------------------------------

enum class CoilStep { None, Secondary, Field, Matching, SeriesGaps, Mmc, Primary, PrimaryRunning, Tuning };
/// As many as there are steps, the last being the tuning.
inline constexpr std::size_t kCoilSteps = static_cast<std::size_t>(CoilStep::Tuning) + 1;

struct Coil {
  StepValues secondary_values;
  SecondaryCoil secondary;
  TerminalStep terminal;
  StepValues matching_values;
  TransformerMatch matching;
  bool fixed_gap = false;
  StepValues series_values;
  SeriesGapStack series;
  bool mmc = false;  ///< the tank capacitor is a bank of film capacitors
  StepValues mmc_values;
  mmc::MmcBank bank;
  StepValues primary_values;
  SpiralPrimary primary;
  SparkStep spark;
  bool streamers = false;
  float spark_length_in = kNotComputed;  ///< what the streamers are reckoned with
  StepValues running_values;
  SpiralPrimary primary_running;
  bool field_model = false;  ///< --model field: the field model sets the frequency
  FieldModel field;
  float frequency = kNotComputed;  ///< kHz, what the primary is tuned to
  Coupling coupling;
  PrimaryTuning tuning;
  CoilStep refused = CoilStep::None;  ///< the first step that refused, in the chain's order
  std::string verdict = "accepted";
  /// The steps designed: after a refusal, those that do not depend on the
  /// refused one are still designed (the spark needs only the transformer).
  std::array<bool, kCoilSteps> designed{};
  bool has_terminal = false;
  bool has_spark = false;
};

constexpr bool reached(const Coil& coil, CoilStep step) { return coil.designed[static_cast<std::size_t>(step)]; }

/// The field model couples the primary to the secondary once the primary is accepted.
bool has_coupling(const Coil& coil) {
  return coil.field_model && reached(coil, CoilStep::Primary) && coil.primary.verdict == SpiralPrimaryVerdict::Accepted;
}

/// Whether step `step`'s design `d` refuses; the coil's verdict is the first refusal's.
template <class Design>
bool refuses(Coil& coil, CoilStep step, const char* name, const DesignCommand<Design>& command, const Design& d) {
  coil.designed[static_cast<std::size_t>(step)] = true;
  if (command.accepted(d)) return false;
  if (coil.refused == CoilStep::None) {
    coil.refused = step;
    coil.verdict = std::string(name) + ":" + std::string(command.verdict_key(d));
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
    const float fa[] = {a.length, a.diameter, a.turns, a.wire_diameter, a.base_height, a.toroid_major,
                        a.toroid_minor, a.sphere_diameter, a.topload_height, a.ceiling, a.resolution};
    const float fb[] = {b.length, b.diameter, b.turns, b.wire_diameter, b.base_height, b.toroid_major,
                        b.toroid_minor, b.sphere_diameter, b.topload_height, b.ceiling, b.resolution};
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
      coil.verdict = "field:" + std::string(field_verdict_key(coil.field.verdict));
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
                                      {{"capacitance", capacitance}, {"peak-volts", peak}, {"frequency", frequency},
                                       {"primary-inductance", inductance}});
    coil.bank = mmc_design_command().design(coil.mmc_values);
    bank_refused = refuses(coil, CoilStep::Mmc, "mmc", mmc_design_command(), coil.bank);
    capacitance = coil.bank.results.capacitance_uf;
  }
  coil.primary_values = step_values(primary_design_command(), v,
                                    {{"frequency", frequency}, {"capacitance", capacitance},
                                     {"secondary-diameter", diameter}});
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
    coil.running_values = step_values(primary_design_command(), v,
                                      {{"frequency", running}, {"capacitance", capacitance},
                                       {"secondary-diameter", diameter}});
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
    coil.verdict = "tuning:" + std::string(tuning_verdict_key(coil.tuning.verdict));
  }
  return coil;
}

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

// ---- Text ---------------------------------------------------------------------

// A step's heading, after a blank line that parts it from the step before.
void heading(LineOutput& out, std::string_view title, bool first = false) {
  if (!first) out.line();
  out.line("== ", title, " ==");
}

void write_terminal(LineOutput& out, const TerminalStep& terminal) {
  out.line("The terminal capacitance should be at least", terminal.least_capacitance_pf, "p.f.");
  if (!std::isnan(terminal.capacitance_in_place_pf)) {
    out.line("The measured frequency implies", terminal.capacitance_in_place_pf, "p.f. in place.");
  }
  if (terminal.toroid_count == 0) {
    out.line("No toroid of the chart reaches it: the terminal must be larger than the chart's largest.");
    return;
  }
  out.line("Toroids of the chart that reach it (* suits this secondary's diameter):");
  for (int i = 0; i < terminal.toroid_count; ++i) {
    const ToroidChoice& toroid = terminal.toroids[static_cast<std::size_t>(i)];
    out.line(toroid.fits_secondary ? "*" : " ", toroid.line.substr(1));
  }
}

void write_spark(LineOutput& out, const SparkStep& spark) {
  out.line("The input power is", spark.input_power_watts, "watts.");
  switch (spark.position) {
    case SparkPosition::BelowChart:
      out.line("That is below the spark chart's first row: expect less than 6 inches of spark.");
      return;
    case SparkPosition::AboveChart:
      out.line("That is above the spark chart's last row: expect more than its");
      break;
    case SparkPosition::InChart:
      out.line("Expect a spark of about");
      break;
  }
  out.line(spark.line);
}

// The top-load the field model put on the coil, and its capacitance there.
void write_field_terminal(LineOutput& out, const Coil& coil) {
  const FieldInputs& in = coil.field.inputs;
  if (in.top_load == TopLoadKind::Toroid) {
    out.line("The top-load, a", in.toroid_minor, "X", in.toroid_major, "in. toroid, has",
             coil.field.results.topload_in_place_pf, "p.f. in place.");
  } else if (in.top_load == TopLoadKind::Sphere) {
    out.line("The top-load, a", in.sphere_diameter, "in. sphere, has", coil.field.results.topload_in_place_pf,
             "p.f. in place.");
  }
}

void write_coupling(LineOutput& out, const Coupling& c) {
  out.line("The coupling coefficient k is", c.k, "(mutual inductance", c.mutual_inductance_uh, "microhenry).");
  out.line("The coupled coil rings at", c.lower_frequency_khz, "and", c.upper_frequency_khz, "Khz.");
  out.line("The energy reaches the secondary after about", c.transfer_half_cycles, "half cycles.");
}

void write_coil_report(LineOutput& out, const Coil& coil) {
  heading(out, "SECONDARY COIL DESIGN", true);
  secondary_design_command().write_report(out, coil.secondary);
  if (coil.field_model && reached(coil, CoilStep::Field)) write_field_report(out, coil.field);
  if (coil.has_terminal) {
    heading(out, "TERMINAL");
    write_terminal(out, coil.terminal);
    if (coil.field_model && reached(coil, CoilStep::Field) && coil.field.verdict == FieldVerdict::Accepted) {
      write_field_terminal(out, coil);
    }
  }
  if (reached(coil, CoilStep::Matching)) {
    heading(out, "TRANSFORMER/CAPACITOR MATCHING");
    matching_design_command().write_report(out, coil.matching);
  }
  if (reached(coil, CoilStep::SeriesGaps)) {
    heading(out, "MULTIPLE SERIES GAP DESIGN");
    series_gaps_design_command().write_report(out, coil.series);
  }
  if (reached(coil, CoilStep::Mmc)) {
    heading(out, "MMC TANK CAPACITOR");
    mmc_design_command().write_report(out, coil.bank);
  }
  if (reached(coil, CoilStep::Primary)) {
    heading(out, "FLAT SPIRAL PRIMARY");
    primary_design_command().write_report(out, coil.primary);
  }
  if (has_coupling(coil)) {
    heading(out, "COUPLING");
    write_coupling(out, coil.coupling);
  }
  if (coil.has_spark) {
    heading(out, "SPARK LENGTH");
    write_spark(out, coil.spark);
  }
  if (reached(coil, CoilStep::PrimaryRunning)) {
    heading(out, "FLAT SPIRAL PRIMARY WITH STREAMERS");
    out.line("Streamers of", coil.spark_length_in, "inches add about", streamer_capacitance(coil.spark_length_in),
             "p.f. (1 p.f. per foot, a rule of thumb):");
    primary_design_command().write_report(out, coil.primary_running);
  }
  if (coil.tuning.verdict == TuningVerdict::Accepted) {
    heading(out, "PRIMARY TUNING");
    write_primary_tuning_report(out, coil.tuning);
  }
  if (coil.refused != CoilStep::None) return;

  heading(out, "SUMMARY");
  const SecondaryCoilResults& s = coil.secondary.results;
  const bool measured = coil.tuning.tap(TapRole::Measured) != nullptr;
  // The frequency the primary is tuned to: the one measured when there is one.
  out.line("Secondary:", s.turns, "turns of", coil.secondary.wire->gauge, "gauge wire,", coil.tuning.tuned_frequency,
           measured ? "Khz. measured with its terminal" : "Khz. with its terminal");
  if (coil.field_model && coil.field.inputs.top_load != TopLoadKind::None) {
    const FieldInputs& in = coil.field.inputs;
    if (in.top_load == TopLoadKind::Toroid) {
      out.line("Terminal:", in.toroid_minor, "X", in.toroid_major, "in. toroid,", coil.field.results.topload_in_place_pf,
               "p.f. in place");
    } else {
      out.line("Terminal:", in.sphere_diameter, "in. sphere,", coil.field.results.topload_in_place_pf, "p.f. in place");
    }
  } else if (coil.terminal.toroid_count > 0) {
    out.line("Terminal: at least", coil.terminal.least_capacitance_pf, "p.f., for example",
             coil.terminal.toroids[0].minor_diameter_in, "X", coil.terminal.toroids[0].major_diameter_in,
             "in. toroid");
  } else {
    out.line("Terminal: at least", coil.terminal.least_capacitance_pf, "p.f.");
  }
  out.line("Capacitor:", coil.primary.inputs.capacitance, "u.f.d. rated at least", coil.matching.results.rating_volts_ac,
           "volts A.C.");
  if (coil.mmc) out.line("MMC: " + mmc::mmc_bank_summary(coil.bank));
  if (coil.fixed_gap) out.line("Series gaps:", std::round(coil.series.results.gap_count));
  out.line("Primary:", coil.primary.coil.turns, "turns, tap between turns", coil.primary.coil.tap_after_turn, "and",
           coil.primary.coil.tap_after_turn + 1);
  const PrimaryTap* tuned = measured ? coil.tuning.tap(TapRole::Measured) : coil.tuning.tap(TapRole::Computed);
  out.line("Tuning: wind", coil.tuning.wound.turns,
           "turns, tap at " + format_masked(kTapTurnsMask, {tuned->turns}) + " turns for", tuned->frequency, "Khz.,");
  if (std::isnan(coil.tuning.reaches_down_to)) {
    out.line("  with taps from", coil.tuning.low_frequency, "to", coil.tuning.high_frequency, "Khz.");
  } else {
    out.line("  reaching down to", coil.tuning.reaches_down_to, "Khz. only (the range asks", coil.tuning.low_frequency,
             "Khz.)");
  }
  if (coil.streamers) {
    out.line("Running with streamers: tap between turns", coil.primary_running.coil.tap_after_turn, "and",
             coil.primary_running.coil.tap_after_turn + 1);
  }
  if (coil.field_model) out.line("Coupling: k =", coil.coupling.k);
  if (!std::isnan(coil.spark.spark_length_min_in)) {
    out.line("Spark: about", coil.spark.spark_length_min_in, "to", coil.spark.spark_length_max_in, "inches");
  }
}

// ---- JSON ---------------------------------------------------------------------

template <class Design>
void append_step(std::string& out, const char* key, const DesignCommand<Design>& command, std::span<const float> values,
                 const Design& design) {
  static const command_detail::InputKeys keys(command.options);
  out += ",\"";
  out += key;
  out += "\":";
  append_json_object(out, command, keys, values, design);
}

void append_member(std::string& out, const char* key, float value, bool first = false) {
  if (!first) out += ',';
  out += '"';
  out += key;
  out += "\":";
  append_json_number(out, value);
}

void append_terminal(std::string& out, const TerminalStep& terminal) {
  out += ",\"terminal\":{";
  append_member(out, "least_capacitance_pf", terminal.least_capacitance_pf, true);
  if (!std::isnan(terminal.capacitance_in_place_pf)) {
    append_member(out, "capacitance_in_place_pf", terminal.capacitance_in_place_pf);
  }
  out += ",\"toroids\":[";
  for (int i = 0; i < terminal.toroid_count; ++i) {
    const ToroidChoice& t = terminal.toroids[static_cast<std::size_t>(i)];
    out += i == 0 ? "{" : ",{";
    append_member(out, "minor_diameter_in", t.minor_diameter_in, true);
    append_member(out, "major_diameter_in", t.major_diameter_in);
    append_member(out, "capacitance_pf", t.capacitance_pf);
    append_member(out, "secondary_diameter_min_in", t.secondary_diameter_min_in);
    append_member(out, "secondary_diameter_max_in", t.secondary_diameter_max_in);
    append_member(out, "power_min_watts", t.power_min_watts);
    append_member(out, "power_max_watts", t.power_max_watts);
    out += ",\"fits_secondary\":";
    out += t.fits_secondary ? "true" : "false";
    out += '}';
  }
  out += "]}";
}

void append_spark(std::string& out, const SparkStep& spark) {
  out += ",\"spark\":{";
  append_member(out, "input_power_watts", spark.input_power_watts, true);
  out += ",\"position\":";
  append_json_string(out, spark_position_key(spark.position));
  append_member(out, "spark_length_min_in", spark.spark_length_min_in);
  append_member(out, "spark_length_max_in", spark.spark_length_max_in);
  append_member(out, "power_watts", spark.power_watts);
  out += '}';
}

void append_coupling(std::string& out, const Coupling& c) {
  out += ",\"coupling\":{";
  append_member(out, "k", c.k, true);
  append_member(out, "lower_frequency_khz", c.lower_frequency_khz);
  append_member(out, "upper_frequency_khz", c.upper_frequency_khz);
  append_member(out, "transfer_half_cycles", c.transfer_half_cycles);
  append_member(out, "mutual_inductance_uh", c.mutual_inductance_uh);
  append_member(out, "primary_inductance_uh", c.primary_inductance_uh);
  out += '}';
}

void append_coil_json(std::string& out, std::span<const float> values, const Coil& coil) {
  static const command_detail::InputKeys formula_keys(coil_options());
  static const command_detail::InputKeys field_keys(coil_field_options());
  const auto& options = coil.field_model ? coil_field_options() : coil_options();
  const auto& keys = coil.field_model ? field_keys : formula_keys;
  // A coil without a bank leaves out the bank's options that were not
  // given: its object stays the one a coil has always printed.
  static const auto bank_options_of = [](const std::vector<OptionShape>& all) {
    std::vector<bool> made;
    for (const OptionShape& option : all) made.push_back(is_a_bank_option(option.name));
    return made;
  };
  static const std::vector<bool> formula_bank_options = bank_options_of(coil_options());
  static const std::vector<bool> field_bank_options = bank_options_of(coil_field_options());
  const auto& bank_options = coil.field_model ? field_bank_options : formula_bank_options;
  out += "{\"inputs\":{";
  bool first = true;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (!coil.mmc && std::isnan(values[i]) && bank_options[i]) continue;
    if (!first) out += ',';
    first = false;
    out += '"';
    out += keys.keys[i];
    out += "\":";
    command_detail::append_input_json(out, options[i], values[i]);
  }
  out += '}';
  append_step(out, "secondary", secondary_design_command(), coil.secondary_values, coil.secondary);
  if (coil.field_model && reached(coil, CoilStep::Field)) {
    out += ',';
    append_field_json(out, coil.field);
  }
  if (coil.has_terminal) append_terminal(out, coil.terminal);
  if (reached(coil, CoilStep::Matching)) {
    append_step(out, "matching", matching_design_command(), coil.matching_values, coil.matching);
  }
  if (reached(coil, CoilStep::SeriesGaps)) {
    append_step(out, "series_gaps", series_gaps_design_command(), coil.series_values, coil.series);
  }
  if (reached(coil, CoilStep::Mmc)) {
    append_step(out, "mmc", mmc_design_command(), coil.mmc_values, coil.bank);
  }
  if (reached(coil, CoilStep::Primary)) {
    append_step(out, "primary", primary_design_command(), coil.primary_values, coil.primary);
  }
  if (has_coupling(coil)) append_coupling(out, coil.coupling);
  if (coil.has_spark) append_spark(out, coil.spark);
  if (reached(coil, CoilStep::PrimaryRunning)) {
    append_step(out, "primary_running", primary_design_command(), coil.running_values, coil.primary_running);
  }
  if (coil.tuning.verdict == TuningVerdict::Accepted) {
    out += ",\"tuning\":";
    append_primary_tuning_json(out, coil.tuning);
  }
  out += ",\"verdict\":";
  append_json_string(out, coil.verdict);
  out += '}';
}

// ---- CSV: every step's fields under its name ------------------------------------

constexpr std::size_t kMostStepFields = 16;

template <class Design, const Design Coil::*Step, std::span<const ResultField<Design>> (*Fields)(), std::size_t I>
float step_field(const Coil& coil) {
  return I < Fields().size() ? Fields()[I].value(coil.*Step) : kNotComputed;
}

template <class Design, const Design Coil::*Step, std::span<const ResultField<Design>> (*Fields)(), std::size_t... I>
void add_step_fields(std::vector<ResultField<Coil>>& fields, std::vector<std::string>& keys, std::string_view prefix,
                     std::index_sequence<I...>) {
  constexpr float (*kValues[])(const Coil&) = {step_field<Design, Step, Fields, I>...};
  for (std::size_t i = 0; i < Fields().size() && i < sizeof...(I); ++i) {
    keys.push_back(std::string(prefix) + "." + std::string(Fields()[i].key));
    fields.push_back({{}, kValues[i]});
  }
}

std::span<const ResultField<SecondaryCoil>> secondary_fields() { return secondary_design_command().fields; }
std::span<const ResultField<TransformerMatch>> matching_fields() { return matching_design_command().fields; }
std::span<const ResultField<SeriesGapStack>> series_fields() { return series_gaps_design_command().fields; }
std::span<const ResultField<SpiralPrimary>> primary_fields() { return primary_design_command().fields; }
std::span<const ResultField<mmc::MmcBank>> mmc_fields() { return mmc_design_command().fields; }

std::span<const ResultField<Coil>> coil_fields() {
  static std::vector<std::string> keys;
  static const std::vector<ResultField<Coil>> fields = [] {
    std::vector<ResultField<Coil>> made;
    const auto all = std::make_index_sequence<kMostStepFields>();
    add_step_fields<SecondaryCoil, &Coil::secondary, secondary_fields>(made, keys, "secondary", all);
    keys.push_back("terminal.least_capacitance_pf");
    made.push_back({{}, [](const Coil& c) { return c.terminal.least_capacitance_pf; }});
    keys.push_back("terminal.capacitance_in_place_pf");
    made.push_back({{}, [](const Coil& c) { return c.terminal.capacitance_in_place_pf; }});
    keys.push_back("terminal.toroid_capacitance_pf");
    made.push_back({{}, [](const Coil& c) {
                      return c.terminal.toroid_count > 0 ? c.terminal.toroids[0].capacitance_pf : kNotComputed;
                    }});
    add_step_fields<TransformerMatch, &Coil::matching, matching_fields>(made, keys, "matching", all);
    add_step_fields<SeriesGapStack, &Coil::series, series_fields>(made, keys, "series_gaps", all);
    add_step_fields<mmc::MmcBank, &Coil::bank, mmc_fields>(made, keys, "mmc", all);
    add_step_fields<SpiralPrimary, &Coil::primary, primary_fields>(made, keys, "primary", all);
    keys.push_back("spark.input_power_watts");
    made.push_back({{}, [](const Coil& c) { return c.spark.input_power_watts; }});
    keys.push_back("spark.spark_length_min_in");
    made.push_back({{}, [](const Coil& c) { return c.spark.spark_length_min_in; }});
    keys.push_back("spark.spark_length_max_in");
    made.push_back({{}, [](const Coil& c) { return c.spark.spark_length_max_in; }});
    add_step_fields<SpiralPrimary, &Coil::primary_running, primary_fields>(made, keys, "primary_running", all);
    add_step_fields<PrimaryTuning, &Coil::tuning, primary_tuning_fields>(made, keys, "tuning", all);
    for (std::size_t i = 0; i < made.size(); ++i) made[i].key = keys[i];
    return made;
  }();
  return fields;
}

// The coil's object: its inputs, each step's own command object, the terminal
// and the spark, and the verdict.
std::string coil_schema_of(bool field_model) {
  const std::string number = R"({"type":["number","null"]})";
  std::string toroid = R"({"type":"object","properties":{)";
  for (const char* key : {"minor_diameter_in", "major_diameter_in", "capacitance_pf", "secondary_diameter_min_in",
                          "secondary_diameter_max_in", "power_min_watts", "power_max_watts"}) {
    toroid += "\"" + std::string(key) + "\":" + number + ",";
  }
  toroid += R"("fits_secondary":{"type":"boolean"}},"additionalProperties":false})";
  std::string out = R"({"type":"object","properties":{"inputs":)" +
                    inputs_schema(field_model ? coil_field_options() : coil_options());
  out += ",\"secondary\":" + design_command_object_schema(secondary_design_command());
  if (field_model) {
    out += ",\"field\":" + field_object_schema();
    out += R"(,"coupling":{"type":"object","properties":{)";
    for (const char* key : {"k", "lower_frequency_khz", "upper_frequency_khz", "transfer_half_cycles",
                            "mutual_inductance_uh", "primary_inductance_uh"}) {
      out += std::string(key == std::string_view("k") ? "" : ",") + "\"" + key + "\":" + number;
    }
    out += R"(},"required":["k","lower_frequency_khz","upper_frequency_khz","transfer_half_cycles"],)"
           R"("additionalProperties":false})";
  }
  out += R"(,"terminal":{"type":"object","properties":{"least_capacitance_pf":)" + number +
         R"(,"capacitance_in_place_pf":)" + number + R"(,"toroids":{"type":"array","items":)" + toroid +
         R"(}},"required":["least_capacitance_pf","toroids"],"additionalProperties":false})";
  out += ",\"matching\":" + design_command_object_schema(matching_design_command());
  out += ",\"series_gaps\":" + design_command_object_schema(series_gaps_design_command());
  out += ",\"mmc\":" + design_command_object_schema(mmc_design_command());
  out += ",\"primary\":" + design_command_object_schema(primary_design_command());
  out += R"(,"spark":{"type":"object","properties":{"input_power_watts":)" + number +
         R"(,"position":{"enum":["in-chart","below-chart","above-chart"]},"spark_length_min_in":)" + number +
         R"(,"spark_length_max_in":)" + number + R"(,"power_watts":)" + number +
         R"(},"required":["input_power_watts","position"],"additionalProperties":false})";
  out += ",\"primary_running\":" + design_command_object_schema(primary_design_command());
  out += ",\"tuning\":" + primary_tuning_schema();
  out += R"(,"verdict":{"type":"string","pattern":"^(accepted|[a-z_]+:[a-z0-9-]+)$"},"suggestions":)" +
         suggestions_schema() + "},";
  out += R"("required":["inputs","secondary","verdict"],"additionalProperties":false})";
  return out;
}

// The primary to wind from above, with every tap (quiet, measured, running
// and the tuning range's ends), beside the secondary from the side, each at
// 1:1 with its own title block.
std::string coil_drawing(const Coil& coil) {
  std::vector<std::string> drawings{tuned_spiral_primary_drawing(coil.primary, coil.tuning),
                                    secondary_design_command().drawing(coil.secondary)};
  if (coil.mmc) drawings.push_back(mmc_design_command().drawing(coil.bank));
  const bool measured = coil.tuning.tap(TapRole::Measured) != nullptr;
  return side_by_side(drawings, "KORVEX coil: " + std::to_string(static_cast<int>(coil.tuning.wound.turns)) +
                                    "-turn primary tuned to " + report_figure(coil.tuning.tuned_frequency) + " kHz" +
                                    (measured ? " (measured), " : ", ") +
                                    std::to_string(static_cast<int>(std::lround(coil.secondary.results.turns))) +
                                    "-turn secondary");
}

void print_coil_sheets(LineOutput& out, const Coil& coil) {
  secondary_design_command().print_sheet(out, coil.secondary);
  matching_design_command().print_sheet(out, coil.matching);
  if (coil.fixed_gap) series_gaps_design_command().print_sheet(out, coil.series);
  if (coil.mmc) mmc_design_command().print_sheet(out, coil.bank);
  primary_design_command().print_sheet(out, coil.primary);
  if (coil.streamers) primary_design_command().print_sheet(out, coil.primary_running);
  print_primary_tuning_sheet(out, coil.tuning);
}

// ---- Suggestions: the refused step's, in the coil's own options -------------------

// The steps' limits under the steps' names, as the coil's verdicts name them:
// "secondary:too-many-turns".
std::vector<DesignLimit> named_limits(std::initializer_list<std::pair<const char*, std::span<const DesignLimit>>> steps) {
  static std::deque<std::string> texts;  // the names, kept where they stay put
  std::vector<DesignLimit> made;
  for (const auto& [step, step_limits] : steps) {
    std::string shown = step == std::string_view("primary_running") ? "primary with streamers" : step;
    std::replace(shown.begin(), shown.end(), '_', ' ');
    for (const DesignLimit& limit : step_limits) {
      DesignLimit named = limit;
      named.key = texts.emplace_back(std::string(step) + ":" + std::string(limit.key));
      named.quantity = texts.emplace_back(shown + " " + std::string(limit.quantity));
      made.push_back(named);
    }
  }
  return made;
}

std::span<const DesignLimit> coil_limits() {
  static const std::vector<DesignLimit> limits =
      named_limits({{"secondary", secondary_design_command().suggestions->limits},
                    {"matching", matching_design_command().suggestions->limits},
                    {"series_gaps", series_gaps_design_command().suggestions->limits},
                    {"mmc", mmc_design_command().suggestions->limits},
                    {"primary", primary_design_command().suggestions->limits},
                    {"tuning", primary_tuning_limits()}});
  return limits;
}

// The primary tuned for the streamers: the primary's limits again.
std::span<const DesignLimit> coil_running_limits() {
  static const std::vector<DesignLimit> limits =
      named_limits({{"primary_running", primary_design_command().suggestions->limits}});
  return limits;
}

// The steps' own ways of searching their options; the measurement and the
// spark length are observations, not the builder's choice, named only where
// nothing else mends the coil (a measurement the primary does not take).
std::span<const OptionSearch> coil_searches() {
  static const std::vector<OptionSearch> searches = [] {
    std::vector<OptionSearch> made;
    for (const auto step : {secondary_design_command().suggestions->options, matching_design_command().suggestions->options,
                            primary_design_command().suggestions->options}) {
      made.insert(made.end(), step.begin(), step.end());
    }
    const auto bank = mmc_design_command().suggestions->options;
    made.insert(made.end(), bank.begin(), bank.end());
    made.push_back({.name = "tuning-margin", .lower = "narrowest", .higher = "widest"});
    made.push_back({.name = "measured-frequency", .lower = "lowest", .higher = "highest", .last_resort = true});
    made.push_back({.name = "spark-length", .lower = "shortest", .higher = "longest", .last_resort = true});
    return made;
  }();
  return searches;
}

// A value passes where the step that refused now passes: the coil's chain
// gets further, or is accepted.
bool coil_passes(const Coil& refused, const Coil& candidate) {
  return candidate.refused == CoilStep::None ||
         static_cast<int>(candidate.refused) > static_cast<int>(refused.refused);
}

// A capacitance left out is the largest the transformer can charge; a
// bank's option left out, the bank's default.
float coil_in_effect(const Coil& coil, std::size_t option) {
  if (option == option_index("capacitance") && reached(coil, CoilStep::Matching)) {
    return coil.matching.results.capacitance_uf;
  }
  if (coil.mmc && option < coil_options().size() && is_a_bank_option(coil_options()[option].name)) {
    return mmc_option_in_effect(coil.bank, coil_options()[option].name);
  }
  return kNotComputed;
}

const DesignSuggestions<Coil>& coil_suggestions() {
  static const DesignSuggestions<Coil> suggestions{.limits = coil_limits(),
                                                   .options = coil_searches(),
                                                   .repeated_limits = coil_running_limits(),
                                                   .passes = coil_passes,
                                                   .in_effect = coil_in_effect};
  return suggestions;
}

std::string coil_schema() { return coil_schema_of(false); }
std::string coil_field_schema() { return coil_schema_of(true); }

// CSV with --model field: the coil's columns, then the field model's and the
// coupling's.
std::span<const ResultField<Coil>> coil_field_fields() {
  static std::vector<std::string> keys;
  static const std::vector<ResultField<Coil>> fields = [] {
    std::vector<ResultField<Coil>> made(coil_fields().begin(), coil_fields().end());
    for (const auto& field : made) keys.emplace_back(field.key);
    const auto model = field_model_fields();
    static constexpr float (*kField[])(const Coil&) = {
        [](const Coil& c) { return field_model_fields()[0].value(c.field); },
        [](const Coil& c) { return field_model_fields()[1].value(c.field); },
        [](const Coil& c) { return field_model_fields()[2].value(c.field); },
        [](const Coil& c) { return field_model_fields()[3].value(c.field); },
        [](const Coil& c) { return field_model_fields()[4].value(c.field); },
        [](const Coil& c) { return field_model_fields()[5].value(c.field); },
        [](const Coil& c) { return field_model_fields()[6].value(c.field); },
        [](const Coil& c) { return field_model_fields()[7].value(c.field); },
        [](const Coil& c) { return field_model_fields()[8].value(c.field); },
        [](const Coil& c) { return field_model_fields()[9].value(c.field); },
    };
    for (std::size_t i = 0; i < model.size() && i < std::size(kField); ++i) {
      keys.push_back("field." + std::string(model[i].key));
      made.push_back({{}, kField[i]});
    }
    keys.push_back("coupling.k");
    made.push_back({{}, [](const Coil& c) { return c.coupling.k; }});
    keys.push_back("coupling.lower_frequency_khz");
    made.push_back({{}, [](const Coil& c) { return c.coupling.lower_frequency_khz; }});
    keys.push_back("coupling.upper_frequency_khz");
    made.push_back({{}, [](const Coil& c) { return c.coupling.upper_frequency_khz; }});
    keys.push_back("coupling.transfer_half_cycles");
    made.push_back({{}, [](const Coil& c) { return c.coupling.transfer_half_cycles; }});
    for (std::size_t i = 0; i < made.size(); ++i) made[i].key = keys[i];
    return made;
  }();
  return fields;
}

// `--mmc UF,VDC` (or `--mmc=UF,VDC`) as the unit's two options, which the
// bank needs both of. The words into `words`; a usage message when --mmc is
// not two values or the unit is half given.
std::optional<std::string> expand_mmc_option(std::span<const std::string> args, std::vector<std::string>& words) {
  bool capacitance = false;
  bool voltage = false;
  bool shorthand = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    std::optional<std::string> value;
    if (word == "--mmc") {
      if (i + 1 == args.size()) return "--mmc wants UNIT_UF,UNIT_VDC";
      value = args[++i];
    } else if (word.starts_with("--mmc=")) {
      value = word.substr(6);
    }
    if (!value) {
      const bool unit_capacitance = word == "--unit-capacitance" || word.starts_with("--unit-capacitance=");
      const bool unit_voltage = word == "--unit-voltage" || word.starts_with("--unit-voltage=");
      if (shorthand && (unit_capacitance || unit_voltage)) return "--mmc gives the unit already: " + word;
      capacitance = capacitance || unit_capacitance;
      voltage = voltage || unit_voltage;
      words.push_back(word);
      continue;
    }
    if (capacitance || voltage || shorthand) return "--mmc gives the unit once, and not with --unit-capacitance or --unit-voltage";
    shorthand = true;
    const std::size_t comma = value->find(',');
    if (comma == std::string::npos || value->find(',', comma + 1) != std::string::npos) {
      return "--mmc wants UNIT_UF,UNIT_VDC: '" + *value + "'";
    }
    words.insert(words.end(), {"--unit-capacitance", value->substr(0, comma), "--unit-voltage", value->substr(comma + 1)});
    capacitance = voltage = true;
  }
  if (capacitance != voltage) return "a bank of film capacitors wants both --unit-capacitance and --unit-voltage";
  return std::nullopt;
}

const DesignCommand<Coil>& coil_field_design_command() {
  static const DesignCommand<Coil> command{
      .name = "coil",
      .summary = "a whole coil with the field model's secondary and the primary's coupling "
                 "(thousands of designs a second in a sweep)",
      .options = coil_field_options(),
      .design = design_field_coil,
      .fields = coil_field_fields(),
      .accepted = [](const Coil& c) { return c.refused == CoilStep::None; },
      .verdict_key = [](const Coil& c) { return std::string_view(c.verdict); },
      .message = coil_message,
      .write_report = write_coil_report,
      .print_sheet = print_coil_sheets,
      .append_json = append_coil_json,
      .json_schema = coil_field_schema,
      .drawing = coil_drawing,
      .suggestions = &coil_suggestions(),
  };
  return command;
}

const DesignCommand<Coil>& coil_design_command() {
  static const DesignCommand<Coil> command{
      .name = "coil",
      .summary = "a whole coil: secondary, terminal, matching, series gaps, primary and spark",
      .options = coil_options(),
      .design = design_coil,
      .fields = coil_fields(),
      .accepted = [](const Coil& c) { return c.refused == CoilStep::None; },
      .verdict_key = [](const Coil& c) { return std::string_view(c.verdict); },
      .message = coil_message,
      .write_report = write_coil_report,
      .print_sheet = print_coil_sheets,
      .append_json = append_coil_json,
      .json_schema = coil_schema,
      .drawing = coil_drawing,
      .suggestions = &coil_suggestions(),
  };
  return command;
}

}  // namespace

const CommandEntry& coil_command() {
  static const CommandEntry entry{
      coil_design_command().name, coil_design_command().summary,
      [](std::span<const std::string> args, CommandStreams& streams) {
        std::vector<std::string> words;
        if (const std::optional<std::string> wrong = expand_mmc_option(args, words)) {
          return usage_error(streams, coil_design_command().name, *wrong);
        }
        try {
          return run_model_command(
              "coil", words, streams,
              [](std::span<const std::string> rest, CommandStreams& out) {
                return run_design_command(coil_design_command(), rest, out);
              },
              [](std::span<const std::string> rest, CommandStreams& out) {
                return run_design_command(coil_field_design_command(), rest, out);
              });
        } catch (const std::length_error& failure) {
          // A step with more options than the coil holds values for: a fault
          // of the program, reported as one rather than designed with an
          // option lost.
          streams.write_err(std::string("korvex: internal error: ") + failure.what() + "\n");
          return 70;  // EX_SOFTWARE
        }
      }};
  return entry;
}

}  // namespace korvex
