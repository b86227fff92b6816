#pragma once
// A design as data: the CSV header and row and the JSON object (and its
// schema) of a section's command, one design at a time, written into a
// buffer with nothing built per row but the row itself.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command/data_format.h"
#include "command/design_declaration.h"
#include "command/json_schema.h"
#include "command/option.h"

namespace korvex {
namespace command_detail {

/// The JSON keys and the CSV header of a command's inputs, made once per run.
struct InputKeys {
  std::vector<std::string> keys;
  explicit InputKeys(std::span<const OptionShape> options);
};

void append_input_json(std::string& out, const OptionShape& option, float value);
void put_input_csv(RowText& row, const OptionShape& option, float value);
void put_message_csv(RowText& row, const VerdictMessage& message);
void append_messages_json(std::string& out, const VerdictMessage& message);

}  // namespace command_detail

template <class Design>
void append_csv_header(std::string& out, const DesignCommand<Design>& command, const command_detail::InputKeys& keys) {
  for (const std::string& key : keys.keys) {
    out += key;
    out += ',';
  }
  for (const ResultField<Design>& field : command.fields) {
    out += field.key;
    out += ',';
  }
  out += "verdict,message\n";
}

/// A CSV row, gathered in one RowText: no allocation, one append to `out`.
template <class Design>
void append_csv_row(std::string& out, const DesignCommand<Design>& command, std::span<const float> values,
                    const Design& design) {
  RowText row(out);
  for (std::size_t i = 0; i < command.options.size(); ++i) {
    command_detail::put_input_csv(row, command.options[i], values[i]);
    row.put(',');
  }
  // The results are read first, then written: the reads, one call each, run
  // faster in a loop of their own than between the number writer's work.
  constexpr std::size_t kGathered = 32;
  float results[kGathered];
  const std::size_t gathered = std::min(command.fields.size(), kGathered);
  for (std::size_t i = 0; i < gathered; ++i) results[i] = command.fields[i].value(design);
  for (std::size_t i = 0; i < gathered; ++i) {
    row.csv_number(results[i]);
    row.put(',');
  }
  for (std::size_t i = gathered; i < command.fields.size(); ++i) {
    row.csv_number(command.fields[i].value(design));
    row.put(',');
  }
  row.put(command.verdict_key(design));
  row.put(',');
  command_detail::put_message_csv(row, command.message(design));
  row.put('\n');
  row.finish();
}

template <class Design>
void append_json_object(std::string& out, const DesignCommand<Design>& command, const command_detail::InputKeys& keys,
                        std::span<const float> values, const Design& design) {
  out += "{\"inputs\":{";
  for (std::size_t i = 0; i < command.options.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    out += keys.keys[i];
    out += "\":";
    command_detail::append_input_json(out, command.options[i], values[i]);
  }
  out += "},\"results\":{";
  bool first = true;
  for (const ResultField<Design>& field : command.fields) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += field.key;
    out += "\":";
    append_json_number(out, field.value(design));
  }
  if (command.append_json_results != nullptr) {
    if (!first) out += ',';
    command.append_json_results(out, design);
  }
  out += "},\"verdict\":";
  append_json_string(out, command.verdict_key(design));
  out += ",\"messages\":";
  command_detail::append_messages_json(out, command.message(design));
  out += '}';
}

/// The JSON Schema of the object append_json_object writes.
template <class Design>
std::string design_command_object_schema(const DesignCommand<Design>& command) {
  if (command.json_schema != nullptr) return command.json_schema();
  std::vector<std::string_view> keys;
  for (const ResultField<Design>& field : command.fields) keys.push_back(field.key);
  return design_object_schema(command.options, keys, command.append_json_results != nullptr);
}

/// The design's JSON object and its line end, as a single design or a row of
/// a sweep prints it.
template <class Design>
void append_json_line(std::string& out, const DesignCommand<Design>& command, const command_detail::InputKeys& keys,
                      std::span<const float> values, const Design& design) {
  if (command.append_json != nullptr) {
    command.append_json(out, values, design);
  } else {
    append_json_object(out, command, keys, values, design);
  }
  out += '\n';
}

}  // namespace korvex
