/*
 * Supplies the parts of the suggestion search that do not depend on the design type, and puts its
 * results into words. During the search, find_suggestions asks here how an option is searched,
 * whether a trial set of inputs belongs together, and how to explain a value it found. Afterwards
 * the finished list is written as text lines or spliced into the refused design's JSON object.
 */
#include "command/design_suggestions.h"

#include <algorithm>

#include "command/command_streams.h"
#include "command/data_format.h"

namespace korvex {
namespace suggestion_detail {

const OptionSearch& search_of(std::span<const OptionSearch> searches, std::string_view name) {
  // Static because a reference to it is returned: it must outlive the call, as the caller's own
  // table does.
  static const OptionSearch kPlainNumber{};
  for (const OptionSearch& search : searches) {
    if (search.name == name) return search;
  }
  return kPlainNumber;
}

bool options_consistent(std::span<const OptionShape> options, std::span<const float> values) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    const WordAnswer& with = options[i].only_with;
    // An option tied to no word is consistent whatever its value.
    if (with.option.empty()) continue;
    bool answered = false;
    for (std::size_t w = 0; w < options.size(); ++w) {
      if (options[w].name != with.option) continue;
      // The word option's value is an index, compared by the word it selects.
      const auto word = static_cast<std::size_t>(values[w]);
      answered = word < options[w].words.size() && options[w].words[word] == with.word;
    }
    // NaN marks a number left out; a flag is left out at 0.
    const bool given = options[i].kind == OptionKind::Flag ? values[i] != 0 : !std::isnan(values[i]);
    // A number is needed with its answer; a flag is only allowed with it.
    if (given && !answered) return false;
    if (!given && answered && options[i].kind == OptionKind::Number) return false;
  }
  return true;
}

std::string reason(SearchSide side, std::string_view superlative, std::span<const DesignLimit> limits,
                   std::string_view beyond_key) {
  std::string text = "the " + std::string(superlative) + " that fits";
  // Searching below a refused value means it was too large, so the value just beyond the found one
  // breaks an upper limit. If 30 is refused and 21.5 passes, the reason is an "at most".
  const LimitSide broken = side == SearchSide::Below ? LimitSide::AtMost : LimitSide::AtLeast;
  // A verdict that a rule shares with a bound (a count out of its range or
  // not whole) does not say which of them the value beyond broke: neither is named.
  const auto has = [&](bool rule) {
    // has(true) looks for a rule under this key, has(false) for a bound.
    return std::any_of(limits.begin(), limits.end(), [&](const DesignLimit& limit) {
      return limit.key == beyond_key && (limit.side == LimitSide::Rule) == rule;
    });
  };
  const DesignLimit* limit = find_limit(limits, beyond_key, broken);
  if (limit != nullptr && !(has(true) && has(false))) {
    text += ": " + limit_phrase(*limit);
  } else if (beyond_key.ends_with("numeric-fault")) {
    // Every section's steps share the limit of single precision.
    text += ": every step within single precision";
  }
  return text;
}

}  // namespace suggestion_detail

void write_suggestions(CommandStreams& streams, std::span<const Suggestion> suggestions) {
  if (suggestions.empty()) {
    // One line, so that a refusal without suggestions still says why none follow.
    streams.write_err("  no value of one option alone passes: more than one must change\n");
    return;
  }
  std::string text;
  for (const Suggestion& s : suggestions) text += "  try --" + s.option + " " + s.text + " (" + s.reason + ")\n";
  streams.write_err(text);
}

void insert_suggestions_json(std::string& out, std::span<const Suggestion> suggestions) {
  const bool line_end = !out.empty() && out.back() == '\n';
  // The line end and the closing brace come off so the list can go inside the object, and both are
  // put back at the end. The comma written first needs a member already in the object.
  if (line_end) out.pop_back();
  if (out.empty() || out.back() != '}') return;
  out.pop_back();
  out += ",\"suggestions\":[";
  for (std::size_t i = 0; i < suggestions.size(); ++i) {
    const Suggestion& s = suggestions[i];
    out += i == 0 ? "{\"option\":" : ",{\"option\":";
    append_json_string(out, s.option);
    out += ",\"value\":";
    // NaN marks a word option's suggestion, whose text is the value; a number is written as a JSON
    // number.
    if (std::isnan(s.value)) {
      append_json_string(out, s.text);
    } else {
      append_json_number(out, s.value);
    }
    out += ",\"reason\":";
    append_json_string(out, s.reason);
    out += '}';
  }
  out += "]}";
  if (line_end) out += '\n';
}

std::string suggestions_schema() {
  // Must match the members insert_suggestions_json writes: with additionalProperties false, a
  // member added there alone would fail validation.
  return R"({"type":"array","items":{"type":"object","properties":{"option":{"type":"string"},)"
         R"("value":{"type":["number","string"]},"reason":{"type":"string"}},)"
         R"("required":["option","value","reason"],"additionalProperties":false}})";
}

std::string limits_help(std::span<const DesignLimit> limits) {
  const std::vector<LimitLine> lines = limit_lines(limits);
  if (lines.empty()) return {};
  std::size_t width = 0;
  // The widest quantity sets the column. With a width of 12, "turns" gets 12 + 2 - 5 = 9 blanks,
  // and the subtraction cannot go below 2.
  for (const LimitLine& line : lines) width = std::max(width, line.quantity.size());
  std::string text = "\nLimits (a design outside them is refused, status 65, with what would pass):\n";
  for (const LimitLine& line : lines) {
    text += "  " + std::string(line.quantity) + std::string(width + 2 - line.quantity.size(), ' ') + line.bounds + "\n";
  }
  return text;
}

}  // namespace korvex
