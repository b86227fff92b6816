/*
 * Draws the wire table, yellow down to the heading and light cyan below it, then waits on a number
 * prompt so that the chart stays up until input arrives.
 */
#include "reference/wire_chart.h"

#include "frame/console.h"
#include "reference/chart_tables.h"

namespace korvex {

void WireChart(Console& con) {
  const ChartTable& chart = wire_chart_table();
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{30}, chart.title);
  con.blank_lines(2);
  con.line(chart.heading);
  con.set_foreground(kLightCyan);
  write_chart_rows(con, chart);
  con.blank_lines(3);
  con.line("Type <Return> for main menu");
  // Any number leads on; Enter alone reads as 0.
  static_cast<void>(con.ask_number());
}

}  // namespace korvex
