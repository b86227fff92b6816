#pragma once
// The field model's options, as `--model field` adds them to a command after
// the formula's, and the model's inputs from a command's values.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "command/option.h"
#include "field/field_model.h"

namespace korvex {

/// --model (field), --turns, --wire-diameter, --base-height, --toroid-major,
/// --toroid-minor, --sphere, --topload-height, --ceiling, --resolution.
std::span<const OptionShape> field_options();

/// The model's inputs from a command's values, each found by its option's
/// name among `options`: the winding from --length and --diameter, the wire
/// from --wire-diameter or else --gauge's table diameter, the turns from
/// --turns or else close wound; a value not given stays unset.
FieldInputs field_inputs(std::span<const OptionShape> options, std::span<const float> values);

/// The command line with `--toroid MAJOR,MINOR` (or `--toroid=MAJOR,MINOR`)
/// written out as --toroid-major MAJOR --toroid-minor MINOR; nothing when a
/// --toroid is not two numbers' texts, after a message in `error`.
std::optional<std::vector<std::string>> expand_toroid_option(std::span<const std::string> args, std::string& error);

/// The value of `--model WORD` or `--model=WORD` on the command line:
/// nothing when there is no --model, empty text when it has no value.
std::optional<std::string> model_word(std::span<const std::string> args);

/// The command line without its --model.
std::vector<std::string> without_model(std::span<const std::string> args);

}  // namespace korvex
