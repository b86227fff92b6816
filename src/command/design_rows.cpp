/*
 * Turns a design's inputs and messages into JSON or CSV text for the row and object templates. An
 * input arrives as a float whatever its kind: a word option's value is an index into its words,
 * and a flag is true when nonzero. The CSV functions write no field separators; their caller puts
 * the commas.
 */
#include "command/design_rows.h"

namespace korvex::command_detail {

InputKeys::InputKeys(std::span<const OptionShape> options) {
  // Keeps the options' order, because the writers pair keys[i] with options[i] and values[i].
  for (const OptionShape& option : options) keys.push_back(option_key(option.name));
}

void append_input_json(std::string& out, const OptionShape& option, float value) {
  switch (option.kind) {
    case OptionKind::Number: append_json_number(out, value); return;
    // The value must be a whole index below words.size(): 1 picks the second word.
    case OptionKind::Word: append_json_string(out, option.words[static_cast<std::size_t>(value)]); return;
    case OptionKind::Flag: out += value != 0 ? "true" : "false"; return;
  }
}

void put_input_csv(RowText& row, const OptionShape& option, float value) {
  switch (option.kind) {
    case OptionKind::Number: row.csv_number(value); return;
    case OptionKind::Word: row.csv_text(option.words[static_cast<std::size_t>(value)]); return;
    case OptionKind::Flag: row.put(value != 0 ? "true" : "false"); return;
  }
}

void put_message_csv(RowText& row, const VerdictMessage& message) {
  if (message.text.empty() && message.advice.empty()) return;  // an accepted design's
  if (message.advice.empty()) {
    row.csv_text(message.text);
  } else {
    // One field: the message, a blank, the advice.
    row.csv_text(message.text, message.advice);
  }
}

void append_messages_json(std::string& out, const VerdictMessage& message) {
  // An empty message gives [], and text without advice a list of one.
  out += '[';
  if (!message.text.empty()) append_json_string(out, message.text);
  if (!message.advice.empty()) {
    out += ',';
    append_json_string(out, message.advice);
  }
  out += ']';
}

}  // namespace korvex::command_detail
