/*
 * Builds JSON Schema text by joining strings, with no JSON tree in between. Option declarations
 * become property schemas, these form the inputs object, and that is nested in the design object
 * beside results, verdict, messages and suggestions. The document step then merges a finished
 * object with its own heading keywords.
 */
#include "command/json_schema.h"

#include "command/data_format.h"
#include "command/design_suggestions.h"

namespace korvex {
namespace {

// The key is escaped, but the schema is pasted as it is and must already be valid JSON. Each
// properties object needs its own `first`, starting true, to place the commas.
void append_property(std::string& out, bool& first, std::string_view key, std::string_view schema) {
  if (!first) out += ',';
  first = false;
  append_json_string(out, key);
  out += ':';
  out += schema;
}

std::string option_schema(const OptionShape& option) {
  switch (option.kind) {
    case OptionKind::Flag: return R"({"type":"boolean"})";
    case OptionKind::Word: {
      std::string schema = R"({"enum":[)";
      for (std::size_t i = 0; i < option.words.size(); ++i) {
        if (i > 0) schema += ',';
        append_json_string(schema, option.words[i]);
      }
      return schema + "]}";
    }
    case OptionKind::Number: break;
  }
  // The same test by which the inputs file reader accepts null for a number.
  const bool may_be_null = option.optional || !option.only_with.option.empty();
  std::string number = R"({"type":"number")";
  // Only an option that cannot be negative gets a bound: above 0 when zero is refused, otherwise 0
  // and up.
  if (!option.may_be_negative) number += option.zero_refused ? R"(,"exclusiveMinimum":0)" : R"(,"minimum":0)";
  number += '}';
  return may_be_null ? R"({"anyOf":[)" + number + R"(,{"type":"null"}]})" : number;
}

}  // namespace

std::string inputs_schema(std::span<const OptionShape> options) {
  std::string out = R"({"type":"object","properties":{)";
  bool first = true;
  for (const OptionShape& option : options) append_property(out, first, option_key(option.name), option_schema(option));
  out += R"(},"additionalProperties":false})";
  return out;
}

std::string design_object_schema(std::span<const OptionShape> options, std::span<const std::string_view> result_keys,
                                 bool more_results) {
  std::string out = R"({"type":"object","properties":{"inputs":)" + inputs_schema(options);
  out += R"(,"results":{"type":"object","properties":{)";
  bool first = true;
  for (const std::string_view key : result_keys) append_property(out, first, key, R"({"type":["number","null"]})");
  // A result without a value must still appear, as null, because every result key is required.
  out += R"(},"required":[)";
  for (std::size_t i = 0; i < result_keys.size(); ++i) {
    if (i > 0) out += ',';
    append_json_string(out, result_keys[i]);
  }
  out += R"(],"additionalProperties":)";
  out += more_results ? "true" : "false";
  out += R"(},"verdict":{"type":"string","pattern":"^[a-z0-9_:-]+$"},)";
  out += R"("messages":{"type":"array","items":{"type":"string"}},"suggestions":)" + suggestions_schema() + "},";
  out += R"("required":["inputs","results","verdict","messages"],"additionalProperties":false})";
  return out;
}

std::string schema_document(std::string_view command, std::string_view object_schema) {
  std::string name(command);
  // Blanks become hyphens for the URN only; the title below keeps the command as given.
  for (char& ch : name) ch = ch == ' ' ? '-' : ch;
  std::string out = R"({"$schema":"https://json-schema.org/draft/2020-12/schema","$id":)";
  append_json_string(out, "urn:korvex:schema:" + name);
  out += R"(,"title":)";
  append_json_string(out, "korvex " + std::string(command) + " --json");
  // The object's own keywords follow the document's.
  out += ',';
  // Dropping the opening brace lets the object's own closing brace end the document. The text must
  // therefore start with that brace and hold at least one keyword, or the comma above would be
  // left dangling.
  out.append(object_schema.substr(1));
  out += '\n';
  return out;
}

}  // namespace korvex
