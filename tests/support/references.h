#pragma once
// Independent renderings of the number rules, worked out from the C library
// (strtof, printf's exact digits) rather than from the program's own code:
// the tables of tests/frame and the fuzz targets compare against them.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvex::testing {

/// What an input line means as a number: blanks removed, the grammar as a
/// regular expression, the value from strtof / strtoull. Radix integers are
/// right only up to 64 bits; lines are expected to be short (the regular
/// expression engine recurses per character).
std::optional<float> reference_number(const std::string& line);

/// The free rendering of a finite value: printf's exact expansion rounded half
/// away from zero by hand to seven digits, laid out by printf's %f and %E.
std::string reference_free(float value);

/// A mask filled with values: printf's exact fixed-point digits rounded half
/// away from zero by hand at each field's last place, or at its significant
/// digits in the exponent form of a value far too wide. Infinities are taken
/// as the largest single of their sign and NaN as 0.
std::string reference_masked(std::string_view mask, std::span<const float> values);

}  // namespace korvex::testing
