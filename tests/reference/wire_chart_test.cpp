#include "reference/wire_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/chart_tables.h"
#include "support/session.h"

namespace korvex {
namespace {

using korvex::testing::Session;

const std::vector<std::string> kRows = {
    "              30             105.2           90.5          3287.0",
    "              28             66.17           72.7          2067.0",
    "              26             41.62           58.0          1300.0",
    "              24             26.17           46.3           817.7",
    "              22             16.46           37.0           514.2",
    "              20             10.35           29.4           323.4",
    "              18              6.51           23.6           203.4",
    "              16              4.09           18.9           127.9",
    "              14              2.57           15.0            80.4",
    "              12              1.61           12.0            50.5",
    "              10              1.01            9.6            31.8",
};
const std::string kHeading = "             GAUGE        OHMS/1000 FT       TPI           FT/LB";

TEST(WireChartTable, ElevenRowsOf65CharactersRightAligned) {
  const ChartTable& chart = wire_chart_table();
  ASSERT_EQ(chart.rows.size(), kRows.size());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const std::string_view row = chart.rows[i].line;
    EXPECT_EQ(row, kRows[i]) << i;
    ASSERT_EQ(row.size(), 65u) << i;
    // Each field ends in its column (16, 34, 49, 65) with a blank after it.
    for (std::size_t last : {16u, 34u, 49u, 65u}) {
      EXPECT_NE(row[last - 1], ' ') << i << " " << last;
      if (last < 65) {
        EXPECT_EQ(row[last], ' ') << i << " " << last;
      }
    }
  }
  EXPECT_EQ(chart.heading, kHeading);
}

TEST(WireChartDialogue, ScreenRowByRow) {
  Session s("\n");
  WireChart(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(1), "");
  EXPECT_EQ(screen.row_trimmed(2), std::string(29, ' ') + "ENAMELED WIRE CHART");
  EXPECT_EQ(screen.row_trimmed(3), "");
  EXPECT_EQ(screen.row_trimmed(4), "");
  EXPECT_EQ(screen.row_trimmed(5), kHeading);
  EXPECT_EQ(kHeading.size(), 64u);
  EXPECT_EQ(screen.row_text(5).substr(13, 5), "GAUGE");
  EXPECT_EQ(screen.row_text(5).substr(26, 12), "OHMS/1000 FT");
  EXPECT_EQ(screen.row_text(5).substr(45, 3), "TPI");
  EXPECT_EQ(screen.row_text(5).substr(59, 5), "FT/LB");
  EXPECT_EQ(screen.row_trimmed(6), "");
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(screen.row_trimmed(7 + i), kRows[i]) << 7 + i;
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

TEST(WireChartDialogue, AnyNumberLeadsOnAndOnlyOneLineIsRead) {
  // A number is read and not used; a line that is not a number is asked again.
  Session s("abc\n17\nnot read\n");
  WireChart(s.con());
  const std::string transcript = s.transcript();
  EXPECT_EQ(transcript.substr(transcript.find("Type <Return>")),
            "Type <Return> for main menu\n? abc\nRedo from start\n? 17\n");
}

}  // namespace
}  // namespace korvex
