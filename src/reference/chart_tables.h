#pragma once
// The reference charts as data: each chart's rows, with their figures cell by
// cell and the line the screen shows, so that the chart screens and data
// output are drawn from the same table. Pure; no I/O but through a
// LineOutput.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "rules/line_output.h"
#include "rules/wire_table.h"

namespace korvex {

/// One column of a chart, as JSON and CSV name it.
struct ChartColumn {
  std::string_view key;   ///< snake case with the unit: "capacitance_pf"
  std::string_view unit;  ///< "pF", "in", ...; empty for a pure number
};

inline constexpr std::size_t kMostChartColumns = 7;

/// One row of a chart. The figures are text with their digits as written
/// ("5.10", "14.0"); the cells past the chart's last column are empty.
struct ChartRow {
  std::array<std::string_view, kMostChartColumns> cells;
  /// The row as the screen shows it, its columns part of the text.
  std::string_view line;
};

struct ChartTable {
  std::string_view key;      ///< "toroid", "sphere", "spark", "wire"
  std::string_view title;    ///< as the screen shows it, without its indent
  std::string_view heading;  ///< the column heading line, as shown
  /// The blank lines the chart's screen shows between the heading and the rows.
  int blanks_before_rows = 0;
  std::span<const ChartColumn> columns;
  std::span<const ChartRow> rows;
};

/// What every chart screen shows below its heading: the blank lines before
/// the rows, then the rows' lines in table order. The chart screens and the
/// chart commands both write it.
void write_chart_rows(LineOutput& out, const ChartTable& chart);

/// Standard toroid terminals: the torus size (minor by major diameter), its
/// capacitance, and the secondary diameter and power level it suits.
const ChartTable& toroid_chart_table();

/// Sphere terminals: the capacitance by diameter (1.4 pF per inch).
const ChartTable& sphere_chart_table();

/// The approximate spark length to be expected from an input power.
const ChartTable& spark_chart_table();

/// The enameled wire chart: the even gauges 30 to 10 from the wire table
/// (kWires, whose order it reverses), with the ohms per 1000 ft, the turns
/// per inch and the feet per pound.
const ChartTable& wire_chart_table();

/// The wire chart's line for `wire`: 65 characters, each field right-aligned
/// at its column (16, 34, 49, 65) under the heading's words.
std::string wire_chart_row(const Wire& wire);

}  // namespace korvex
