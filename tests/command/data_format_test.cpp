#include "command/data_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "rules/arithmetic.h"

namespace korvex {
namespace {

TEST(DataFormat, ShortestRoundTripNumbers) {
  const auto text = [](float value) {
    std::string out;
    append_shortest(out, value);
    return out;
  };
  EXPECT_EQ(text(333.34067f), "333.34067");
  EXPECT_EQ(text(24.f), "24");
  EXPECT_EQ(text(0.0215f), "0.0215");
  EXPECT_EQ(text(-2.5f), "-2.5");
  // The shortest form, plain or with an exponent, whichever is shorter, for
  // any single; each reads back as exactly the value written.
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    char expected[32];
    const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
    const std::string got = text(value);
    ASSERT_EQ(got, std::string(expected, end));
    float back = 0;
    std::from_chars(got.data(), got.data() + got.size(), back);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << got;
  }
}

TEST(DataFormat, NotComputedIsNullOrEmpty) {
  std::string json;
  append_json_number(json, kNotComputed);
  EXPECT_EQ(json, "null");
  std::string csv;
  append_csv_number(csv, kNotComputed);
  EXPECT_EQ(csv, "");
}

TEST(DataFormat, TextsQuotedAsTheFormatsAsk) {
  struct Case {
    const char* text;
    const char* csv;
    const char* json;
  };
  const Case cases[] = {
      {"accepted", "accepted", "\"accepted\""},
      {"ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)", "\"ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)\"",
       "\"ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)\""},
      {"a \"b\"", "\"a \"\"b\"\"\"", "\"a \\\"b\\\"\""},
      {"one\ntwo", "\"one\ntwo\"", "\"one\\ntwo\""},
      {"back\\slash\t", "back\\slash\t", "\"back\\\\slash\\t\""},
      {"\x01", "\x01", "\"\\u0001\""},
      {"", "", "\"\""},
  };
  for (const Case& c : cases) {
    std::string csv;
    append_csv_text(csv, c.text);
    EXPECT_EQ(csv, c.csv) << c.text;
    std::string json;
    append_json_string(json, c.text);
    EXPECT_EQ(json, c.json) << c.text;
  }
}

}  // namespace
}  // namespace korvex
