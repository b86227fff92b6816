/*
 * Builds two column lists, each once on first use, and hands out spans over them. A column pairs a
 * key with a function that picks one number out of a Coil; a step's own fields, written for that
 * step's type, are wrapped by templates that first select the step's member. The second list
 * starts as a copy of the first and adds to it, so the shared columns keep their places. Keys are
 * gathered in a vector beside the fields, entry for entry, and joined to them at the end.
 */
#include "program/coil_fields.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "field/field_report.h"
#include "primary/primary_tuning_report.h"

namespace korvex::whole_coil {
namespace {

// Must be at least the field count of the largest step, since columns are made only for indices 0
// to 15.
constexpr std::size_t kMostStepFields = 16;

// One function for each step and index. The index is a template argument because the functions are
// kept as plain pointers, which cannot carry an index with them.
template <class Design, const Design Coil::*Step, std::span<const ResultField<Design>> (*Fields)(), std::size_t I>
float step_field(const Coil& coil) {
  // All 16 indices are compiled for each step, so a step with 9 fields also has functions for 9 to
  // 15; the test keeps those from reading past the span.
  return I < Fields().size() ? Fields()[I].value(coil.*Step) : kNotComputed;
}

template <class Design, const Design Coil::*Step, std::span<const ResultField<Design>> (*Fields)(), std::size_t... I>
void add_step_fields(std::vector<ResultField<Coil>>& fields, std::vector<std::string>& keys, std::string_view prefix,
                     std::index_sequence<I...>) {
  constexpr float (*kValues[])(const Coil&) = {step_field<Design, Step, Fields, I>...};
  // Each pass adds one key and one field, which keeps the two vectors in step. The field's own key
  // stays empty until the caller fills it.
  for (std::size_t i = 0; i < Fields().size() && i < sizeof...(I); ++i) {
    keys.push_back(std::string(prefix) + "." + std::string(Fields()[i].key));
    fields.push_back({{}, kValues[i]});
  }
}

// The templates want a function as their argument, so each command's field list, known only at run
// time, is reached through a small named function.
std::span<const ResultField<SecondaryCoil>> secondary_fields() { return secondary_design_command().fields; }
std::span<const ResultField<TransformerMatch>> matching_fields() { return matching_design_command().fields; }
std::span<const ResultField<SeriesGapStack>> series_fields() { return series_gaps_design_command().fields; }
std::span<const ResultField<SpiralPrimary>> primary_fields() { return primary_design_command().fields; }
std::span<const ResultField<mmc::MmcBank>> mmc_fields() { return mmc_design_command().fields; }

}  // namespace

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
                      // The first toroid is read only when the chart offered one; otherwise the
                      // column stays but holds kNotComputed.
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
    // The primary's field list serves a second time here: only the member and the prefix differ,
    // so "primary.turns" and "primary_running.turns" read two separate designs.
    add_step_fields<SpiralPrimary, &Coil::primary_running, primary_fields>(made, keys, "primary_running", all);
    add_step_fields<PrimaryTuning, &Coil::tuning, primary_tuning_fields>(made, keys, "tuning", all);
    // Left to the end because a growing vector moves its strings, which would invalidate a view
    // taken earlier. From here on keys must not change.
    for (std::size_t i = 0; i < made.size(); ++i) made[i].key = keys[i];
    return made;
  }();
  return fields;
}

std::span<const ResultField<Coil>> coil_field_fields() {
  static std::vector<std::string> keys;
  static const std::vector<ResultField<Coil>> fields = [] {
    std::vector<ResultField<Coil>> made(coil_fields().begin(), coil_fields().end());
    // The copied columns' keys go in first, so keys[i] still belongs to made[i] when the last loop
    // assigns them all again.
    for (const auto& field : made) keys.emplace_back(field.key);
    const auto model = field_model_fields();
    // Written out by index because a lambda that captured the index could not become a plain
    // function pointer. The loop below stops at the model's own count, so a lambda past it is not
    // used. A further field of the model needs its own entry here.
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

}  // namespace korvex::whole_coil
