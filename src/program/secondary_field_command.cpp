/*
 * Joins the formula design of a secondary coil and the field model of the same winding into one
 * command, and picks between that and the formula's own command by the model word. The shared
 * design runner is handed a table of functions: design() fills a SecondaryField, and the verdict,
 * report, sheet, CSV, JSON and schema functions read it. The two run flags in that struct tell
 * those readers which half holds a computed design. Option values travel as a span in the order of
 * options(), so that order ties parsing, design and JSON together.
 */
#include "program/secondary_field_command.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "command/command_line.h"
#include "command/data_format.h"
#include "command/design_entry.h"
#include "command/inputs_file.h"
#include "command/json_schema.h"
#include "field/field_options.h"
#include "field/field_report.h"
#include "secondary/secondary_command.h"

namespace korvex {
namespace {

// The formula's options come first and keep their order, because design() reads the first three
// values by position; the field model's follow. The list is built once from copies, so the
// formula's own command still requires its gauge.
const std::vector<OptionShape>& options() {
  static const std::vector<OptionShape> made = [] {
    std::vector<OptionShape> all;
    for (OptionShape option : secondary_design_command().options) {
      // The field model takes a wire diameter in place of a gauge.
      if (option.name == "gauge") {
        option.optional = true;
        option.help = "enameled wire gauge (or --wire-diameter)";
      }
      all.push_back(option);
    }
    for (const OptionShape& option : field_options()) all.push_back(option);
    return all;
  }();
  return made;
}

// Expects v to hold one value per entry of options(), with the gauge third. A gauge of NaN skips
// the formula and goes straight to the field model: formula_run stays false and field_run becomes
// true. With a gauge the formula runs first, and if it refuses the winding, formula_run is true,
// field_run stays false and field keeps its default contents.
SecondaryField design(std::span<const float> v) {
  SecondaryField d;
  const float gauge = v[2];
  if (!std::isnan(gauge)) {
    d.formula_run = true;
    d.formula = design_secondary_coil({v[0], v[1], gauge});
    if (!secondary_design_command().accepted(d.formula)) return d;
  }
  d.field_run = true;
  d.field = design_field_model(field_inputs(options(), v));
  return d;
}

// The flag is tested first because without a gauge d.formula is only a default value, and its
// verdict must not count as a refusal.
bool formula_refused(const SecondaryField& d) {
  return d.formula_run && !secondary_design_command().accepted(d.formula);
}

bool accepted(const SecondaryField& d) {
  return !formula_refused(d) && d.field_run && d.field.verdict == FieldVerdict::Accepted;
}

// The formula's refusal has to be asked about first: in that case the field model has not run and
// d.field.verdict says nothing about the design. message() follows the same order, so key and
// message come from the same model.
std::string_view verdict_key(const SecondaryField& d) {
  if (formula_refused(d)) return secondary_design_command().verdict_key(d.formula);
  return field_verdict_key(d.field.verdict);
}

VerdictMessage message(const SecondaryField& d) {
  if (formula_refused(d)) return secondary_design_command().message(d.formula);
  return field_message(d.field.verdict);
}

// A refused formula still writes its report, and the field report is then left out; with a wire
// diameter alone only the field report appears.
void write_report(LineOutput& out, const SecondaryField& d) {
  if (d.formula_run) secondary_design_command().write_report(out, d.formula);
  if (d.field_run) write_field_report(out, d.field);
}

// The sheet is the formula's alone, so a design made without a gauge prints nothing here.
void print_sheet(LineOutput& out, const SecondaryField& d) {
  if (d.formula_run) secondary_design_command().print_sheet(out, d.formula);
}

// CSV: the formula's values, then the field model's under "field.".
std::span<const ResultField<SecondaryField>> fields() {
  // Owns the text of the column names for as long as the program runs, since the prefixed names
  // exist nowhere else.
  static std::vector<std::string> keys;
  static const std::vector<ResultField<SecondaryField>> made = [] {
    std::vector<ResultField<SecondaryField>> all;
    using Read = float (*)(const SecondaryField&);
    // Both tables are static so that the lambdas below can read them without a capture; a lambda
    // with a capture would not convert to the plain pointer type Read.
    static const auto formula = secondary_design_command().fields;
    static const auto field = field_model_fields();
    // Plain function pointers, one per index, read the tables above.
    static constexpr Read kFormula[] = {
        [](const SecondaryField& d) { return formula[0].value(d.formula); },
        [](const SecondaryField& d) { return formula[1].value(d.formula); },
        [](const SecondaryField& d) { return formula[2].value(d.formula); },
        [](const SecondaryField& d) { return formula[3].value(d.formula); },
        [](const SecondaryField& d) { return formula[4].value(d.formula); },
        [](const SecondaryField& d) { return formula[5].value(d.formula); },
        [](const SecondaryField& d) { return formula[6].value(d.formula); },
        [](const SecondaryField& d) { return formula[7].value(d.formula); },
        [](const SecondaryField& d) { return formula[8].value(d.formula); },
        [](const SecondaryField& d) { return formula[9].value(d.formula); },
        [](const SecondaryField& d) { return formula[10].value(d.formula); },
    };
    static constexpr Read kField[] = {
        [](const SecondaryField& d) { return field[0].value(d.field); },
        [](const SecondaryField& d) { return field[1].value(d.field); },
        [](const SecondaryField& d) { return field[2].value(d.field); },
        [](const SecondaryField& d) { return field[3].value(d.field); },
        [](const SecondaryField& d) { return field[4].value(d.field); },
        [](const SecondaryField& d) { return field[5].value(d.field); },
        [](const SecondaryField& d) { return field[6].value(d.field); },
        [](const SecondaryField& d) { return field[7].value(d.field); },
        [](const SecondaryField& d) { return field[8].value(d.field); },
        [](const SecondaryField& d) { return field[9].value(d.field); },
    };
    static_assert(std::size(kField) == 10);
    // Stops at the shorter of the two tables, so no reader is paired with a missing field. The
    // formula has eleven readers: a twelfth formula field would need its own line in kFormula to
    // become a column.
    for (std::size_t i = 0; i < formula.size() && i < std::size(kFormula); ++i) {
      keys.emplace_back(formula[i].key);
      all.push_back({{}, kFormula[i]});
    }
    // The prefix keeps a field model column apart from a formula column of the same key.
    for (std::size_t i = 0; i < field.size() && i < std::size(kField); ++i) {
      keys.push_back("field." + std::string(field[i].key));
      all.push_back({{}, kField[i]});
    }
    // Keys are set only after the last push: while keys grows its strings may move, and a view
    // taken earlier would be left pointing at the old place.
    for (std::size_t i = 0; i < all.size(); ++i) all[i].key = keys[i];
    return all;
  }();
  return made;
}

// Takes values parallel to options(), as design() does. Every formula key is written even when the
// formula did not run, with kNotComputed as its value, so the results object has the same members
// for each design.
void append_json(std::string& out, std::span<const float> values, const SecondaryField& d) {
  static const command_detail::InputKeys keys(options());
  out += "{\"inputs\":{";
  for (std::size_t i = 0; i < options().size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    out += keys.keys[i];
    out += "\":";
    command_detail::append_input_json(out, options()[i], values[i]);
  }
  out += "},\"results\":{";
  const auto formula = secondary_design_command().fields;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    out += formula[i].key;
    out += "\":";
    append_json_number(out, d.formula_run ? formula[i].value(d.formula) : kNotComputed);
  }
  out += "},";
  // The separators around this call are written here, so it must add complete members with no
  // comma before or after them.
  append_field_json(out, d.field);
  out += ",\"verdict\":";
  append_json_string(out, verdict_key(d));
  out += ",\"messages\":";
  command_detail::append_messages_json(out, message(d));
  out += '}';
}

// Edits the text of the formula's schema in two places. The field object goes in before the first
// verdict member, and "field" joins the last matching required list, which then begins
// "inputs","results","field". Both searches rely on the exact wording and order that
// design_object_schema writes, so a change there must be matched here; when the first text is not
// found, insert throws std::out_of_range.
std::string schema() {
  std::vector<std::string_view> keys;
  for (const auto& field : secondary_design_command().fields) keys.push_back(field.key);
  std::string object = design_object_schema(options(), keys, false);
  // The formula's object with the field model's beside its results.
  const std::string results = R"(,"verdict":)";
  object.insert(object.find(results), ",\"field\":" + field_object_schema());
  const std::string required = R"("required":["inputs","results",)";
  object.insert(object.rfind(required) + required.size(), R"("field",)");
  return object;
}

int run_field(std::span<const std::string> args, CommandStreams& streams) {
  return run_design_command(secondary_field_design_command(), args, streams);
}

int run_formula(std::span<const std::string> args, CommandStreams& streams) {
  return secondary_command().run(args, streams);
}

}  // namespace

