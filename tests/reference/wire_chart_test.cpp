/*
 * Checks the wire chart twice against one recorded session: first the table's own lines, then the
 * screen that WireChart draws from a clear. The helpers cut the heading and gauge rows out of the
 * recording, so the expected text is not repeated here. Positions, blank rows, the closing prompt
 * and the colours are spelled out in the tests.
 */
#include "reference/wire_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/chart_tables.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

/// The chart screen's rows from row 1, as its recorded session shows them
/// (tests/golden/wire_chart/whole_chart.screen).
std::vector<std::string> recorded_rows() {
  return testing::rows_after_clear(testing::screen_before_answer("wire_chart/whole_chart.screen", ""));
}

/// The heading (row 5) and the eleven gauges' rows (rows 7 to 17).
std::string recorded_heading() { return recorded_rows().at(4); }
std::vector<std::string> recorded_chart_rows() {
  const std::vector<std::string> rows = recorded_rows();
  // A recording that is too short gives an empty list, which the size assertions in both tests
  // turn into a failure before any row is indexed.
  if (rows.size() < 17) return {};
  // Row n sits at index n - 1, so +6 is row 7 and +17 is one past row 17.
  return {rows.begin() + 6, rows.begin() + 17};
}

TEST(WireChartTable, ElevenRowsOf65CharactersRightAligned) {
  const ChartTable& chart = wire_chart_table();
  const std::vector<std::string> recorded = recorded_chart_rows();
  ASSERT_EQ(recorded.size(), 11u);
  ASSERT_EQ(chart.rows.size(), recorded.size());
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    const std::string_view row = chart.rows[i].line;
    EXPECT_EQ(row, recorded[i]) << i;
    // Must stop the test here, because the column checks below index the row unchecked up to its
    // 65th character.
    ASSERT_EQ(row.size(), 65u) << i;
    // Each field ends in its column (16, 34, 49, 65) with a blank after it.
    for (std::size_t last : {16u, 34u, 49u, 65u}) {
      EXPECT_NE(row[last - 1], ' ') << i << " " << last;
      // The last field ends the row, so there is no character after it to check.
      if (last < 65) {
        EXPECT_EQ(row[last], ' ') << i << " " << last;
      }
    }
  }
  EXPECT_EQ(chart.heading, recorded_heading());
}

TEST(WireChartDialogue, ScreenRowByRow) {
  const std::string heading = recorded_heading();
  const std::vector<std::string> recorded = recorded_chart_rows();
  ASSERT_EQ(recorded.size(), 11u);
  // The single empty line answers the closing prompt.
  Session s("\n");
  WireChart(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(1), "");
  EXPECT_EQ(screen.row_trimmed(2), std::string(29, ' ') + "ENAMELED WIRE CHART");
  EXPECT_EQ(screen.row_trimmed(3), "");
  EXPECT_EQ(screen.row_trimmed(4), "");
  EXPECT_EQ(screen.row_trimmed(5), heading);
  EXPECT_EQ(heading.size(), 64u);
  // Offsets in row_text count from 0 and columns in at() from 1: GAUGE at offset 13 starts at
  // column 14, the cell tested for yellow below.
  EXPECT_EQ(screen.row_text(5).substr(13, 5), "GAUGE");
  EXPECT_EQ(screen.row_text(5).substr(26, 12), "OHMS/1000 FT");
  EXPECT_EQ(screen.row_text(5).substr(45, 3), "TPI");
  EXPECT_EQ(screen.row_text(5).substr(59, 5), "FT/LB");
  EXPECT_EQ(screen.row_trimmed(6), "");
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(screen.row_trimmed(7 + i), recorded[i]) << 7 + i;
    EXPECT_EQ(screen.at(7 + i, 15).foreground, kLightCyan) << 7 + i;
  }
  for (int row : {18, 19, 20}) EXPECT_EQ(screen.row_trimmed(row), "") << row;
  EXPECT_EQ(screen.row_trimmed(21), "Type <Return> for main menu");
  EXPECT_EQ(screen.row_trimmed(22), "?");
  EXPECT_EQ(screen.row(), 23);
  // Title and heading in yellow, the rest light cyan, all on blue.
  EXPECT_EQ(screen.at(2, 30).foreground, kYellow);
  EXPECT_EQ(screen.at(5, 14).foreground, kYellow);
  EXPECT_EQ(screen.at(5, 60).foreground, kYellow);
  EXPECT_EQ(screen.at(21, 1).foreground, kLightCyan);
  EXPECT_EQ(screen.at(12, 40).background, kBlue);
}

}  // namespace
}  // namespace korvex
