#pragma once
// The rules that turn one typed input line into a number or an answer.
// Pure functions; a refusal (std::nullopt) makes the console print
// "Redo from start" and show a fresh input line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvex {

/// A number as the input line accepts it: blanks and tabs are skipped anywhere;
/// an optional sign, digits with an optional decimal point, an optional exponent
/// introduced by E or D (either case) with an optional sign and digits. An empty
/// line gives 0. Anything else, and a value too large for single precision,
/// is refused. (Inline over parse_number_into, so that the optional is made
/// where it is used and never handed back through memory.)
bool parse_number_into(std::string_view line, float& value);
inline std::optional<float> parse_number(std::string_view line) {
  float value = 0.0f;
  if (!parse_number_into(line, value)) return std::nullopt;
  return value;
}

/// An answer: leading blanks and tabs skipped, trailing blanks removed; it may
/// be given in double quotes. A comma outside quotes (which would start a second
/// item) or text after the closing quote is refused. An empty line gives "".
std::optional<std::string> parse_answer(std::string_view line);

/// True only for the answers "Y" and "y".
bool is_yes(std::string_view answer);

/// A menu choice rounded to the nearest whole number, ties to even; values
/// beyond the range of 32-bit integers saturate.
std::int64_t round_choice(float choice);

}  // namespace korvex
