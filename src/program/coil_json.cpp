/*
 * Writes a designed coil as one JSON object by appending to the caller's string, and builds the
 * schema that describes that object. The inputs come first, then the steps that were designed,
 * then the verdict; a step that was not designed is left out rather than written as null. Writer
 * and schema name the same members separately, and the schema allows no others, so a member added
 * to one has to be added to the other.
 */
#include "program/coil_json.h"

#include <string_view>
#include <vector>

#include "command/design_command.h"
#include "command/json_schema.h"
#include "field/field_report.h"
#include "primary/primary_tuning_report.h"
#include "program/secondary_field_command.h"

namespace korvex::whole_coil {
namespace {

// The comma comes first, so this cannot write the first member of an object. The keys are static
// per Design type, not per call: both primaries share one set, which holds because they pass the
// same command. A second command with the same Design type would be given the first one's keys.
template <class Design>
void append_step(std::string& out, const char* key, const DesignCommand<Design>& command, std::span<const float> values,
                 const Design& design) {
  static const command_detail::InputKeys keys(command.options);
  out += ",\"";
  out += key;
  out += "\":";
  append_json_object(out, command, keys, values, design);
}

// Pass first for the opening member of an object; the others bring their own comma, so no member
// has to know what follows it.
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
  // Known only with a measured frequency. Without one the member is absent, which is why the
  // schema does not list it as required.
  if (!std::isnan(terminal.capacitance_in_place_pf)) {
    append_member(out, "capacitance_in_place_pf", terminal.capacitance_in_place_pf);
  }
  // Written even when no toroid reaches the capacitance: the array is then empty, as the schema
  // requires the member.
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
  // The word must be one of the three in the schema's enum for the spark's position.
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

}  // namespace

// The values must be in the order of the option list that coil.field_model selects, one for each
// option, as they are read by the same index as the options and keys. The static tables are built
// for both lists on the first call and then reused.
void append_coil_json(std::string& out, std::span<const float> values, const Coil& coil) {
  static const command_detail::InputKeys formula_keys(coil_options());
  static const command_detail::InputKeys field_keys(coil_field_options());
  const auto& options = coil.field_model ? coil_field_options() : coil_options();
  const auto& keys = coil.field_model ? field_keys : formula_keys;
  // A coil without a bank leaves out the bank's options that were not
  // given: its object stays the one a coil has always printed.
  static const auto bank_options_of = [](const std::vector<OptionShape>& all) {
    std::vector<bool> made;
    made.reserve(all.size());
    for (const OptionShape& option : all) made.push_back(is_a_bank_option(option.name));
    return made;
  };
  static const std::vector<bool> formula_bank_options = bank_options_of(coil_options());
  static const std::vector<bool> field_bank_options = bank_options_of(coil_field_options());
  const auto& bank_options = coil.field_model ? field_bank_options : formula_bank_options;
  out += "{\"inputs\":{";
  bool first = true;
  for (std::size_t i = 0; i < options.size(); ++i) {
    // All three conditions are needed: a bank option that was given is still printed for a coil
    // without a bank, and an option of another step that was not given is printed too.
    if (!coil.mmc && std::isnan(values[i]) && bank_options[i]) continue;
    // The comma depends on what has been written, not on i, because options can be skipped.
    if (!first) out += ',';
    first = false;
    out += '"';
    out += keys.keys[i];
    out += "\":";
    command_detail::append_input_json(out, options[i], values[i]);
  }
  out += '}';
  append_step(out, "secondary", secondary_design_command(), coil.secondary_values, coil.secondary);
  // Only the comma is added here; append_field_json writes the member's name along with its
  // object.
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
  // A reached step is not always an accepted one: a refused primary can still be written with its
  // own verdict, while the coupling below also asks for the primary's acceptance.
  if (reached(coil, CoilStep::Primary)) {
    append_step(out, "primary", primary_design_command(), coil.primary_values, coil.primary);
  }
  if (has_coupling(coil)) append_coupling(out, coil.coupling);
  if (coil.has_spark) append_spark(out, coil.spark);
  if (reached(coil, CoilStep::PrimaryRunning)) {
    append_step(out, "primary_running", primary_design_command(), coil.running_values, coil.primary_running);
  }
  // Tuning is judged by its verdict and not by reached, so a refused tuning leaves no object and
  // shows only in the coil's verdict.
  if (coil.tuning.verdict == TuningVerdict::Accepted) {
    out += ",\"tuning\":";
    append_primary_tuning_json(out, coil.tuning);
  }
  out += ",\"verdict\":";
  append_json_string(out, coil.verdict);
  out += '}';
}

std::string coil_schema_of(bool field_model) {
  const std::string number = R"({"type":["number","null"]})";
  std::string toroid = R"({"type":"object","properties":{)";
  for (const char* key : {"minor_diameter_in", "major_diameter_in", "capacitance_pf", "secondary_diameter_min_in",
                          "secondary_diameter_max_in", "power_min_watts", "power_max_watts"}) {
    // Each key ends with a comma because fits_secondary always follows the loop.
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
      // Compared as text through string_view, since comparing two char pointers would compare
      // addresses. Only "k", the first key, goes without a comma.
      out += std::string(key == std::string_view("k") ? "" : ",") + "\"" + key + "\":" + number;
    }
    out += R"(},"required":["k","lower_frequency_khz","upper_frequency_khz","transfer_half_cycles"],)"
           R"("additionalProperties":false})";
  }
  // The two braces after the toroid schema close the toroids member and then the terminal's
  // properties; "required" stands beside the properties, not inside them.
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
  // The pattern takes "accepted" or a step, a colon and a key: in "primary:spacing-out-of-range"
  // the step may hold underscores and the key hyphens and digits. A step name with a hyphen would
  // not match. Suggestions are allowed here but append_coil_json does not write them.
  out += R"(,"verdict":{"type":"string","pattern":"^(accepted|[a-z_]+:[a-z0-9-]+)$"},"suggestions":)" +
         suggestions_schema() + "},";
  // These three are the members written for every coil, even one refused at its first step.
  out += R"("required":["inputs","secondary","verdict"],"additionalProperties":false})";
  return out;
}

}  // namespace korvex::whole_coil
