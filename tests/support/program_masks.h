#pragma once
// Every mask the program fills with format_masked, as its sections name them
// (a test in tests/rules/number_format_test.cpp keeps this list complete).

#include <string_view>

#include "capacitor/capacitor_calc.h"
#include "gaps/series_gaps_calc.h"
#include "gaps/transformer_matching_calc.h"
#include "primary/primary_tuning_report.h"
#include "primary/spiral_primary_report.h"
#include "reference/formula_reports.h"

namespace korvex::testing {

inline constexpr std::string_view kProgramMasks[] = {
    capacitor::kTotalCapacitanceMask,
    capacitor::kFlatTooLowMask,
    capacitor::kFlatTooHighMask,
    capacitor::kRolledTooHighMask,
    capacitor::kRolledTooLowMask,
    kGapCountMask,
    kCapacitanceMask,
    kNeededInductanceMask,
    kTurnLineMask,
    kTapLineMask,
    kTapTurnsMask,
    kTapBeyondMask,
    kLcFrequencyMask,
};

}  // namespace korvex::testing
