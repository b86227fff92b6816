#pragma once
// Every mask the program fills with format_masked, as written in src/ (a test
// in tests/rules/number_format_test.cpp keeps this list complete).

#include <string_view>

namespace korvex::testing {

inline constexpr std::string_view kProgramMasks[] = {
    "The total capacitance of this unit is #.### u.f.d.",
    "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT #.### UFD.",
    "TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT #.### UFD.",
    "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT #.### UFD.",
    "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT #.### UFD.",
    "This series gap system should be built with ##.0 gaps",
    "The maximum primary capacitance you can use is #.#### u.f.d.",
    "you will need ###.# uh. to resonate at ### Khz.",
    "The inductance at turn ## is approximately ###.# uh.",
    "The resonate frequency of this L-C combination is ####.# khz.",
};

}  // namespace korvex::testing
