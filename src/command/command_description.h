#pragma once
// What a command declares, apart from its design's type: its options, the
// common options it has and the keys of its results. The program's
// description (`korvex --describe`, one JSON document) is written from it,
// and the reference pages' option tables, the manual's option lists, the
// bash completion and the page's forms are made from that.

#include <nlohmann/json.hpp>

#include <span>
#include <string_view>
#include <vector>

#include "command/command_line.h"
#include "command/option.h"
#include "rules/design_limits.h"

namespace korvex {

/// One result value as JSON and CSV name it.
struct ResultKey {
  std::string_view key;   ///< a design's ends in its unit: "resonant_frequency_khz"
  std::string_view unit;  ///< a chart column's, as its JSON gives it ("pF"); empty for none
};

/// One form of a command: its own, or the one a word of --model selects,
/// with options and results of its own.
struct CommandForm {
  std::string_view model;  ///< empty for the command's own form; "field" for --model field
  std::string_view summary;
  std::span<const OptionShape> options;
  CommonOptions common;
  std::vector<ResultKey> results;
  /// The limits the design checks, as --help ends with them; empty for none.
  std::span<const DesignLimit> limits = {};
  /// JSON's "results" (or the object itself) holds more than these keys: a
  /// list, or the objects of a whole coil's steps.
  bool more_results = false;
};

struct CommandDescription {
  std::vector<CommandForm> forms;  ///< the command's own first, then one per other --model
};

/// The command's object in the description: its name and words, its own
/// form's members, and under "models" the other forms.
nlohmann::ordered_json command_description_json(std::string_view name, const CommandDescription& description);

/// "number", "word" or "flag".
std::string_view option_kind_name(OptionKind kind);

}  // namespace korvex
