#pragma once
// How numbers appear on the screen and the printer: the free rendering of a
// single-precision value and the filling of masks such as "#.### u.f.d.".
// Pure functions; no I/O.

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace korvex {

/// The free rendering of a number: a sign position (blank or "-"), up to seven
/// significant digits rounded half away from zero on the exact value, plain
/// form (".5", "1000000") or exponent form ("1.234568E+07"), and a trailing
/// blank. The program never shows infinities or NaN: an infinity renders as the
/// largest single of its sign and NaN as 0.
std::string format_free(float value);

/// Fills the numeric fields of `mask` ("##.", "#.###", "###.#", ...) from left
/// to right with `values`, keeping the literal text around them. A value too
/// wide for its field is written after "%" in full, or in exponent form when it
/// needs more than four positions beyond the field. Rendering stops at the
/// first field that has no value left; values beyond the last field are unused.
std::string format_masked(std::string_view mask, std::span<const float> values);
std::string format_masked(std::string_view mask, std::initializer_list<float> values);

}  // namespace korvex
