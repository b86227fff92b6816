#pragma once
// The enameled wire chart of the formula sub-menu.

namespace korvex {

class Console;

/// Shows the chart of the even gauges 30 to 10 (wire_chart_table()) and waits
/// for Enter; then the main menu follows.
void WireChart(Console& con);

}  // namespace korvex
