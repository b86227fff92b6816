#pragma once
// `korvex secondary --model field`: the secondary's formula design and, after
// it, the field model of the same winding with its top-load and
// surroundings. Without --model (or with --model formula) the command is the
// formula's alone, its options, output and schema unchanged.

#include <span>
#include <string>
#include <vector>

#include "command/command.h"
#include "command/design_command.h"
#include "field/field_model.h"
#include "secondary/secondary_coil_calc.h"

namespace korvex {

/// The formula's design (when a gauge was given) and the field model's.
struct SecondaryField {
  bool formula_run = false;
  SecondaryCoil formula;
  FieldModel field;
  bool field_run = false;  ///< false when the formula refused the winding first
};

/// The secondary command as the table lists it: the formula's, or with
/// --model field the field model's.
const CommandEntry& secondary_models_command();

/// The field model's command over the secondary.
const DesignCommand<SecondaryField>& secondary_field_design_command();

/// Runs `field` after the --model word chose it, `formula` for "formula" or
/// none; 64 after a usage message for any other word. The command line goes
/// on without its --model to the formula, and with --toroid MAJOR,MINOR
/// written out to the field model.
using CommandRun = int (*)(std::span<const std::string> args, CommandStreams& streams);
int run_model_command(std::string_view command, std::span<const std::string> args, CommandStreams& streams,
                      CommandRun formula, CommandRun field);

}  // namespace korvex
