/*
 * Turns a field model into text rows, a JSON member, the schema of that member and a table of
 * accessors for single values. All of them read the same FieldResults, where NaN marks a value
 * that was not computed: the text drops the top-load rows that lack one, while the JSON keeps the
 * key and the schema admits null. The key names are spelled out separately in the JSON writer, the
 * schema and the accessor table, so a renamed or added result has to be changed in each of them.
 */
#include "field/field_report.h"

#include <array>
#include <cmath>

#include "command/data_format.h"

namespace korvex {
namespace {

// The comma comes first, so this can only follow a member already written in the same object. The
// key goes out unescaped and must be plain text.
void append_member(std::string& out, const char* key, float value) {
  out += ",\"";
  out += key;
  out += "\":";
  append_json_number(out, value);
}

}  // namespace

// Only an accepted model gets past the first line, so the rows that print without a NaN test rely
// on that verdict.
void write_field_report(LineOutput& out, const FieldModel& model) {
  if (model.verdict != FieldVerdict::Accepted) return;
  const FieldResults& r = model.results;
  out.line();
  out.line("FIELD MODEL: the winding's own field over the floor, by", r.resolution, "bands");
  out.line("The resonant frequency without a top-load is", r.bare_frequency_khz, "Khz.");
  // NaN compares unequal even to itself, hence isnan rather than a comparison with a marker value.
  if (!std::isnan(r.loaded_frequency_khz)) {
    out.line("The resonant frequency with the top-load is", r.loaded_frequency_khz, "Khz.");
  }
  out.line("The next two resonances are", r.overtones_khz[0], "and", r.overtones_khz[1], "Khz.");
  out.line("The equivalent series inductance is", r.equivalent_inductance_mh, "millihenry");
  out.line("The equivalent series capacitance is", r.equivalent_capacitance_pf, "p.f.");
  if (!std::isnan(r.topload_in_place_pf)) {
    out.line("The top-load's capacitance is", r.topload_isolated_pf, "p.f. alone over the floor,");
    out.line("and", r.topload_in_place_pf, "p.f. in place on the coil.");
  }
  // The height printed is the one the model used. The input is consulted only for the ending: NaN
  // there means none was given and a default was taken.
  out.line("The winding's base is", r.base_height_in, "inches above the floor",
           std::isnan(model.inputs.base_height) ? " (the default)." : ".");
  if (!std::isnan(r.topload_height_in)) {
    out.line("The top-load's centre is", r.topload_height_in, "inches above the top",
             std::isnan(model.inputs.topload_height) ? " (resting on it)." : ".");
  }
  // The ceiling has no default to report, so it is read from the inputs and an unset one gives no
  // row.
  if (!std::isnan(model.inputs.ceiling))
    out.line("A grounded ceiling is", model.inputs.ceiling, "inches above the floor.");
  // Shown to a thousandth of a per cent; the data formats keep every digit.
  out.line("At half the resolution the frequency moves by",
           static_cast<float>(std::round(double(r.convergence_pct) * 1000) / 1000), "%.");
}

// Appends a bare member without enclosing braces or a leading comma, so the caller supplies both.
// The first key is written by hand because append_member would put a comma before it.
void append_field_json(std::string& out, const FieldModel& model) {
  const FieldResults& r = model.results;
  out += "\"field\":{\"bare_frequency_khz\":";
  append_json_number(out, r.bare_frequency_khz);
  append_member(out, "loaded_frequency_khz", r.loaded_frequency_khz);
  // The lists are empty where the model was refused or not reached.
  const bool solved = !std::isnan(r.bare_frequency_khz);
  out += ",\"overtones_khz\":[";
  // The bare frequency stands for the whole solution: when it is NaN both lists stay empty, but
  // their keys are still written because the schema requires them.
  if (solved) {
    append_json_number(out, r.overtones_khz[0]);
    out += ',';
    append_json_number(out, r.overtones_khz[1]);
  }
  out += ']';
  append_member(out, "equivalent_inductance_mh", r.equivalent_inductance_mh);
  append_member(out, "equivalent_capacitance_pf", r.equivalent_capacitance_pf);
  append_member(out, "topload_isolated_pf", r.topload_isolated_pf);
  append_member(out, "topload_in_place_pf", r.topload_in_place_pf);
  // The first mode's voltage, relative to the top's, at evenly spaced
  // heights from the base (0) to the top (1) of the winding.
  out += ",\"voltage_profile\":[";
  if (solved) {
    for (std::size_t i = 0; i < r.voltage_profile.size(); ++i) {
      out += i == 0 ? "{\"height_fraction\":" : ",{\"height_fraction\":";
      // Dividing by size - 1 puts the last sample exactly at 1: five samples would give 0, 0.25,
      // 0.5, 0.75 and 1. The profile therefore needs at least two samples.
      append_json_number(out, static_cast<float>(i) / static_cast<float>(r.voltage_profile.size() - 1));
      out += ",\"relative_voltage\":";
      append_json_number(out, r.voltage_profile[i]);
      out += '}';
    }
  }
  out += ']';
  append_member(out, "resolution", r.resolution);
  append_member(out, "convergence_pct", r.convergence_pct);
  append_member(out, "base_height_in", r.base_height_in);
  append_member(out, "topload_height_in", r.topload_height_in);
  out += ",\"verdict\":";
  append_json_string(out, field_verdict_key(model.verdict));
  out += '}';
}

// Must stay in step with append_field_json: additionalProperties is false, so a key written there
// but not described here makes the output invalid.
std::string field_object_schema() {
  const std::string number = R"({"type":["number","null"]})";
  std::string out = R"({"type":"object","properties":{)";
  for (const char* key : {"bare_frequency_khz", "loaded_frequency_khz", "equivalent_inductance_mh",
                          "equivalent_capacitance_pf", "topload_isolated_pf", "topload_in_place_pf", "resolution",
                          "convergence_pct", "base_height_in", "topload_height_in"}) {
    // Each entry ends in a comma, which is valid only because the overtones, the profile and the
    // verdict follow.
    out += "\"" + std::string(key) + "\":" + number + ",";
  }
  // There is a maximum but no minimum count, since an unsolved model writes an empty list. The
  // items themselves may not be null.
  out += R"("overtones_khz":{"type":"array","items":{"type":"number"},"maxItems":2},)";
  out +=
      R"("voltage_profile":{"type":"array","items":{"type":"object","properties":{"height_fraction":{"type":"number"},)"
      R"("relative_voltage":{"type":"number"}},"required":["height_fraction","relative_voltage"],)"
      R"("additionalProperties":false}},)";
  out += R"("verdict":{"type":"string"}},"required":["bare_frequency_khz","loaded_frequency_khz","overtones_khz",)"
         R"("equivalent_inductance_mh","equivalent_capacitance_pf","topload_isolated_pf","topload_in_place_pf",)"
         R"("voltage_profile","resolution","convergence_pct","verdict"],"additionalProperties":false})";
  return out;
}

// Each overtone has its own key here because a field yields one number, whereas the JSON holds
// both in a list. The voltage profile and the verdict are left out. The array is static, so the
// returned span stays valid after the call.
std::span<const ResultField<FieldModel>> field_model_fields() {
  using F = ResultField<FieldModel>;
  static constexpr std::array kFields{
      F{"bare_frequency_khz", [](const FieldModel& m) { return m.results.bare_frequency_khz; }},
      F{"loaded_frequency_khz", [](const FieldModel& m) { return m.results.loaded_frequency_khz; }},
      F{"overtone_1_khz", [](const FieldModel& m) { return m.results.overtones_khz[0]; }},
      F{"overtone_2_khz", [](const FieldModel& m) { return m.results.overtones_khz[1]; }},
      F{"equivalent_inductance_mh", [](const FieldModel& m) { return m.results.equivalent_inductance_mh; }},
      F{"equivalent_capacitance_pf", [](const FieldModel& m) { return m.results.equivalent_capacitance_pf; }},
      F{"topload_isolated_pf", [](const FieldModel& m) { return m.results.topload_isolated_pf; }},
      F{"topload_in_place_pf", [](const FieldModel& m) { return m.results.topload_in_place_pf; }},
      F{"resolution", [](const FieldModel& m) { return m.results.resolution; }},
      F{"convergence_pct", [](const FieldModel& m) { return m.results.convergence_pct; }},
  };
  return kFields;
}

}  // namespace korvex
