#pragma once
// The series gap stack's report and its printed sheet, written from a design.
// No questions and no console: the dialogue, the command and the printer all
// write through these.

#include <string_view>

#include "gaps/series_gaps_calc.h"
#include "rules/line_output.h"

namespace korvex {

/// The row of asterisks that ends this sheet: one longer than the rows of the
/// other sheets (kSheetEnd), as the series gap sheet has always been printed.
inline constexpr std::string_view kSeriesGapSheetEnd =
    "********************************************************************";

/// The gap count and the advice on setting and cooling the gaps, for an
/// accepted design; nothing for a refused one.
void write_series_gap_report(LineOutput& out, const SeriesGapStack& stack);

/// The seven lines of the printed sheet of an accepted design.
void print_series_gap_sheet(LineOutput& out, const SeriesGapStack& stack);

}  // namespace korvex
