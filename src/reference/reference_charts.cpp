#include "reference/reference_charts.h"

#include <span>
#include <string_view>

#include "frame/console.h"

namespace korvex {
namespace {

/// Everything that makes one chart screen. The texts are shown as written:
/// the columns of the rows are part of their text, nothing is aligned here.
struct ReferenceChart {
  int title_column;
  std::string_view title;
  int blanks_before_heading;
  std::string_view heading;
  /// Printed after the change to light cyan.
  int blanks_before_rows;
  std::span<const std::string_view> rows;
  int blanks_before_closing;
  std::string_view closing_line;
};

// Torus size (minor by major diameter), torus capacitance, suggested secondary
// diameter, suggested power level.
constexpr std::string_view kToroidRows[] = {
    "      1 X 6 in.       5.10 PF          2 - 4 in.        200 - 400 W",
    "      2 X 8 in.       6.80 PF          3 - 5 in.        400 - 800 W",
    "      3 X 12 in.     12.95 PF          4 - 6 in.        700 - 1500 W",
    "      5 X 14 in.     16.08 PF          6 - 8 in.       1200 - 2500 W",
    "      5 X 20 in.     21.58 PF          8 - 12 in.      1800 - 4000 W",
    "      7 X 30 in.     32.17 PF         10 - 15 in.      3500 - 6000 W",
    "      6 X 36 in.     37.18 PF         12 - 18 in.      5000 - 7500 W",
    "     12 X 36 in.     40.84 PF         16 - 20 in.      6500 - 10000 W",
    "      8 X 48 in.     49.60 PF         18 - 22 in.      8000 - 12000 W",
    "     12 X 48 in.     51.80 PF         21 - 25 in.     10000 - 15000 W",
    "     12 X 60 in.     63.33 PF         23 - 28 in.     13000 - 18000 W",
    "     20 X 60 in.     68.10 PF         26 - 30 in.     15000 - 20000 W",
};

// 1.4 pF per inch of sphere diameter.
constexpr std::string_view kSphereRows[] = {
    "                  2 inch                       2.8 P.F.",
    "                  4 inch                       5.6 P.F.",
    "                  6 inch                       8.4 P.F.",
    "                  8 inch                      11.2 P.F.",
    "                 10 inch                      14.0 P.F.",
    "                 12 inch                      16.8 P.F.",
    "                 15 inch                      21.0 P.F.",
    "                 18 inch                      25.2 P.F.",
    "                 20 inch                      28.0 P.F.",
    "                 25 inch                      35.0 P.F.",
    "                 30 inch                      42.0 P.F.",
    "                 35 inch                      49.0 P.F.",
    "                 40 inch                      56.0 P.F.",
};

// The ranges overlap and skip as the chart has always listed them ("12 - 18"
// then "15 - 20", "100 - 110" then "115 - 120"): they are rules of thumb from
// experience, not a computed series, so they are kept as they were.
constexpr std::string_view kSparkRows[] = {
    "                      6 - 8 INCHES                300 W",
    "                      8 - 12 INCHES               500 W",
    "                     12 - 18 INCHES               700 W",
    "                     15 - 20 INCHES               1000 W",
    "                     18 - 24 INCHES               1200 W",
    "                     24 - 30 INCHES               1500 W",
    "                     30 - 36 INCHES               2000 W",
    "                     36 - 45 INCHES               2500 W",
    "                     45 - 56 INCHES               3000 W",
    "                     56 - 64 INCHES               3500 W",
    "                     64 - 72 INCHES               4000 W",
    "                     72 - 80 INCHES               4500 W",
    "                     80 - 90 INCHES               5000 W",
    "                     90 - 100 INCHES              6000 W",
    "                    100 - 110 INCHES              7000 W",
    "                    115 - 120 INCHES              8000 W",
    "                    120 - 130 INCHES              9000 W",
    "                    130 - 140 INCHES             10000 W",
};

// The closing lines differ in wording and case from chart to chart; each is
// kept as that chart has always shown it.
constexpr ReferenceChart kToroidChart{
    .title_column = 21,
    .title = "STANDARD SIZE TOROID REFERENCE CHART",
    .blanks_before_heading = 2,
    .heading = "     TORUS SIZE     TORUS CAPAC.    SUG. SEC. DIA.    SUG. POWER LEVEL",
    .blanks_before_rows = 1,
    .rows = kToroidRows,
    .blanks_before_closing = 3,
    .closing_line = "HIT <RETURN> FOR MAIN MENU",
};

constexpr ReferenceChart kSphereChart{
    .title_column = 21,
    .title = "SPHERE TERMINAL CAPACITANCE CHART",
    .blanks_before_heading = 1,
    .heading = "              Sphere diameter            Sphere capacitance",
    .blanks_before_rows = 0,
    .rows = kSphereRows,
    .blanks_before_closing = 1,
    .closing_line = "Hit <Return> for main menu",
};

constexpr ReferenceChart kSparkChart{
    .title_column = 18,
    .title = "APPROXIMATE SPARK LENGTH VRS POWER INPUT CHART",
    .blanks_before_heading = 1,
    .heading = "                      SPARK LENGTH             POWER INPUT",
    .blanks_before_rows = 0,
    .rows = kSparkRows,
    .blanks_before_closing = 0,
    .closing_line = "Press <Return> to return to main menu",
};

void show_chart(Console& con, const ReferenceChart& chart) {
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{chart.title_column}, chart.title);
  con.blank_lines(chart.blanks_before_heading);
  con.line(chart.heading);
  con.set_foreground(kLightCyan);
  con.blank_lines(chart.blanks_before_rows);
  for (std::string_view row : chart.rows) con.line(row);
  con.blank_lines(chart.blanks_before_closing);
  con.line(chart.closing_line);
  // The chart waits for Enter by reading a number, as it always has: any
  // number (or none) leaves, and the value itself is never used.
  static_cast<void>(con.ask_number());
}

}  // namespace

void ToroidChart(Console& con) { show_chart(con, kToroidChart); }

void SphereChart(Console& con) { show_chart(con, kSphereChart); }

void SparkChart(Console& con) { show_chart(con, kSparkChart); }

}  // namespace korvex
