/*
 * Turns a command's declared forms into one JSON object for the program's description.
 * command_description_json writes the name and its words, then lets add_form put the first form's
 * members straight into the same object and each later form's into an object of its own under
 * "models". add_form hands options and common options to the small converters above it and writes
 * results and limits itself. The JSON type is the ordered one, so members come out in the order
 * the code adds them, and moving a statement changes the output.
 */
#include "command/command_description.h"

#include <string>

#include "command/common_options.h"
#include "command/units.h"

namespace korvex {
namespace {

using Json = nlohmann::ordered_json;

// Starting from an explicit array makes an empty list come out as [] and not as null.
Json words_json(std::span<const std::string_view> words) {
  Json list = Json::array();
  for (const std::string_view word : words) list.push_back(word);
  return list;
}

std::string_view limit_side_name(LimitSide side) {
  switch (side) {
    case LimitSide::AtLeast: return "at_least";
    case LimitSide::AtMost: return "at_most";
    case LimitSide::Rule: return "rule";
  }
  return "rule";
}

// A number or a word the command cannot run without; a flag never is, and an
// option that belongs to an answer of a word option is needed with it alone.
bool required(const OptionShape& option) {
  // Tested before the kind, so a number tied to a word's answer reports false even when its own
  // optional is false; a reader has to look at "only_with" as well.
  if (!option.only_with.option.empty()) return false;
  switch (option.kind) {
    case OptionKind::Number: return !option.optional;
    case OptionKind::Word: return option.default_word < 0;
    case OptionKind::Flag: return false;
  }
  return false;
}

Json option_json(const OptionShape& option) {
  Json json{{"name", option.name},
            {"key", option_key(option.name)},
            {"kind", option_kind_name(option.kind)},
            {"unit", option.unit},
            {"help", option.help},
            {"wants", option_wants(option)},
            {"units", option.kind == OptionKind::Number ? unit_kind_wants(unit_kind(option.unit)) : ""},
            {"required", required(option)},
            {"optional", option.optional},
            {"zero_refused", option.zero_refused},
            {"may_be_negative", option.may_be_negative},
            {"words", words_json(option.words)},
            {"default_word", option.default_word},
            {"default", nullptr},
            {"only_with", nullptr}};
  // Both members start as null above, which fixes their place in the order and keeps them present
  // for every option. A negative default_word means no default and must not reach the index; with
  // words a and b and default_word 1, "default" becomes "b".
  if (option.kind == OptionKind::Word && option.default_word >= 0) {
    json["default"] = option.words[static_cast<std::size_t>(option.default_word)];
  }
  if (!option.only_with.option.empty()) {
    json["only_with"] = Json{{"option", option.only_with.option}, {"word", option.only_with.word}};
  }
  return json;
}

Json common_option_json(const CommonOptionShape& shape) {
  return Json{{"name", shape.name},
              {"kind", shape.value.empty() ? "flag" : "text"},
              {"value", shape.value},
              {"help", shape.help},
              {"words", words_json(shape.words)},
              {"file", shape.file}};
}

// The members of one form, after those that name it.
void add_form(Json& json, const CommandForm& form) {
  json["summary"] = form.summary;
  json["print"] = form.common.print;
  json["sweep"] = form.common.sweep;
  json["drawing"] = form.common.drawing;
  // The ordered object keeps its members in a vector, so adding a member can move the others and
  // leave this reference dangling. Each array below is therefore filled before the next json[...]
  // adds a member.
  Json& options = json["options"] = Json::array();
  for (const OptionShape& option : form.options) options.push_back(option_json(option));
  Json& common = json["common_options"] = Json::array();
  for (const CommonOptionShape& shape : common_option_shapes(form.common)) common.push_back(common_option_json(shape));
  Json& results = json["results"] = Json::array();
  for (const ResultKey& result : form.results) {
    Json key{{"key", result.key}};
    // Unlike an option's unit, an empty one is left out altogether.
    if (!result.unit.empty()) key["unit"] = result.unit;
    results.push_back(std::move(key));
  }
  json["more_results"] = form.more_results;
  Json& limits = json["limits"] = Json::array();
  for (const DesignLimit& limit : form.limits) {
    limits.push_back(Json{{"key", limit.key},
                          {"quantity", limit.quantity},
                          {"side", limit_side_name(limit.side)},
                          {"bound", limit.side == LimitSide::Rule ? Json(nullptr) : Json(limit.bound)},
                          {"unit", limit.unit},
                          {"phrase", limit_phrase(limit)}});
  }
  // The limits a quantity at a time, as --help lists them.
  Json& lines = json["limit_lines"] = Json::array();
  for (const LimitLine& line : limit_lines(form.limits)) {
    lines.push_back(Json{{"quantity", line.quantity}, {"bounds", line.bounds}});
  }
}

}  // namespace

std::string_view option_kind_name(OptionKind kind) {
  switch (kind) {
    case OptionKind::Number: return "number";
    case OptionKind::Word: return "word";
    case OptionKind::Flag: return "flag";
  }
  return "number";
}

nlohmann::ordered_json command_description_json(std::string_view name, const CommandDescription& description) {
  Json json{{"name", name}};
  Json& words = json["words"] = Json::array();
  // Splits at single blanks: "rotary-gap break-rate" gives "rotary-gap", then "break-rate", where
  // no blank is found and the rest becomes empty, ending the loop. Two blanks in a row would give
  // an empty word.
  for (std::string_view rest = name; !rest.empty();) {
    const std::size_t blank = rest.find(' ');
    words.push_back(rest.substr(0, blank));
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  if (!description.forms.empty()) add_form(json, description.forms.front());
  Json& models = json["models"] = Json::array();
  // Starts at 1 because the first form is already in the outer object; with one form or none,
  // "models" stays an empty array.
  for (std::size_t i = 1; i < description.forms.size(); ++i) {
    Json model{{"model", description.forms[i].model}};
    add_form(model, description.forms[i]);
    models.push_back(std::move(model));
  }
  return json;
}

}  // namespace korvex
