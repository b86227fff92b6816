#include "reference/reference_charts.h"

#include <string_view>

#include "frame/console.h"
#include "reference/chart_tables.h"

namespace korvex {
namespace {

/// How one chart's table is laid out on its screen.
struct ChartScreen {
  const ChartTable& (*table)();
  int title_column;
  int blanks_before_heading;
  int blanks_before_closing;
  std::string_view closing_line;
};

// Each screen has its own spacing, and its closing line its own wording and
// case: the three charts are separate screens, each fitted to its rows.
constexpr ChartScreen kToroidScreen{
    .table = toroid_chart_table,
    .title_column = 21,
    .blanks_before_heading = 2,
    .blanks_before_closing = 3,
    .closing_line = "HIT <RETURN> FOR MAIN MENU",
};

constexpr ChartScreen kSphereScreen{
    .table = sphere_chart_table,
    .title_column = 21,
    .blanks_before_heading = 1,
    .blanks_before_closing = 1,
    .closing_line = "Hit <Return> for main menu",
};

constexpr ChartScreen kSparkScreen{
    .table = spark_chart_table,
    .title_column = 18,
    .blanks_before_heading = 1,
    .blanks_before_closing = 0,
    .closing_line = "Press <Return> to return to main menu",
};

void show_chart(Console& con, const ChartScreen& screen) {
  const ChartTable& chart = screen.table();
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{screen.title_column}, chart.title);
  con.blank_lines(screen.blanks_before_heading);
  con.line(chart.heading);
  // The blank lines before the rows are printed in light cyan, as the rows.
  con.set_foreground(kLightCyan);
  write_chart_rows(con, chart);
  con.blank_lines(screen.blanks_before_closing);
  con.line(screen.closing_line);
  // The chart waits for Enter with a number question, whose empty answer is
  // accepted: any number (or none) leaves, and the value itself is never used.
  static_cast<void>(con.ask_number());
}

}  // namespace

void ToroidChart(Console& con) { show_chart(con, kToroidScreen); }

void SphereChart(Console& con) { show_chart(con, kSphereScreen); }

void SparkChart(Console& con) { show_chart(con, kSparkScreen); }

}  // namespace korvex
