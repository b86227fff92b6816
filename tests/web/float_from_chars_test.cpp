// The WebAssembly build's floating-point from_chars against the native C++
// library's own: the same end, error and value for every text, so that the
// page reads typed numbers exactly as the native program does.

#include "../../web/compat/float_from_chars.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// What one call did, in a form that can be compared exactly. The end is kept as a distance from
// the start, and the value as its bits, because 0 and -0 compare equal as floats.
struct Outcome {
  std::ptrdiff_t consumed;
  std::errc error;
  std::uint32_t bits;  // of the value after the call, which starts as a marker
};

Outcome native(const std::string& text, std::chars_format format) {
  // An error must leave the value alone, and these bits then show that it did. The marker has to
  // be the same in both functions, or each refused text would count as a difference.
  float value = -1234.5f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
  return {end - text.data(), error, std::bit_cast<std::uint32_t>(value)};
}

// Mirrors the native call step for step; only the function called differs.
Outcome shim(const std::string& text, std::chars_format format) {
  float value = -1234.5f;
  const auto [end, error] = korvex_compat::floating_from_chars(text.data(), text.data() + text.size(), value, format);
  return {end - text.data(), error, std::bit_cast<std::uint32_t>(value)};
}

// Reads one text with both libraries, the native outcome being the expected one. The checks do not
// stop the test, so a single run lists every text that differs. The quotes in the messages make
// empty texts and leading blanks visible.
void expect_same(const std::string& text, std::chars_format format) {
  const Outcome want = native(text, format);
  const Outcome got = shim(text, format);
  EXPECT_EQ(got.consumed, want.consumed) << '"' << text << '"';
  // As an int, the error shows up as a plain number in a failure message.
  EXPECT_EQ(static_cast<int>(got.error), static_cast<int>(want.error)) << '"' << text << '"';
  // NaN payloads and signs are the C library's; only the kind is compared.
  if (std::isnan(std::bit_cast<float>(want.bits))) {
    EXPECT_TRUE(std::isnan(std::bit_cast<float>(got.bits))) << '"' << text << '"';
  } else {
    // Comparing bits leaves no tolerance: a result rounded to the neighbouring float fails, and so
    // does a zero of the wrong sign.
    EXPECT_EQ(got.bits, want.bits) << '"' << text << '"' << " gives " << std::bit_cast<float>(got.bits);
  }
}

TEST(FloatFromChars, DecimalTextsAsTheNativeLibraryReadsThem) {
  // Several texts stop part way: "1e+" is read as "1" and "1e+3x" as "1e+3", while "+1" and " 1"
  // are refused at the first character. Others sit at a rounding edge. 16777217 lies halfway
  // between two floats and goes to the even 16777216, and 16777219 goes to 16777220. 8e-46 rounds
  // up to the smallest subnormal, but 7e-46 rounds to zero and is out of range. "0e999" is a plain
  // zero, since its digits are all 0.
  const std::vector<std::string> texts = {"0",
                                          "1",
                                          "12.5",
                                          ".5",
                                          "5.",
                                          ".",
                                          "",
                                          "-",
                                          "-1",
                                          "+1",
                                          "1e5",
                                          "1E5",
                                          "1e",
                                          "1e+",
                                          "1e-",
                                          "1e+3x",
                                          "2.5e-3",
                                          "1.5d3",
                                          "12abc",
                                          "1,2",
                                          " 1",
                                          "00012",
                                          "0.000",
                                          "3.4028235e38",
                                          "3.4028236e38",
                                          "3.5e38",
                                          "1e39",
                                          "1e-38",
                                          "1e-40",
                                          "1.4e-45",
                                          "7e-46",
                                          "8e-46",
                                          "1e-46",
                                          "0e999",
                                          "1e999999999999",
                                          "1e-999999999",
                                          "16777217",
                                          "16777219",
                                          "0.1",
                                          "0.30000001192092896",
                                          "1.00000005960464477539",
                                          "1.0000000596046448",
                                          "123456789012345678901234567890",
                                          ".000000000000000000000000000000000000000000001",
                                          "inf",
                                          "INF",
                                          "Infinity",
                                          "infinit",
                                          "-inf",
                                          "nan",
                                          "NaN",
                                          "nan(123)",
                                          "nan(",
                                          "nan()x",
                                          "e5",
                                          ".e5",
                                          "9999999999999999999999999999999999999999",
                                          "1.17549435e-38",
                                          "1.17549421e-38",
                                          "5e-324"};
  for (const std::string& text : texts) expect_same(text, std::chars_format::general);
}

TEST(FloatFromChars, HexadecimalTextsAsTheNativeLibraryReadsThem) {
  // No prefix is expected, so "0x1" is read as "0" and stops at the x. "1000001" is 2^24 + 1, a
  // tie that goes to the even 2^24. At the lower end "1p-149" is the smallest subnormal; "1p-150"
  // is half of it, rounds to zero and is out of range; "1.8p-150" is three quarters of it and
  // rounds up.
  const std::vector<std::string> texts = {"0",
                                          "1",
                                          "ff",
                                          "FF",
                                          "1p4",
                                          "1P-4",
                                          "1p",
                                          "1.8",
                                          ".8",
                                          "8.",
                                          ".",
                                          "",
                                          "0x1",
                                          "ffffff",
                                          "1ffffff",
                                          "1000001",
                                          "1000003",
                                          "ffffffffffffffffffffffffffffffff",
                                          "100000000000000000000000000000000",
                                          "ffffff8000000000000000000000000",
                                          "ffffff7fffffffffffffffffffffffff",
                                          "1p-149",
                                          "1p-150",
                                          "1.8p-150",
                                          "g",
                                          "-1",
                                          "inf",
                                          "nan"};
  for (const std::string& text : texts) expect_same(text, std::chars_format::hex);
}

TEST(FloatFromChars, RandomTextsAsTheNativeLibraryReadsThem) {
  // The fixed seed repeats the same texts in each run, so a failure can be reproduced.
  std::mt19937 random(20261230);
  // Digits, points, signs and the exponent letters of both forms, so that many texts are almost
  // numbers. Without "i" and "n" the names of infinity and NaN cannot arise here; the lists above
  // cover them.
  const std::string alphabet = "0123456789.eE+-abcdfpx";
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // From 0 to 13 characters, the empty text included.
    const int length = static_cast<int>(random() % 14);
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    // The same text often means different numbers in the two forms: "1e5" is 100000 in decimal and
    // 485 in hexadecimal.
    expect_same(text, std::chars_format::general);
    // GCC's library reads a hexadecimal exponent "p+-N" (two signs) as -N;
    // nothing of this program passes an exponent to the hexadecimal form.
    if (text.find("p+-") == std::string::npos && text.find("p-+") == std::string::npos) {
      expect_same(text, std::chars_format::hex);
    }
  }
  // Numbers near every binary exponent, written with 9 to 12 digits.
  for (int round = 0; round < 20000; ++round) {
    // A fraction from 1 up to just below 2, scaled by a power of two from -150 to 125. The low end
    // reaches through the subnormals down to zero, and the high end stays below the largest float,
    // so none of these overflow.
    const float value =
        std::ldexp(1.0f + static_cast<float>(random() % 1000000) / 1e6f, static_cast<int>(random() % 276) - 150);
    char text[64];
    // The precision of 8 to 11 counts the digits after the point. Nine significant digits already
    // tell any two floats apart, so the text leads back to the value it was written from.
    std::snprintf(text, sizeof text, "%.*e", 8 + static_cast<int>(random() % 4), static_cast<double>(value));
    expect_same(text, std::chars_format::general);
  }
}

}  // namespace
