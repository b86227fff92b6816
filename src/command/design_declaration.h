#pragma once
// What a section declares for its command over its design: the name and
// options, the design function, the result fields, the verdict and the
// writers of its report, hard copy, JSON and drawing. The command runtime
// (command/design_command.h) runs it.

#include <span>
#include <string>
#include <string_view>

#include "command/design_suggestions.h"
#include "command/option.h"
#include "rules/design_fields.h"
#include "rules/line_output.h"

namespace korvex {

/// What a section declares for its command.
template <class Design>
struct DesignCommand {
  std::string_view name;                 ///< as typed after korvex: "secondary", "rotary-gap break-rate"
  std::string_view summary;              ///< one line for the help texts
  std::span<const OptionShape> options;  ///< one per question, in the dialogue's order
  /// The design for one value per option (a word's index, a flag's 0 or 1).
  Design (*design)(std::span<const float> values);
  std::span<const ResultField<Design>> fields;
  bool (*accepted)(const Design&);
  std::string_view (*verdict_key)(const Design&);
  /// The section's words for the design: a refusal, or a warning the dialogue
  /// shows for an accepted design; empty text for none.
  VerdictMessage (*message)(const Design&);
  /// The rows the screen shows after the last answer, as far as the design got.
  void (*write_report)(LineOutput&, const Design&);
  /// The hard copy of an accepted design; nullptr when the section prints none
  /// (the command then has no --print).
  void (*print_sheet)(LineOutput&, const Design&);
  /// Results the field table cannot hold, such as a list: appends one or more
  /// members `"key":value` (commas between them) to JSON's "results", after
  /// the fields. CSV leaves them out. nullptr when the design has none.
  void (*append_json_results)(std::string& out, const Design&) = nullptr;
  /// A design made of other commands' designs (a whole coil) writes its JSON
  /// object itself, without its line end; nullptr for the usual object.
  void (*append_json)(std::string& out, std::span<const float> values, const Design&) = nullptr;
  /// The JSON Schema of that object (without the document's own keywords);
  /// nullptr for the usual object's.
  std::string (*json_schema)() = nullptr;
  /// The full-size SVG drawing of an accepted design; nullptr when the section
  /// draws none, and the command then has no --drawing and --tiles.
  std::string (*drawing)(const Design&) = nullptr;
  /// The section's limits and how its options are searched for a refused
  /// design's suggestions; nullptr for a command that refuses nothing.
  const DesignSuggestions<Design>* suggestions = nullptr;
};

}  // namespace korvex
