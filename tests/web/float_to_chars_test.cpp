// The WebAssembly build's shortest to_chars against the native C++ library's
// own: the same text for every value, so that the page's JSON and CSV are
// byte for byte the native program's.

#define FMT_HEADER_ONLY
#include "../../web/compat/float_to_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

// The text ends at the returned pointer, as to_chars writes no terminating NUL. 64 characters are
// ample for the shortest form: a double needs at most 24, as in "-1.7976931348623157e+308".
template <class Float>
std::string native(Float value) {
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

template <class Float>
std::string shim(Float value) {
  char text[64];
  const auto written = korvex_compat::shortest_to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

TEST(FloatToChars, ChosenValuesAsTheNativeLibraryWritesThem) {
  using limits = std::numeric_limits<float>;
  // Many values sit where the layout changes. 0.001 takes five characters both plain and as
  // "1e-03", and the tie goes to plain; 0.0001 would take six, so it becomes "1e-04". 123000 stays
  // plain with six characters against eight for "1.23e+05".
  const float values[] = {0.0f,
                          -0.0f,
                          1.0f,
                          -1.0f,
                          0.5f,
                          100.0f,
                          1e10f,
                          1234567.0f,
                          12345678.0f,
                          1e-5f,
                          0.001f,
                          0.0001f,
                          1.5e-7f,
                          333.34067f,
                          16777216.0f,
                          1e38f,
                          limits::max(),
                          limits::min(),
                          limits::denorm_min(),
                          limits::infinity(),
                          -limits::infinity(),
                          limits::quiet_NaN(),
                          123000.0f,
                          1.23e-4f,
                          9.999999e-5f,
                          4.2e21f,
                          1e21f,
                          1e22f,
                          1e-10f};
  for (const float value : values) EXPECT_EQ(shim(value), native(value)) << value;
}

TEST(FloatToChars, EveryExponentAsTheNativeLibraryWritesIt) {
  std::mt19937 random(20261230);
  // Random bit patterns cover every binary exponent and the subnormals.
  for (int round = 0; round < 1000000; ++round) {
    // One 32-bit draw is one float pattern, so small and large exponents are equally likely.
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isnan(value)) continue;
    // Stops at the first difference instead of reporting up to a million. The bits are printed
    // because they name the value exactly.
    ASSERT_EQ(shim(value), native(value)) << std::bit_cast<std::uint32_t>(value);
  }
  // Short decimals, as the program's inputs and results often are.
  for (int round = 0; round < 200000; ++round) {
    // Whole numbers below 100000 times a power of ten from -10 to 9. The float product may be
    // slightly off the short decimal, which gives long texts as well.
    const float value = static_cast<float>(random() % 100000) * std::pow(10.0f, static_cast<float>(random() % 20) - 10);
    ASSERT_EQ(shim(value), native(value)) << value;
  }
}

TEST(FloatToChars, DoublesAsTheNativeLibraryWritesThem) {
  // The 64-bit generator fills a whole double. Doubles bring up to 17 digits and exponents of
  // three digits, which floats do not reach.
  std::mt19937_64 random(20261230);
  for (int round = 0; round < 200000; ++round) {
    const double value = std::bit_cast<double>(static_cast<std::uint64_t>(random()));
    if (std::isnan(value)) continue;
    ASSERT_EQ(shim(value), native(value)) << std::bit_cast<std::uint64_t>(value);
  }
}

TEST(FloatToChars, WithAPrecisionAsTheNativeLibraryWritesThem) {
  std::mt19937_64 random(20261231);
  const std::chars_format formats[] = {std::chars_format::fixed, std::chars_format::scientific,
                                       std::chars_format::general};
  // Generic, so that float and double each reach their own overload. The longest text here has a
  // sign, 309 digits, a point and 17 decimals, 328 characters, so neither buffer runs out.
  auto both = [](auto value, std::chars_format format, int precision) {
    char want[2048];
    char got[2048];
    const auto native = std::to_chars(want, want + sizeof want, value, format, precision);
    const auto shim = korvex_compat::precision_to_chars(got, got + sizeof got, value, format, precision);
    EXPECT_EQ(static_cast<int>(shim.ec), static_cast<int>(native.ec));
    EXPECT_EQ(std::string(got, shim.ptr), std::string(want, native.ptr))
        << value << " format " << static_cast<int>(format) << " precision " << precision;
  };
  // Even rounds give multiples of 1/1024 between about -977 and 977, rounded to six decimals; odd
  // rounds give random bit patterns.
  for (int round = 0; round < 30000; ++round) {
    // Drawing coordinates and their like, and any double at all.
    const double value = round % 2 == 0
                             ? std::round(std::ldexp(static_cast<double>(random() % 2000000) - 1e6, -10) * 1e6) / 1e6
                             : std::bit_cast<double>(static_cast<std::uint64_t>(random()));
    if (std::isnan(value)) continue;
    const int precision = static_cast<int>(random() % 18);
    both(value, formats[random() % 3], precision);
    // The narrowed value gets a format drawn anew, not the one used for the double.
    both(static_cast<float>(value), formats[random() % 3], precision);
  }
  // Includes exact ties: with no decimals 0.5, 1.5 and 2.5 become 0, 2 and 2, and 0.125 with one
  // decimal in scientific form becomes 1.2e-01.
  for (const double value : {0.0, -0.0, 0.5, 1.5, 2.5, 0.125, 1e300, -1e-300, 123456.789}) {
    for (const std::chars_format format : formats) {
      for (const int precision : {0, 1, 3, 6, 17}) both(value, format, precision);
    }
  }
}

TEST(FloatToChars, TooSmallABufferIsRefused) {
  // "1234.5" needs six characters. The refusal must return the end of the buffer, as the
  // standard's to_chars does.
  char text[3];
  const auto written = korvex_compat::shortest_to_chars(text, text + sizeof text, 1234.5f);
  EXPECT_EQ(written.ec, std::errc::value_too_large);
  EXPECT_EQ(written.ptr, text + sizeof text);
}

}  // namespace
