#pragma once
// The three reference charts of the main menu: one screen each, drawn from
// the chart's table (chart_tables.h), left with Enter.

namespace korvex {

class Console;

/// Capacitance of standard toroid terminals, with the secondary diameter and
/// power level each suits (main-menu choice 7).
void ToroidChart(Console& con);

/// Capacitance of sphere terminals by diameter (main-menu choice 9).
void SphereChart(Console& con);

/// Approximate spark length to be expected from an input power (main-menu
/// choice 11).
void SparkChart(Console& con);

}  // namespace korvex
