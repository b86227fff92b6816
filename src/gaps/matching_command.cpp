/*
 * Declares the matching command as tables and functions that the shared command code works from.
 * The option table fixes which place each value has in the span of floats; design_of reads the
 * values by those places and passes them to the calculation. The resulting TransformerMatch then
 * goes to the declaration's functions for the verdict, message, report and sheet.
 */
#include "gaps/matching_command.h"

#include <array>
#include <string_view>

#include "command/design_command.h"
#include "command/design_entry.h"
#include "gaps/transformer_matching_calc.h"
#include "gaps/transformer_matching_report.h"

namespace korvex {
namespace {

// The menu answers in the dialogue's order: "(1) rotary or (2) fixed" and
// "1=neon (shunted), 2=pole & potential (nonshunted)".
constexpr std::array<std::string_view, 2> kGapWords{"rotary", "fixed"};
// A word's index is the value design_of receives, so neon is 0 and pole is 1; reordering the words
// would swap the kinds.
constexpr std::array<std::string_view, 2> kTransformerWords{"neon", "pole"};

// The options' places among the values, in the dialogue's order of questions.
enum Value { kVoltage, kGap, kFastBreaks, kTransformer, kCurrent, kVoltAmperes };

// The entries must keep the order of Value, since design_of indexes by it: "current" is the fifth
// entry and is read as v[4]. A new option needs the same place in both. The gap's default_word of
// 1 is "fixed".
constexpr std::array kOptions{
    OptionShape{.name = "voltage", .unit = "V", .help = "transformer secondary R.M.S. voltage", .zero_refused = true},
    OptionShape{.name = "gap",
                .kind = OptionKind::Word,
                .unit = {},
                .help = "spark gap",
                .words = kGapWords,
                .default_word = 1},
    OptionShape{.name = "fast-breaks",
                .kind = OptionKind::Flag,
                .unit = {},
                .help = "the break rate exceeds 360 bps",
                .only_with = {"gap", "rotary"}},
    OptionShape{.name = "transformer",
                .kind = OptionKind::Word,
                .unit = {},
                .help = "transformer type: neon = shunted, pole = pole & potential, nonshunted",
                .words = kTransformerWords},
    OptionShape{.name = "current",
                .unit = "MA",
                .help = "maximum secondary current",
                .zero_refused = true,
                .only_with = {"transformer", "neon"}},
    OptionShape{.name = "va",
                .unit = "VA",
                .help = "continuous V.A. rating",
                .zero_refused = true,
                .only_with = {"transformer", "pole"}},
};

// The words as the design's kinds; the rating is the one option of the two
// that goes with the transformer.
TransformerMatch design_of(std::span<const float> v) {
  TransformerMatchInputs inputs;
  inputs.secondary_volts = v[kVoltage];
  inputs.gap = v[kGap] == 0 ? SparkGapKind::Rotary : SparkGapKind::Fixed;
  inputs.fast_break = v[kFastBreaks] != 0;
  inputs.kind = v[kTransformer] == 0 ? TransformerKind::Neon : TransformerKind::Pole;
  // The rating's unit follows the kind: milliamperes for neon, volt-amperes for pole. With
  // transformer 1 and va 500 the rating is 500, and whatever stands in v[kCurrent] is not read.
  inputs.rating = inputs.kind == TransformerKind::Neon ? v[kCurrent] : v[kVoltAmperes];
  return design_transformer_match(inputs);
}

// The names repeat those in kOptions and must change with them. The options that take a word or
// are a flag have no entry here.
constexpr std::array kSearches{
    OptionSearch{.name = "voltage", .lower = "lowest", .higher = "highest"},
    OptionSearch{.name = "current", .lower = "least", .higher = "most"},
    OptionSearch{.name = "va", .lower = "least", .higher = "most"},
};

}  // namespace

// Made at its first use, not before main: building it could throw.
const DesignCommand<TransformerMatch>& matching_design_command() {
  // Static because the command below keeps its address; it is built before the command and so
  // destroyed after it.
  static const DesignSuggestions<TransformerMatch> suggestions{.limits = transformer_match_limits(),
                                                               .options = kSearches};
  static const DesignCommand<TransformerMatch> command{
      .name = "matching",
      .summary = "largest primary capacitor a transformer can charge, and its voltage rating",
      .options = kOptions,
      .design = design_of,
      .fields = transformer_match_fields(),
      .accepted = [](const TransformerMatch& m) { return m.verdict == TransformerMatchVerdict::Accepted; },
      .verdict_key = [](const TransformerMatch& m) { return transformer_match_verdict_key(m.verdict); },
      .message =
          [](const TransformerMatch& m) {
            // A fault is worded from m.fault, as the verdict alone does not tell which one it was;
            // other verdicts have their own message.
            return m.verdict == TransformerMatchVerdict::Fault ? VerdictMessage{fault_message(m.fault), {}}
                                                               : transformer_match_message(m.verdict);
          },
      .write_report = write_transformer_match_report,
      .print_sheet = print_transformer_match_sheet,
      .suggestions = &suggestions,
  };
  return command;
}

// The template argument is the function, not the object it returns, so naming it here does not
// build the command.
const CommandEntry& matching_command() { return design_command_entry<matching_design_command>(); }

}  // namespace korvex
