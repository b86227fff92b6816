/*
 * Holds each reference chart to two forms of the same row: the line as shown and the separate
 * cells for its columns. One table of cases drives the structural checks over four charts, looking
 * up every cell as a word of its line. The later tests pin single figures, recompute the sphere
 * capacitances and compare the wire chart with kWires. Figures are mostly compared as text, so
 * 5.10 and 5.1 count as different.
 */
#include "reference/chart_tables.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "rules/wire_table.h"

namespace korvex {
namespace {

std::vector<std::string> words_of(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

/// The cells of `row`, in column order, as they must stand in its line: each
/// cell is a word of the line, the cells in order.
void expect_cells_in_line(const ChartTable& chart, const ChartRow& row) {
  const std::vector<std::string> words = words_of(row.line);
  // Only moves forward through the line, so two equal cells need two separate words, and words
  // that belong to no cell are passed over.
  std::size_t next = 0;
  for (std::size_t column = 0; column < chart.columns.size(); ++column) {
    const std::string cell(row.cells[column]);
    // A failed ASSERT leaves this helper only; the caller's loop still goes on to the next row.
    ASSERT_FALSE(cell.empty()) << chart.key << " column " << column << ": " << row.line;
    while (next < words.size() && words[next] != cell) ++next;
    ASSERT_LT(next, words.size()) << chart.key << ": \"" << cell << "\" not in order in \"" << row.line << '"';
    ++next;
  }
  // Cells past the chart's own columns must stay empty: for the two-column sphere chart, those
  // from index 2 on.
  for (std::size_t column = chart.columns.size(); column < kMostChartColumns; ++column) {
    EXPECT_TRUE(row.cells[column].empty()) << chart.key << " column " << column;
  }
}

struct ChartCase {
  const ChartTable& (*table)();
  const char* key;
  std::size_t rows;
  std::size_t columns;
};

const ChartCase kChartCases[] = {
    {toroid_chart_table, "toroid", 12, 7},
    {sphere_chart_table, "sphere", 13, 2},
    {spark_chart_table, "spark", 18, 3},
    {wire_chart_table, "wire", 11, 4},
};

TEST(ChartTables, EveryRowsCellsStandInItsLine) {
  std::set<std::string_view> keys;
  for (const ChartCase& c : kChartCases) {
    const ChartTable& chart = c.table();
    EXPECT_EQ(chart.key, c.key);
    EXPECT_TRUE(keys.insert(chart.key).second);
    EXPECT_EQ(chart.rows.size(), c.rows) << c.key;
    ASSERT_EQ(chart.columns.size(), c.columns) << c.key;
    // Must hold before any row is checked, as the column count is used to index the cells.
    ASSERT_LE(chart.columns.size(), kMostChartColumns);
    std::set<std::string_view> column_keys;
    for (const ChartColumn& column : chart.columns) {
      EXPECT_TRUE(column_keys.insert(column.key).second) << c.key << " " << column.key;
      EXPECT_EQ(column.key.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_"), std::string_view::npos);
    }
    for (const ChartRow& row : chart.rows) expect_cells_in_line(chart, row);
    // The same table each time: its rows stay where they are.
    EXPECT_EQ(&c.table(), &chart);
  }
}

TEST(ChartTables, FiguresKeepTheirDigitsAsWritten) {
  const ChartTable& toroid = toroid_chart_table();
  EXPECT_EQ(toroid.columns[2].key, "capacitance_pf");
  EXPECT_EQ(toroid.rows[0].cells[2], "5.10");
  EXPECT_EQ(toroid.rows[11].cells[6], "20000");
  const ChartTable& sphere = sphere_chart_table();
  EXPECT_EQ(sphere.rows[4].cells[0], "10");
  EXPECT_EQ(sphere.rows[4].cells[1], "14.0");
  // The spark chart's ranges overlap and skip as listed.
  const ChartTable& spark = spark_chart_table();
  // Row 2 ends at 18 while row 3 starts at 15; row 14 ends at 110 while row 15 starts at 115.
  EXPECT_EQ(spark.rows[2].cells[1], "18");
  EXPECT_EQ(spark.rows[3].cells[0], "15");
  EXPECT_EQ(spark.rows[14].cells[1], "110");
  EXPECT_EQ(spark.rows[15].cells[0], "115");
}

// 1.4 pF per inch of diameter, to the one decimal the chart shows.
TEST(ChartTables, SphereCapacitanceIsOnePointFourPicofaradsPerInch) {
  for (const ChartRow& row : sphere_chart_table().rows) {
    const double diameter = std::stod(std::string(row.cells[0]));
    // The tolerance covers binary rounding only: 10 inches must give 14.0.
    EXPECT_NEAR(std::stod(std::string(row.cells[1])), 1.4 * diameter, 1e-9) << row.line;
  }
}

TEST(ChartTables, WireChartIsTheWireTableThinnestFirst) {
  const ChartTable& chart = wire_chart_table();
  ASSERT_EQ(chart.rows.size(), kWires.size());
  for (std::size_t i = 0; i < kWires.size(); ++i) {
    // Counts from the far end: with 11 wires, i = 0 takes index 10 and i = 10 takes index 0.
    const Wire& wire = kWires[kWires.size() - 1 - i];
    const ChartRow& row = chart.rows[i];
    EXPECT_EQ(row.cells[0], std::to_string(static_cast<int>(wire.gauge))) << i;
    EXPECT_EQ(row.cells[1], wire.ohms_per_1000_ft) << i;
    EXPECT_EQ(row.cells[2], wire.turns_per_inch) << i;
    EXPECT_EQ(row.cells[3], wire.feet_per_pound) << i;
    EXPECT_EQ(row.line, wire_chart_row(wire)) << i;
  }
  // Fixes the direction independently of kWires, since a higher gauge number is a thinner wire.
  EXPECT_EQ(chart.rows.front().cells[0], "30");
  EXPECT_EQ(chart.rows.back().cells[0], "10");
}

}  // namespace
}  // namespace korvex
