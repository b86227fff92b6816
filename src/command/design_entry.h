#pragma once
// A design command as an entry of the command table: the function that runs
// it and the form of it the program's description shows, both from the one
// declaration.

#include <span>
#include <string>
#include <string_view>

#include "command/command.h"
#include "command/command_description.h"
#include "command/design_command.h"

namespace korvex {

/// The options, common options and result keys `command` runs with;
/// `model` names the --model word that selects it, empty for none.
template <class Design>
CommandForm design_form(const DesignCommand<Design>& command, std::string_view model = {}) {
  CommandForm form;
  form.model = model;
  form.summary = command.summary;
  form.options = command.options;
  form.common.print = command.print_sheet != nullptr;
  form.common.drawing = command.drawing != nullptr;
  // A field's key ends in its unit ("resonant_frequency_khz").
  for (const ResultField<Design>& field : command.fields) form.results.push_back({field.key, {}});
  form.more_results = command.append_json_results != nullptr || command.append_json != nullptr;
  if (command.suggestions != nullptr) form.limits = command.suggestions->limits;
  return form;
}

/// The table's entry of the design command `Command()` returns.
template <auto Command>
const CommandEntry& design_command_entry() {
  static const CommandEntry entry{Command().name, Command().summary,
                                  [](std::span<const std::string> args, CommandStreams& streams) {
                                    return run_design_command(Command(), args, streams);
                                  },
                                  [] { return CommandDescription{{design_form(Command())}}; }};
  return entry;
}

}  // namespace korvex
