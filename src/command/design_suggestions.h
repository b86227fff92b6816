#pragma once
// What a refused design is told: for each input, with the others held, the
// nearest values that would pass, found by the section's own design function
// (suggestion_search); a word or a table value that passes is named as it is.
// A section declares its limits and how its options are searched; the
// command writes the suggestions after the refusal, as text lines on standard
// error and as JSON "suggestions", and lists the limits at the end of --help.

#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command/option.h"
#include "command/suggestion_search.h"
#include "rules/design_limits.h"

namespace korvex {

class CommandStreams;

/// How one option is searched; an option without one is searched as a plain
/// number, "smallest" and "largest".
struct OptionSearch {
  std::string_view name;
  std::string_view lower = "smallest";  ///< the value found above a refused one: "the shortest that fits"
  std::string_view higher = "largest";  ///< the value found below it: "the longest that fits"
  /// The only values the option takes where they are a table (the wire
  /// gauges), ascending; empty for any number.
  std::span<const float> values = {};
  /// A measurement or an observation, which is not the builder's to choose:
  /// searched only where no other option mends the design (a measurement
  /// outside what the design takes).
  bool last_resort = false;
  /// A count of things (plates, electrodes): a whole number is suggested.
  bool whole = false;
};

/// One way out of a refusal.
struct Suggestion {
  std::string option;  ///< without its dashes
  std::string text;    ///< the value as typed: "21.5", "mica"
  float value = 0;     ///< the number read from the text; NaN for a word
  std::string reason;  ///< "the longest that fits: turns at most 1000"
};

/// A section's declaration for its command's suggestions and --help limits.
template <class Design>
struct DesignSuggestions {
  std::span<const DesignLimit> limits;
  std::span<const OptionSearch> options = {};
  /// Limits that name refusals too but are not listed again in --help (a
  /// step the design runs twice).
  std::span<const DesignLimit> repeated_limits = {};
  /// Whether `candidate` gets past what refused `refused`; nullptr: it is accepted.
  bool (*passes)(const Design& refused, const Design& candidate) = nullptr;
  /// The value an option left out stands for in `design` (a default the
  /// design takes itself); nullptr, or NaN, leaves the option unsearched.
  float (*in_effect)(const Design& design, std::size_t option) = nullptr;
  /// A section's own search for `refused`, designed from `values`, in place of
  /// the search along each option (one that looks through the values parts
  /// are sold in); nullptr for the search along each option.
  std::vector<Suggestion> (*search)(std::span<const float> values, const Design& refused) = nullptr;
};

/// After the refusal's message: "  try --length 21.5 (the longest that fits: ...)"
/// per suggestion, or one line saying that no option alone mends the design.
void write_suggestions(CommandStreams& streams, std::span<const Suggestion> suggestions);

/// ,"suggestions":[{"option":..,"value":..,"reason":..},...] inserted before
/// the closing brace of the JSON object that ends `out` (with its line end).
void insert_suggestions_json(std::string& out, std::span<const Suggestion> suggestions);

/// The JSON Schema of the "suggestions" list.
std::string suggestions_schema();

/// The block that ends a command's --help: one line per quantity, its bounds
/// joined ("turns  350 to 1000"). Empty for no limits.
std::string limits_help(std::span<const DesignLimit> limits);

namespace suggestion_detail {

const OptionSearch& search_of(std::span<const OptionSearch> searches, std::string_view name);

/// True when every option that belongs to one answer of a word option is
/// given exactly when that answer is (a number not NaN, a flag set).
bool options_consistent(std::span<const OptionShape> options, std::span<const float> values);

/// "the longest that fits", then ": " and the limit of the design just beyond
/// (an upper limit for a value found below the refused one, a lower one above).
std::string reason(SearchSide side, std::string_view superlative, std::span<const DesignLimit> limits,
                   std::string_view beyond_key);

}  // namespace suggestion_detail

/// The suggestions for `refused`, designed from `values`: per option in
/// order, the nearest passing value below and above it (a number), or each
/// other word that passes; the last-resort options only where none is found.
template <class Design, class DesignFn, class AcceptedFn, class KeyFn>
std::vector<Suggestion> find_suggestions(std::span<const OptionShape> options, DesignFn design, AcceptedFn accepted,
                                         KeyFn verdict_key, const DesignSuggestions<Design>& rules,
                                         std::span<const float> values, const Design& refused) {
  using namespace suggestion_detail;
  std::vector<Suggestion> found;
  std::vector<float> trial(values.begin(), values.end());
  for (std::size_t pass = 0; pass < 2 * options.size(); ++pass) {
    const std::size_t i = pass % options.size();
    const OptionShape& option = options[i];
    const OptionSearch& search = search_of(rules.options, option.name);
    const bool last_round = pass >= options.size();
    if (last_round && !found.empty()) break;
    if (search.last_resort != last_round || option.kind == OptionKind::Flag) continue;
    const auto passes = [&](float x) {
      trial[i] = x;
      if (!options_consistent(options, trial)) return false;
      const Design candidate = design(std::span<const float>(trial));
      return rules.passes != nullptr ? rules.passes(refused, candidate) : accepted(candidate);
    };
    if (option.kind == OptionKind::Word) {
      for (std::size_t w = 0; w < option.words.size(); ++w) {
        if (static_cast<float>(w) == values[i]) continue;
        if (passes(static_cast<float>(w))) {
          found.push_back({std::string(option.name), std::string(option.words[w]), NAN,
                           "passes with the other inputs as they are"});
        }
      }
      trial[i] = values[i];
      continue;
    }
    float start = values[i];
    if (std::isnan(start) && rules.in_effect != nullptr) start = rules.in_effect(refused, i);
    if (std::isnan(start)) continue;
    const NumberDomain domain{
        .may_be_negative = option.may_be_negative, .zero_allowed = !option.zero_refused, .whole = search.whole};
    for (const SearchSide side : {SearchSide::Below, SearchSide::Above}) {
      const std::optional<FoundValue> value = search.values.empty()
                                                  ? nearest_passing_number(start, side, domain, passes)
                                                  : nearest_passing_value(start, side, search.values, passes);
      if (!value) continue;
      trial[i] = value->beyond;
      const std::string beyond_key(verdict_key(design(std::span<const float>(trial))));
      const bool repeated = find_limit(rules.limits, beyond_key) == nullptr;
      found.push_back({std::string(option.name), value->text, value->value,
                       reason(side, side == SearchSide::Below ? search.higher : search.lower,
                              repeated ? rules.repeated_limits : rules.limits, beyond_key)});
    }
    trial[i] = values[i];
  }
  return found;
}

}  // namespace korvex
