/*
 * Builds the primary command that also tunes the coil, by wrapping the section's own design
 * command and adding one option to it. The section's values are handed to its design unchanged,
 * and the tuning is then computed from that result when a range was given. Fields, verdict,
 * message, report, sheet, JSON, schema and drawing each take the section's part and add or
 * substitute the tuning's. Option lists, field lists and suggestions are built once on first use
 * and kept for the life of the program. A separate scan of the arguments tells the caller whether
 * this command is wanted.
 */
#include "primary/tuned_primary_command.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "command/data_format.h"
#include "command/design_suggestions.h"
#include "primary/primary_command.h"
#include "primary/primary_tuning_report.h"
#include "primary/spiral_drawing.h"
#include "primary/spiral_primary_report.h"

namespace korvex {
namespace {

// The section's options, then the tuning range.
const std::vector<OptionShape>& tuned_options() {
  static const std::vector<OptionShape> options = [] {
    const auto own = primary_design_command().options;
    std::vector<OptionShape> made(own.begin(), own.end());
    // The added option must stay last: the design reads its value at the index equal to the number
    // of the section's options. With 9 section options, for example, the range would be value 9,
    // counting from 0.
    made.push_back({.name = "tuning-range",
                    .unit = "PCT",
                    .help = "also the turns to wind and a tap for every frequency within PCT percent either way",
                    .optional = true});
    return made;
  }();
  return options;
}

// The section's design from its own values, then the tuning for the
// frequency it was given.
TunedPrimary design_tuned_primary(std::span<const float> v) {
  const std::size_t own = primary_design_command().options.size();
  TunedPrimary tuned;
  tuned.primary = primary_design_command().design(v.first(own));
  const float margin = v[own];
  // An option left out arrives as NaN, which compares unequal to everything, hence the isnan test.
  // The tuning then keeps its initial state, which counts as accepted.
  if (!std::isnan(margin)) {
    tuned.tuning = tune_spiral_primary(tuned.primary, margin, {.computed = tuned.primary.inputs.frequency});
  }
  return tuned;
}

bool tuned_accepted(const TunedPrimary& t) {
  return t.primary.verdict == SpiralPrimaryVerdict::Accepted &&
         (t.tuning.verdict == TuningVerdict::Accepted || t.tuning.verdict == TuningVerdict::NotTuned);
}

// True when the primary itself passed and the tuning is what failed. A refused primary takes
// precedence, so its verdict and message are reported even if a tuning was attempted on it.
bool tuning_refused(const TunedPrimary& t) {
  return t.primary.verdict == SpiralPrimaryVerdict::Accepted && !tuned_accepted(t);
}

template <class Inner, const Inner TunedPrimary::*Member, std::span<const ResultField<Inner>> (*Fields)(),
          std::size_t I>
float lifted_field(const TunedPrimary& t) {
  // The table of readers is sized at compile time but the field list is measured at run time, so
  // an index past the end must still compile and yields the not-computed value.
  return I < Fields().size() ? Fields()[I].value(t.*Member) : kNotComputed;
}

template <class Inner, const Inner TunedPrimary::*Member, std::span<const ResultField<Inner>> (*Fields)(),
          std::size_t... I>
void lift_fields(std::vector<ResultField<TunedPrimary>>& out, std::index_sequence<I...>) {
  constexpr float (*kValues[])(const TunedPrimary&) = {lifted_field<Inner, Member, Fields, I>...};
  // Stops at the shorter of the field list and the table: with 16 readers and a list of 10 fields,
  // 10 are added and the other 6 readers stay unused.
  for (std::size_t i = 0; i < Fields().size() && i < sizeof...(I); ++i) {
    out.push_back({Fields()[i].key, kValues[i]});
  }
}

// The primary's fields, then the tuning's (CSV's columns; JSON holds the
// tuning as its own object).
std::span<const ResultField<TunedPrimary>> tuned_fields() {
  static const std::vector<ResultField<TunedPrimary>> fields = [] {
    std::vector<ResultField<TunedPrimary>> made;
    // The sequence length is the most fields taken from each part, so a list growing beyond 16
    // needs a larger number here. The order of the two calls sets the order of the columns.
    lift_fields<SpiralPrimary, &TunedPrimary::primary, spiral_primary_fields>(made, std::make_index_sequence<16>());
    lift_fields<PrimaryTuning, &TunedPrimary::tuning, primary_tuning_fields>(made, std::make_index_sequence<16>());
    return made;
  }();
  return fields;
}

std::string_view tuned_verdict_key(const TunedPrimary& t) {
  return tuning_refused(t) ? tuning_verdict_key(t.tuning.verdict) : spiral_primary_verdict_key(t.primary.verdict);
}

VerdictMessage tuned_message(const TunedPrimary& t) {
  if (tuning_refused(t)) {
    // A fault carries its own message, looked up from the fault and given without suggestions of
    // its own; other refusals have a message per verdict.
    return t.tuning.verdict == TuningVerdict::Fault ? VerdictMessage{fault_message(t.tuning.fault), {}}
                                                    : tuning_message(t.tuning.verdict);
  }
  return primary_design_command().message(t.primary);
}

void write_tuned_report(LineOutput& out, const TunedPrimary& t) {
  write_spiral_primary_report(out, t.primary);
  // Without an accepted tuning the output ends with the section's own report, with no heading left
  // over an empty part.
  if (t.tuning.verdict != TuningVerdict::Accepted) return;
  out.line();
  out.line("== PRIMARY TUNING ==");
  write_primary_tuning_report(out, t.tuning);
}

void print_tuned_sheets(LineOutput& out, const TunedPrimary& t) {
  print_spiral_primary_sheet(out, t.primary);
  if (t.tuning.verdict == TuningVerdict::Accepted) print_primary_tuning_sheet(out, t.tuning);
}

// The section's object with the tuning in its results, beside the turn lines.
void append_tuned_json(std::string& out, std::span<const float> values, const TunedPrimary& t) {
  // The JSON keys depend on the option list alone, so they are made once and reused for every
  // design. Values, keys and options are all read with the same index below.
  static const command_detail::InputKeys keys(tuned_options());
  out += "{\"inputs\":{";
  for (std::size_t i = 0; i < tuned_options().size(); ++i) {
    if (i > 0) out += ',';
    append_json_string(out, keys.keys[i]);
    out += ':';
    command_detail::append_input_json(out, tuned_options()[i], values[i]);
  }
  out += "},\"results\":{";
  for (const ResultField<SpiralPrimary>& field : spiral_primary_fields()) {
    append_json_string(out, field.key);
    out += ':';
    append_json_number(out, field.value(t.primary));
    // Each field ends with a comma, the last included, because the turn lines always follow it in
    // the same object.
    out += ',';
  }
  append_turn_lines(out, t.primary);
  out += ",\"tuning\":";
  if (t.tuning.verdict == TuningVerdict::Accepted) {
    append_primary_tuning_json(out, t.tuning);
  } else {
    // The key is written even without a tuning, so readers find it in every result; the schema
    // accordingly allows either the tuning's object or null.
    out += "null";
  }
  out += "},\"verdict\":";
  append_json_string(out, tuned_verdict_key(t));
  out += ",\"messages\":";
  command_detail::append_messages_json(out, tuned_message(t));
  out += '}';
}

std::string tuned_schema() {
  std::vector<std::string_view> keys;
  for (const ResultField<SpiralPrimary>& field : spiral_primary_fields()) keys.push_back(field.key);
  std::string schema = design_object_schema(tuned_options(), keys, true);
  // The tuning's own object among the results' properties.
  const std::string_view results = R"("results":{"type":"object","properties":{)";
  // The schema is extended as text: the marker is the opening of the results' properties, and the
  // new property goes directly after its brace. The inserted text ends with a comma because the
  // section's properties come next. If the marker's wording changes in the generated schema,
  // nothing is inserted.
  const std::size_t at = schema.find(results);
  if (at != std::string::npos) {
    schema.insert(at + results.size(), R"("tuning":{"anyOf":[)" + primary_tuning_schema() + R"(,{"type":"null"}]},)");
  }
  return schema;
}

std::string tuned_drawing(const TunedPrimary& t) {
  return t.tuning.verdict == TuningVerdict::Accepted ? tuned_spiral_primary_drawing(t.primary, t.tuning)
                                                     : spiral_primary_drawing(t.primary);
}

// True when the JSON file at `path` holds a tuned primary's inputs: a design
// kept with --tuning-range is read back with its tuning. Anything else, an
// unreadable file included, is left to the command to judge.
bool file_holds_tuning(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so falls out at the next test.
  const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
  if (!file.is_object()) return false;
  // Accepts a whole saved result, with its inputs under their own key, or a bare object of inputs.
  // The key is checked first because indexing a constant JSON object requires it to exist.
  const nlohmann::json& inputs = file.contains("inputs") ? file["inputs"] : file;
  // A null range means the option was not given: {"inputs":{"tuning_range":10}} is true,
  // {"tuning_range":null} is false.
  return inputs.is_object() && inputs.contains("tuning_range") && !inputs["tuning_range"].is_null();
}

}  // namespace

// The section's limits and searches, then the tuning range's.
const DesignSuggestions<TunedPrimary>& tuned_suggestions() {
  static const std::vector<DesignLimit> limits = [] {
    const auto own = primary_design_command().suggestions->limits;
    std::vector<DesignLimit> made(own.begin(), own.end());
    // Each limit is copied before its quantity is renamed, which leaves the tuning's own list as
    // it was.
    for (DesignLimit limit : primary_tuning_limits()) {
      limit.quantity = "tuning margin";
      made.push_back(limit);
    }
    return made;
  }();
  static const std::vector<OptionSearch> searches = [] {
    const auto own = primary_design_command().suggestions->options;
    std::vector<OptionSearch> made(own.begin(), own.end());
    made.push_back({.name = "tuning-range", .lower = "narrowest", .higher = "widest"});
    return made;
  }();
  static const DesignSuggestions<TunedPrimary> suggestions{.limits = limits, .options = searches};
  return suggestions;
}

// Carries the same name as the section's command, so users see one command whichever of the two
// runs.
const DesignCommand<TunedPrimary>& tuned_primary_command() {
  static const DesignCommand<TunedPrimary> command{
      .name = "primary",
      .summary = primary_design_command().summary,
      .options = tuned_options(),
      .design = design_tuned_primary,
      .fields = tuned_fields(),
      .accepted = tuned_accepted,
      .verdict_key = tuned_verdict_key,
      .message = tuned_message,
      .write_report = write_tuned_report,
      .print_sheet = print_tuned_sheets,
      .append_json = append_tuned_json,
      .json_schema = tuned_schema,
      .drawing = tuned_drawing,
      .suggestions = &tuned_suggestions(),
  };
  return command;
}

// The tuned command runs when its option is given or its file holds it, and
// shows its help.
bool wants_tuning(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Both spellings of the option count, with the value after a space or after an equals sign. A
    // missing or bad value is not judged here; it is enough that the option appears.
    if (arg == "--tuning-range" || arg.starts_with("--tuning-range=") || arg == "--help" || arg == "-h") return true;
    // The bound keeps a trailing --inputs with no file name from reading past the arguments.
    if (arg == "--inputs" && i + 1 < args.size() && file_holds_tuning(args[i + 1])) return true;
    if (arg.starts_with("--inputs=") && file_holds_tuning(arg.substr(std::string_view("--inputs=").size()))) {
      return true;
    }
  }
  return false;
}

}  // namespace korvex
