#pragma once
// A command's single design: its report, JSON object or CSV row on standard
// output, the section's message on standard error (with what would pass for
// a refused design), then the drawing and the hard copy of an accepted one.

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "command/command.h"
#include "command/command_line.h"
#include "command/command_output.h"
#include "command/command_streams.h"
#include "command/design_declaration.h"
#include "command/design_rows.h"
#include "command/design_suggestions.h"
#include "command/drawing_output.h"
#include "rules/line_output.h"

namespace korvex {
namespace command_detail {

/// The section's message and advice on standard error, a line each.
void write_message(CommandStreams& streams, const VerdictMessage& message);
/// Prints `sheet` on the printer channel; 0, or 1 after a printer failure's
/// report on standard error.
int print_hard_copy(CommandStreams& streams, const std::function<void(LineOutput&)>& sheet);

}  // namespace command_detail

/// Writes the design for `inputs` and returns the command's status: 0, 65
/// for a refused design, or a drawing's or the printer's failure. Throws
/// WriteFailure when standard output takes no more.
template <class Design>
int run_single_design(CommandStreams& streams, const DesignCommand<Design>& command, const CommandArguments& parsed,
                      const command_detail::InputKeys& keys, std::span<const float> inputs) {
  CommandOutput out(streams);
  const Design design = command.design(inputs);
  // A refused design is told what would pass (a sweep's rows are not).
  const bool suggest = command.suggestions != nullptr && !command.accepted(design);
  std::vector<Suggestion> suggestions;
  if (suggest) {
    suggestions = command.suggestions->search != nullptr
                      ? command.suggestions->search(inputs, design)
                      : find_suggestions(command.options, command.design, command.accepted, command.verdict_key,
                                         *command.suggestions, inputs, design);
  }
  if (parsed.json) {
    append_json_line(out.buffer(), command, keys, inputs, design);
    if (suggest) insert_suggestions_json(out.buffer(), suggestions);
  } else if (parsed.csv) {
    append_csv_header(out.buffer(), command, keys);
    append_csv_row(out.buffer(), command, inputs, design);
  } else {
    TextOutput text;
    command.write_report(text, design);
    out.buffer() += text.text();
  }
  out.flush();
  command_detail::write_message(streams, command.message(design));
  if (suggest) write_suggestions(streams, suggestions);
  if (!command.accepted(design)) return kDataStatus;
  if (parsed.drawing) {
    if (const int status = write_drawing(streams, parsed, command.drawing(design))) return status;
  }
  if (parsed.print && command.print_sheet != nullptr) {
    return command_detail::print_hard_copy(streams, [&](LineOutput& printer) { command.print_sheet(printer, design); });
  }
  return 0;
}

}  // namespace korvex
