#pragma once
// A command over a section's design: its options in; the section's report,
// JSON or CSV out, written from the same design the dialogue shows; and, when
// an option takes a list or a range, a sweep over every combination, one row
// per design, streamed with nothing built per row but the row itself.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command/command.h"
#include "command/command_line.h"
#include "command/command_output.h"
#include "command/data_format.h"
#include "command/design_suggestions.h"
#include "command/json_schema.h"
#include "command/drawing_output.h"
#include "command/option.h"
#include "rules/design_fields.h"
#include "rules/line_output.h"

namespace korvex {

/// What a section declares for its command.
template <class Design>
struct DesignCommand {
  std::string_view name;     ///< as typed after korvex: "secondary", "rotary-gap break-rate"
  std::string_view summary;  ///< one line for the help texts
  std::span<const OptionShape> options;  ///< one per question, in the dialogue's order
  /// The design for one value per option (a word's index, a flag's 0 or 1).
  Design (*design)(std::span<const float> values);
  std::span<const ResultField<Design>> fields;
  bool (*accepted)(const Design&);
  std::string_view (*verdict_key)(const Design&);
  /// The section's words for the design: a refusal, or a warning the dialogue
  /// shows for an accepted design; empty text for none.
  VerdictMessage (*message)(const Design&);
  /// The rows the screen shows after the last answer, as far as the design got.
  void (*write_report)(LineOutput&, const Design&);
  /// The hard copy of an accepted design; nullptr when the section prints none
  /// (the command then has no --print).
  void (*print_sheet)(LineOutput&, const Design&);
  /// Results the field table cannot hold, such as a list: appends one or more
  /// members `"key":value` (commas between them) to JSON's "results", after
  /// the fields. CSV leaves them out. nullptr when the design has none.
  void (*append_json_results)(std::string& out, const Design&) = nullptr;
  /// A design made of other commands' designs (a whole coil) writes its JSON
  /// object itself, without its line end; nullptr for the usual object.
  void (*append_json)(std::string& out, std::span<const float> values, const Design&) = nullptr;
  /// The JSON Schema of that object (without the document's own keywords);
  /// nullptr for the usual object's.
  std::string (*json_schema)() = nullptr;
  /// The full-size SVG drawing of an accepted design; nullptr when the section
  /// draws none, and the command then has no --drawing and --tiles.
  std::string (*drawing)(const Design&) = nullptr;
  /// The section's limits and how its options are searched for a refused
  /// design's suggestions; nullptr for a command that refuses nothing.
  const DesignSuggestions<Design>* suggestions = nullptr;
};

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
void write_message(const VerdictMessage& message);
using korvex::write_failed;
/// Prints `sheet` on the printer channel; 0, or 1 after a printer failure's
/// report on standard error.
int print_hard_copy(const std::function<void(LineOutput&)>& sheet);

/// When the progress line shows and how often it is redrawn.
struct ProgressPace {
  std::uint64_t from = 100'000;  ///< shown for sweeps of more combinations than this
  double interval = 0.1;         ///< seconds between two redraws, at least
};

/// The usual pace, with the interval from KORVEX_PROGRESS_INTERVAL (seconds,
/// 0 for a redraw at every check) when that holds a number of at least 0.
ProgressPace progress_pace_from_environment();

/// The progress line of a long sweep (more than 100,000 combinations) on
/// standard error when it is a terminal the rows do not go to: designs done
/// and total, percent, designs per second and time left, redrawn at most ten
/// times a second, erased at the end.
class Progress {
 public:
  /// Seconds from any fixed start.
  using Clock = double (*)();
  explicit Progress(std::uint64_t total);
  /// A line on `out` when `on_terminal` and the sweep is long enough for
  /// `pace`, timed by `clock`.
  Progress(std::uint64_t total, bool on_terminal, ProgressPace pace, std::FILE* out, Clock clock);
  ~Progress();
  /// Checks the clock every 4096 designs, which keeps it out of the sweep's cost.
  void tick(std::uint64_t done) {
    if (shown_ && (done & 4095) == 0) draw(done, false);
  }

 private:
  void draw(std::uint64_t done, bool force);
  std::uint64_t total_;
  bool shown_;
  double interval_;
  std::FILE* out_;
  Clock clock_;
  double start_ = 0;
  double last_ = 0;
  bool drawn_ = false;
};

/// True when a signal asks the sweep to stop after its current row; the
/// status is then 128 + the signal (130 for Ctrl-C).
int stop_status();

}  // namespace command_detail

template <class Design>
void append_csv_header(std::string& out, const DesignCommand<Design>& command,
                       const command_detail::InputKeys& keys) {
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
void append_json_object(std::string& out, const DesignCommand<Design>& command,
                        const command_detail::InputKeys& keys, std::span<const float> values,
                        const Design& design) {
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
void append_json_line(std::string& out, const DesignCommand<Design>& command,
                      const command_detail::InputKeys& keys, std::span<const float> values, const Design& design) {
  if (command.append_json != nullptr) {
    command.append_json(out, values, design);
  } else {
    append_json_object(out, command, keys, values, design);
  }
  out += '\n';
}

/// Runs the command on the words after its name and returns its exit status.
template <class Design>
int run_design_command(const DesignCommand<Design>& command, std::span<const std::string> args) {
  CommandArguments parsed;
  const std::string limits = command.suggestions != nullptr ? limits_help(command.suggestions->limits) : std::string();
  if (auto status = parse_command_line(command.name, command.summary, command.options, args, parsed,
                                       {.print = command.print_sheet != nullptr, .drawing = command.drawing != nullptr,
                                        .help_end = limits})) {
    return *status;
  }
  if (parsed.schema) return write_standard_output(schema_document(command.name, design_command_object_schema(command)));
  CommandValues values;
  if (auto status = check_command_values(command.name, command.options, parsed, values)) return *status;
  if (auto status = check_drawing_options(command.name, parsed, values)) return *status;

  const command_detail::InputKeys keys(command.options);
  std::vector<float> inputs(command.options.size());
  CommandOutput out(1);
  try {
    if (!values.sweep) {
      combination_values(values, 0, inputs);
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
      command_detail::write_message(command.message(design));
      if (suggest) write_suggestions(stderr, suggestions);
      if (!command.accepted(design)) return kDataStatus;
      if (parsed.drawing) {
        if (const int status = write_drawing(parsed, command.drawing(design))) return status;
      }
      if (parsed.print && command.print_sheet != nullptr) {
        return command_detail::print_hard_copy([&](LineOutput& printer) { command.print_sheet(printer, design); });
      }
      return 0;
    }

    if (!parsed.json) append_csv_header(out.buffer(), command, keys);
    command_detail::Progress progress(shard_combinations(values));
    std::uint64_t done = 0;
    CombinationWalk walk(values, values.shard_index, values.shard_count);
    for (std::uint64_t i = values.shard_index; i < values.combinations; i += values.shard_count) {
      walk.next(inputs);
      const Design design = command.design(inputs);
      if (!parsed.accepted_only || command.accepted(design)) {
        if (parsed.json) {
          append_json_line(out.buffer(), command, keys, inputs, design);
        } else {
          append_csv_row(out.buffer(), command, inputs, design);
        }
        out.row_done();
      }
      progress.tick(++done);
      if (const int status = command_detail::stop_status()) {
        out.flush();
        return status;
      }
    }
    out.flush();
    return 0;
  } catch (const WriteFailure& failure) {
    return command_detail::write_failed(failure);
  }
}

}  // namespace korvex
