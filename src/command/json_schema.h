#pragma once
// The JSON Schema (draft 2020-12) of a command's --json output, written from
// the same declarations as the output itself, so that other tools can read
// and write KORVEX designs and the two never drift apart.

#include <span>
#include <string>
#include <string_view>

#include "command/option.h"

namespace korvex {

/// The schema of an "inputs" object: one property per option (a number, one
/// of the words, or true/false; null for a number that may be left out), no
/// other key.
std::string inputs_schema(std::span<const OptionShape> options);

/// The schema of a design's object: its inputs, its results (a number or
/// null each, under `result_keys`; other keys too when `more_results`), its
/// verdict and its messages.
std::string design_object_schema(std::span<const OptionShape> options, std::span<const std::string_view> result_keys,
                                 bool more_results);

/// A whole schema document around `object_schema` (a JSON object text).
std::string schema_document(std::string_view command, std::string_view object_schema);

}  // namespace korvex
