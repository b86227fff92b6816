#pragma once
// A command over a section's design: its options in; the section's report,
// JSON or CSV out, written from the same design the dialogue shows; and, when
// an option takes a list or a range, a sweep over every combination, one row
// per design, streamed with nothing built per row but the row itself.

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
#include "command/design_sweep.h"
#include "command/drawing_output.h"
#include "command/json_schema.h"
#include "command/single_design.h"
#include "command/sweep_progress.h"

namespace korvex {

/// Runs the command on the words after its name, writing to `streams`, and
/// returns its exit status.
template <class Design>
int run_design_command(const DesignCommand<Design>& command, std::span<const std::string> args,
                       CommandStreams& streams) {
  CommandArguments parsed;
  const std::string limits = command.suggestions != nullptr ? limits_help(command.suggestions->limits) : std::string();
  if (auto status = parse_command_line(
          streams, command.name, command.summary, command.options, args, parsed,
          {.print = command.print_sheet != nullptr, .drawing = command.drawing != nullptr, .help_end = limits})) {
    return *status;
  }
  if (parsed.schema) {
    return write_standard_output(streams, schema_document(command.name, design_command_object_schema(command)));
  }
  CommandValues values;
  if (auto status = check_command_values(streams, command.name, command.options, parsed, values)) return *status;
  if (auto status = check_drawing_options(streams, command.name, parsed, values)) return *status;

  const command_detail::InputKeys keys(command.options);
  try {
    if (values.sweep) return run_design_sweep(streams, command, parsed, values, keys);
    std::vector<float> inputs(command.options.size());
    combination_values(values, 0, inputs);
    return run_single_design(streams, command, parsed, keys, inputs);
  } catch (const WriteFailure& failure) {
    return write_failed(streams, failure);
  }
}

}  // namespace korvex