// The statics are made in the order they depend on each other: limits, then suggestions, then
// command, which keeps the address of suggestions. The formula's command must have suggestions of
// its own, as they are read here without a null test.
const DesignCommand<SecondaryField>& secondary_field_design_command() {
  // The formula's limits, then the field model's; the formula's searches, and
  // the field model's own options searched as plain numbers.
  static const std::vector<DesignLimit> limits = [] {
    const auto formula = secondary_design_command().suggestions->limits;
    std::vector<DesignLimit> made(formula.begin(), formula.end());
    for (const DesignLimit& limit : field_model_limits()) made.push_back(limit);
    return made;
  }();
  static const DesignSuggestions<SecondaryField> suggestions{
      .limits = limits, .options = secondary_design_command().suggestions->options};
  static const DesignCommand<SecondaryField> command{
      .name = "secondary",
      .summary = "secondary coil design, its resonances by the field model (thousands of designs a second in a sweep)",
      .options = options(),
      .design = design,
      .fields = fields(),
      .accepted = accepted,
      .verdict_key = verdict_key,
      .message = message,
      .write_report = write_report,
      .print_sheet = print_sheet,
      .append_json = append_json,
      .json_schema = schema,
      .suggestions = &suggestions,
  };
  return command;
}

namespace {

// The model an --inputs file was designed with: the "model" of its inputs
// (the field model's --json output holds "model":"field"), so that a design
// kept with the field model reads back with it. Nothing when the command
// line has no --inputs or the file says no model. Only a regular file of at
// most kMostInputsBytes is looked into: a pipe's text can be read but once,
// by the command's own reading, which also reports every file it refuses.
std::optional<std::string> model_of_inputs_file(std::span<const std::string> args) {
  // The bound leaves out an --inputs that is the last word and has no file after it. The first
  // --inputs with a word after it decides the result, as each path through the body returns.
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] != "--inputs") continue;
    std::error_code error;
    const std::filesystem::path path(args[i + 1]);
    // The file type is tested first, so the size is asked only of a regular file. The error code
    // is read last, after both calls have had the chance to set it.
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMostInputsBytes ||
        error) {
      return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, text that is not JSON gives a discarded value, which the next
    // line turns into no model.
    const nlohmann::json file = nlohmann::json::parse(text.str(), nullptr, false);
    if (file.is_discarded() || !file.is_object()) return std::nullopt;
    // Both {"inputs":{"model":"field"}} and a bare {"model":"field"} give "field". The contains
    // tests must come before each lookup, because [] on a const object requires the key to exist.
    const nlohmann::json& inputs = file.contains("inputs") ? file["inputs"] : file;
    if (!inputs.is_object() || !inputs.contains("model") || !inputs["model"].is_string()) return std::nullopt;
    return inputs["model"].get<std::string>();
  }
  return std::nullopt;
}

}  // namespace

