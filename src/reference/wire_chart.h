#pragma once
// The enameled wire chart of the formula sub-menu.

#include <string>

namespace korvex {

class Console;

/// Shows the chart of the even gauges 30 to 10 and waits for Enter; then the
/// main menu follows.
void WireChart(Console& con);

/// Row `index` (0 to 10, gauge 30 first) of the chart as shown: 65 characters,
/// each field right-aligned at its column.
std::string wire_chart_row(int index);

inline constexpr int kWireChartRows = 11;

}  // namespace korvex
