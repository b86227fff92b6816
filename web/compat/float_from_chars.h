#pragma once
// std::from_chars for float and double where the C++ library lacks it (the
// library of the WebAssembly build, libc++ 14, has only the integer forms).
// It behaves as GCC's library does, which the native program uses: the
// longest text of the format's pattern is taken; an optional "-"; "inf",
// "infinity" and "nan" in any case; chars_format::hex without a "0x"; an
// exponent without digits is left unread. A result that overflows to
// infinity, or underflows to zero from non-zero digits, is
// result_out_of_range and leaves `value` as it was. The rounding is the C
// library's strtof and strtod, which round correctly to nearest.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>

namespace korvex_compat {
namespace detail {

inline bool is_decimal_digit(char ch) { return ch >= '0' && ch <= '9'; }
inline bool is_hex_digit(char ch) {
  return is_decimal_digit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}
inline char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

/// True when [p, last) starts with `word` in any case.
inline bool starts_with_word(const char* p, const char* last, const char* word) {
  for (; *word != '\0'; ++p, ++word) {
    if (p == last || lower(*p) != *word) return false;
  }
  return true;
}

template <class Float>
Float convert(const std::string& text) {
  if constexpr (sizeof(Float) == sizeof(float)) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

}  // namespace detail

template <class Float>
std::from_chars_result floating_from_chars(const char* first, const char* last, Float& value,
                                           std::chars_format format = std::chars_format::general) {
  using namespace detail;
  const bool hex = format == std::chars_format::hex;
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;

  // Infinity and NaN, by name.
  if (starts_with_word(p, last, "inf")) {
    p += starts_with_word(p, last, "infinity") ? 8 : 3;
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return {p, std::errc()};
  }
  if (starts_with_word(p, last, "nan")) {
    p += 3;
    // "nan(chars)" with letters, digits and "_" between the parentheses.
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (is_decimal_digit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    value = static_cast<Float>(negative ? -NAN : NAN);
    return {p, std::errc()};
  }

  // Mantissa: digits with an optional point, at least one digit in all.
  const auto digit = hex ? is_hex_digit : is_decimal_digit;
  const char* const mantissa = p;
  bool non_zero = false;
  std::size_t digits = 0;
  for (; p != last && digit(*p); ++p, ++digits) non_zero = non_zero || *p != '0';
  if (p != last && *p == '.') {
    ++p;
    for (; p != last && digit(*p); ++p, ++digits) non_zero = non_zero || *p != '0';
  }
  if (digits == 0) return {first, std::errc::invalid_argument};

  // Exponent: "e" (decimal) or "p" (hexadecimal), an optional sign, digits;
  // without digits it is not part of the number.
  const char exponent_letter = hex ? 'p' : 'e';
  const bool exponent_allowed = hex || format != std::chars_format::fixed;
  if (exponent_allowed && p != last && lower(*p) == exponent_letter) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && is_decimal_digit(*q)) {
      while (q != last && is_decimal_digit(*q)) ++q;
      p = q;
    }
  }

  std::string text = hex ? "0x" : "";
  text.append(mantissa, p);
  if (hex && text.find_first_of("pP") == std::string::npos) text += "p0";
  const int saved_errno = errno;
  const Float magnitude = convert<Float>(text);
  errno = saved_errno;
  if (std::isinf(magnitude) || (magnitude == 0 && non_zero)) return {p, std::errc::result_out_of_range};
  value = negative ? -magnitude : magnitude;
  return {p, std::errc()};
}

}  // namespace korvex_compat