int run_model_command(std::string_view command, std::span<const std::string> args, CommandStreams& streams,
                      CommandRun formula, CommandRun field) {
  // A model word on the command line wins; the file is looked into only when there is none.
  std::optional<std::string> model = model_word(args);
  if (!model) model = model_of_inputs_file(args);
  if (!model || *model == "formula") {
    const std::vector<std::string> rest = without_model(args);
    return formula(rest, streams);
  }
  // Catches an unknown word from the command line or from the file. For "wire" the message ends in
  // "not 'wire'"; for an empty word that part is dropped.
  if (*model != "field") {
    return usage_error(streams, command,
                       "--model wants formula or field" + (model->empty() ? "" : ", not '" + *model + "'"));
  }
  std::string error;
  // Unlike the formula's path, this one passes on the arguments with --model still among them. An
  // empty result means the option was refused, with the reason in error.
  const auto expanded = expand_toroid_option(args, error);
  if (!expanded) return usage_error(streams, command, error);
  return field(*expanded, streams);
}

// The entry keeps the formula command's name and summary and describes two forms, the formula's
// first and then the one labelled "field".
const CommandEntry& secondary_models_command() {
  static const CommandEntry entry{secondary_command().name, secondary_command().summary,
                                  [](std::span<const std::string> args, CommandStreams& streams) {
                                    return run_model_command("secondary", args, streams, run_formula, run_field);
                                  },
                                  [] {
                                    return CommandDescription{{design_form(secondary_design_command()),
                                                               design_form(secondary_field_design_command(), "field")}};
                                  }};
  return entry;
}

}  // namespace korvex
