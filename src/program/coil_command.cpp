/*
 * Offers the whole-coil design as one command with two forms, a plain one and one that uses the
 * field model. Each form is a table of functions handed to the shared design runner, and both work
 * on the same coil type. A run first expands the capacitor bank option into ordinary words, then
 * passes those words on with a runner for each form. The tables and the entry are created on first
 * use, so they do not depend on the order in which other files are initialised.
 */
#include "program/coil_command.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "command/command_line.h"
#include "command/design_command.h"
#include "command/design_entry.h"
#include "program/coil_design.h"
#include "program/coil_fields.h"
#include "program/coil_json.h"
#include "program/coil_options.h"
#include "program/coil_report.h"
#include "program/coil_suggestions.h"
#include "program/secondary_field_command.h"

namespace korvex {
namespace {

using namespace whole_coil;

// The schema slot of the table takes a function without arguments, so these two wrappers fix the
// flag that tells the forms apart.
std::string coil_schema() { return coil_schema_of(false); }
std::string coil_field_schema() { return coil_schema_of(true); }

// Differs from the plain form in its summary, options, design, fields, schema and suggestions. The
// message, report, sheets, JSON and drawing are shared, so a change to one of those functions
// affects both forms and must cope with a coil that has no field results.
const DesignCommand<Coil>& coil_field_design_command() {
  static const DesignCommand<Coil> command{
      .name = "coil",
      .summary =
          "a whole coil with the field model's secondary and the primary's coupling "
          "(thousands of designs a second in a sweep)",
      .options = coil_field_options(),
      .design = design_field_coil,
      .fields = coil_field_fields(),
      .accepted = [](const Coil& c) { return c.refused == CoilStep::None; },
      .verdict_key = [](const Coil& c) { return std::string_view(c.verdict); },
      .message = coil_message,
      .write_report = write_coil_report,
      .print_sheet = print_coil_sheets,
      .append_json = append_coil_json,
      .json_schema = coil_field_schema,
      .drawing = coil_drawing,
      .suggestions = &coil_field_suggestions(),
  };
  return command;
}

// A coil is accepted when no step has refused. The design records the first refusal but may carry
// on with steps that do not depend on it: a refused secondary, for instance, still lets the
// transformer be designed, so a refused coil can hold partial results.
const DesignCommand<Coil>& coil_design_command() {
  static const DesignCommand<Coil> command{
      .name = "coil",
      .summary = "a whole coil: secondary, terminal, matching, series gaps, primary and spark",
      .options = coil_options(),
      .design = design_coil,
      .fields = coil_fields(),
      .accepted = [](const Coil& c) { return c.refused == CoilStep::None; },
      .verdict_key = [](const Coil& c) { return std::string_view(c.verdict); },
      .message = coil_message,
      .write_report = write_coil_report,
      .print_sheet = print_coil_sheets,
      .append_json = append_coil_json,
      .json_schema = coil_schema,
      .drawing = coil_drawing,
      .suggestions = &coil_suggestions(),
  };
  return command;
}

}  // namespace

const CommandEntry& coil_command() {
  static const CommandEntry entry{
      coil_design_command().name, coil_design_command().summary,
      [](std::span<const std::string> args, CommandStreams& streams) {
        std::vector<std::string> words;
        // The result is empty on success and otherwise holds the complaint. From here on the
        // expanded words are used, not the original arguments, which may still contain the bank
        // option in its short form.
        if (const std::optional<std::string> wrong = expand_mmc_option(args, words)) {
          return usage_error(streams, coil_design_command().name, *wrong);
        }
        try {
          // The plain runner comes first and the field runner second. Both have the same
          // signature, so swapping them would compile and run the wrong design.
          return run_model_command(
              "coil", words, streams,
              [](std::span<const std::string> rest, CommandStreams& out) {
                return run_design_command(coil_design_command(), rest, out);
              },
              [](std::span<const std::string> rest, CommandStreams& out) {
                return run_design_command(coil_field_design_command(), rest, out);
              });
        } catch (const std::length_error& failure) {
          // A step with more options than the coil holds values for: a fault
          // of the program, reported as one rather than designed with an
          // option lost.
          streams.write_err(std::string("korvex: internal error: ") + failure.what() + "\n");
          return 70;  // EX_SOFTWARE
        }
      },
      [] {
        // Describes both forms under the one command, the second labelled as the field form, so a
        // new option in either table reaches the description through the table itself.
        return CommandDescription{
            {design_form(coil_design_command()), design_form(coil_field_design_command(), "field")}};
      }};
  return entry;
}

}  // namespace korvex
