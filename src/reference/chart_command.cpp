#include "reference/chart_command.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "command/command_description.h"
#include "command/command_line.h"
#include "command/command_output.h"
#include "command/data_format.h"
#include "command/design_command.h"
#include "command/json_schema.h"
#include "reference/chart_tables.h"
#include "rules/line_output.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

// A cell that reads as a number by the input rules is a number in JSON and
// CSV; anything else stays text.
std::optional<float> cell_number(std::string_view cell) {
  if (cell.empty()) return std::nullopt;
  return parse_number(cell);
}

void append_cell_json(std::string& out, std::string_view cell) {
  if (const auto number = cell_number(cell)) {
    append_json_number(out, *number);
  } else {
    append_json_string(out, cell);
  }
}

void append_cell_csv(std::string& out, std::string_view cell) {
  if (const auto number = cell_number(cell)) {
    append_csv_number(out, *number);
  } else {
    append_csv_text(out, cell);
  }
}

// {"chart":KEY,"columns":[{"key":..,"unit":..}..],"rows":[{KEY:CELL,..}..]}
void append_chart_json(std::string& out, const ChartTable& chart) {
  out += "{\"chart\":";
  append_json_string(out, chart.key);
  out += ",\"columns\":[";
  for (std::size_t i = 0; i < chart.columns.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"key\":";
    append_json_string(out, chart.columns[i].key);
    out += ",\"unit\":";
    append_json_string(out, chart.columns[i].unit);
    out += '}';
  }
  out += "],\"rows\":[";
  for (std::size_t r = 0; r < chart.rows.size(); ++r) {
    if (r > 0) out += ',';
    out += '{';
    for (std::size_t i = 0; i < chart.columns.size(); ++i) {
      if (i > 0) out += ',';
      append_json_string(out, chart.columns[i].key);
      out += ':';
      append_cell_json(out, chart.rows[r].cells[i]);
    }
    out += '}';
  }
  out += "]}\n";
}

void append_chart_csv(std::string& out, const ChartTable& chart) {
  for (std::size_t i = 0; i < chart.columns.size(); ++i) {
    if (i > 0) out += ',';
    append_csv_text(out, chart.columns[i].key);
  }
  out += '\n';
  for (const ChartRow& row : chart.rows) {
    for (std::size_t i = 0; i < chart.columns.size(); ++i) {
      if (i > 0) out += ',';
      append_cell_csv(out, row.cells[i]);
    }
    out += '\n';
  }
}

// The schema of the chart's JSON: its key, its columns, and rows of its
// column keys, each a number or a text.
std::string chart_schema(const ChartTable& chart) {
  std::string out = R"({"type":"object","properties":{"chart":{"const":)";
  append_json_string(out, chart.key);
  out += R"(},"columns":{"type":"array","items":{"type":"object","properties":{"key":{"type":"string"},)";
  out += R"("unit":{"type":"string"}},"required":["key","unit"],"additionalProperties":false}},)";
  out += R"("rows":{"type":"array","items":{"type":"object","properties":{)";
  for (std::size_t i = 0; i < chart.columns.size(); ++i) {
    if (i > 0) out += ',';
    append_json_string(out, chart.columns[i].key);
    out += R"(:{"type":["number","string"]})";
  }
  out += R"(},"additionalProperties":false}}},"required":["chart","columns","rows"],"additionalProperties":false})";
  return out;
}

// The text is the block of the chart's screen from its heading to its last
// row, as the screen shows it: no title above, no closing prompt below.
std::string chart_text(const ChartTable& chart) {
  TextOutput text;
  text.line(chart.heading);
  write_chart_rows(text, chart);
  return text.text();
}

/// A chart's command: its name after `korvex`, its help line, its table.
struct ChartCommand {
  std::string_view name;
  std::string_view summary;
  const ChartTable& (*table)();
};

// A chart has no options of its own, no hard copy and nothing to sweep.
constexpr CommonOptions kChartOptions{.print = false, .sweep = false};

int run_chart(const ChartCommand& command, std::span<const std::string> args, CommandStreams& streams) {
  CommandArguments parsed;
  if (auto status = parse_command_line(streams, command.name, command.summary, {}, args, parsed, kChartOptions)) {
    return *status;
  }
  const ChartTable& chart = command.table();
  if (parsed.schema) return write_standard_output(streams, schema_document(command.name, chart_schema(chart)));
  CommandValues values;
  if (auto status = check_command_values(streams, command.name, {}, parsed, values)) return *status;
  CommandOutput out(streams);
  try {
    if (parsed.json) {
      append_chart_json(out.buffer(), chart);
    } else if (parsed.csv) {
      append_chart_csv(out.buffer(), chart);
    } else {
      out.buffer() += chart_text(chart);
    }
    out.flush();
  } catch (const WriteFailure& failure) {
    return write_failed(streams, failure);
  }
  return 0;
}

// In the order of the main menu: the wire chart (formulas), then choices 7, 9
// and 11.
constexpr ChartCommand kWireChart{
    "wire-chart", "enameled wire by gauge: ohms per 1000 ft, turns per inch, feet per pound", wire_chart_table};
constexpr ChartCommand kToroidChart{"chart toroid", "standard toroid terminals: capacitance, secondary diameter, power",
                                    toroid_chart_table};
constexpr ChartCommand kSphereChart{"chart sphere", "sphere terminal capacitance by diameter", sphere_chart_table};
constexpr ChartCommand kSparkChart{"chart spark", "approximate spark length against input power", spark_chart_table};

// Its results are the chart's columns.
CommandDescription describe_chart(const ChartCommand& command) {
  CommandForm form;
  form.summary = command.summary;
  form.common = kChartOptions;
  for (const ChartColumn& column : command.table().columns) form.results.push_back({column.key, column.unit});
  return {{form}};
}

template <const ChartCommand& Chart>
const CommandEntry& chart_entry() {
  static const CommandEntry entry{
      Chart.name, Chart.summary,
      [](std::span<const std::string> args, CommandStreams& streams) { return run_chart(Chart, args, streams); },
      [] { return describe_chart(Chart); }};
  return entry;
}

}  // namespace

const CommandEntry& wire_chart_command() { return chart_entry<kWireChart>(); }
const CommandEntry& toroid_chart_command() { return chart_entry<kToroidChart>(); }
const CommandEntry& sphere_chart_command() { return chart_entry<kSphereChart>(); }
const CommandEntry& spark_chart_command() { return chart_entry<kSparkChart>(); }

}  // namespace korvex
