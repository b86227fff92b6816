#pragma once
// std::to_chars(first, last, float) and (…, double), the shortest text that
// reads back as the value, for a C++ library that lacks them (the
// WebAssembly build's libc++ 14). The digits are Dragonbox's, from fmt
// (Debian's libfmt-dev, header-only); the layout is the standard's for this
// overload, as GCC's library writes it: plain digits ("100", "0.001") or the
// exponent form ("1e+10", "1.5e-07"), whichever is shorter, plain on a tie,
// and a plain integer with all its exact digits ("3684182523904");
// "inf", "-inf", "nan", "-nan"; "0" and "-0". With a precision, the fixed,
// scientific and general forms are printf's.

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

namespace korvex_compat {

template <class Float>
std::to_chars_result shortest_to_chars(char* first, char* last, Float value) {
  char text[64];
  char* out = text;
  if (std::signbit(value)) *out++ = '-';
  if (std::isnan(value) || std::isinf(value) || value == 0) {
    const char* word = std::isnan(value) ? "nan" : std::isinf(value) ? "inf" : "0";
    for (; *word != '\0'; ++word) *out++ = *word;
  } else {
    const auto decimal = fmt::detail::dragonbox::to_decimal(std::fabs(value));
    auto significand = decimal.significand;
    int exponent = decimal.exponent;
    while (significand % 10 == 0) {
      significand /= 10;
      ++exponent;
    }
    char digits[24];
    int count = 0;
    for (auto rest = significand; rest != 0; rest /= 10) digits[count++] = static_cast<char>('0' + rest % 10);
    for (int i = 0; i < count / 2; ++i) std::swap(digits[i], digits[count - 1 - i]);
    // The value is digits x 10^exponent; the first digit stands at 10^point.
    const int point = exponent + count - 1;
    const int exponent_digits = (point >= 100 || point <= -100) ? 3 : 2;
    const int scientific_length = count + (count > 1 ? 1 : 0) + 2 + exponent_digits;
    int plain_length = 0;
    if (exponent >= 0) {
      plain_length = count + exponent;
    } else if (point >= 0) {
      plain_length = count + 1;
    } else {
      plain_length = 1 + 1 + (-point - 1) + count;
    }
    if (plain_length <= scientific_length) {
      if (exponent > 0) {
        // Plain digits of a number with trailing zeros are its exact integer
        // value, of the same length (such a value is an integer).
        out += std::snprintf(out, sizeof text - static_cast<std::size_t>(out - text), "%.0f",
                             static_cast<double>(std::fabs(value)));
      } else if (exponent == 0) {
        for (int i = 0; i < count; ++i) *out++ = digits[i];
      } else if (point >= 0) {
        for (int i = 0; i < count; ++i) {
          *out++ = digits[i];
          if (i == point) *out++ = '.';
        }
      } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -point - 1; ++i) *out++ = '0';
        for (int i = 0; i < count; ++i) *out++ = digits[i];
      }
    } else {
      *out++ = digits[0];
      if (count > 1) {
        *out++ = '.';
        for (int i = 1; i < count; ++i) *out++ = digits[i];
      }
      *out++ = 'e';
      *out++ = point < 0 ? '-' : '+';
      const int magnitude = point < 0 ? -point : point;
      if (exponent_digits == 3) *out++ = static_cast<char>('0' + magnitude / 100);
      *out++ = static_cast<char>('0' + magnitude / 10 % 10);
      *out++ = static_cast<char>('0' + magnitude % 10);
    }
  }
  const auto length = out - text;
  if (last - first < length) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

/// std::to_chars(first, last, value, format, precision) for the fixed,
/// scientific and general formats: printf's %.*f, %.*e and %.*g, which are
/// exact (the C library's decimal expansion, correctly rounded), as GCC's
/// library is.
template <class Float>
std::to_chars_result precision_to_chars(char* first, char* last, Float value, std::chars_format format,
                                        int precision) {
  const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                           : format == std::chars_format::scientific ? "%.*e"
                                                                     : "%.*g";
  if (precision < 0) precision = 6;
  const auto room = static_cast<std::size_t>(last - first);
  // The text and its terminating NUL; a fixed number can be 300 digits and more.
  char stack[512];
  const int length = std::snprintf(stack, sizeof stack, conversion, precision, static_cast<double>(value));
  if (length < 0) return {last, std::errc::value_too_large};
  if (static_cast<std::size_t>(length) < sizeof stack) {
    if (static_cast<std::size_t>(length) > room) return {last, std::errc::value_too_large};
    std::memcpy(first, stack, static_cast<std::size_t>(length));
    return {first + length, std::errc()};
  }
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  std::snprintf(text.data(), text.size(), conversion, precision, static_cast<double>(value));
  if (static_cast<std::size_t>(length) > room) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), static_cast<std::size_t>(length));
  return {first + length, std::errc()};
}

}  // namespace korvex_compat
