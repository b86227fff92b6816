#include "command/data_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "rules/arithmetic.h"

namespace korvex {
namespace {

std::string to_chars_text(float value) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string shortest_text(float value) {
  std::string out;
  append_shortest(out, value);
  return out;
}

TEST(DataFormat, ShortestRoundTripNumbers) {
  EXPECT_EQ(shortest_text(333.34067f), "333.34067");
  EXPECT_EQ(shortest_text(24.f), "24");
  EXPECT_EQ(shortest_text(0.0215f), "0.0215");
  EXPECT_EQ(shortest_text(-2.5f), "-2.5");
  // The shortest form, plain or with an exponent, whichever is shorter, for
  // any single; each reads back as exactly the value written.
  std::mt19937 random(7);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (!std::isfinite(value)) continue;
    const std::string got = shortest_text(value);
    ASSERT_EQ(got, to_chars_text(value));
    float back = 0;
    std::from_chars(got.data(), got.data() + got.size(), back);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(value)) << got;
  }
}

// The number writer of the rows against std::to_chars where their texts are
// most likely to part: the forms' edges and the widths of the digits.
TEST(DataFormat, ShortestWriterIsToCharsByteForByte) {
  std::vector<float> values = {0.f,
                               -0.f,
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN(),
                               -std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::denorm_min(),
                               1073741824.f,    // plain: the exact whole number
                               1.2814377e+15f,  // with an exponent, though a whole number
                               123456792.f,
                               12345677824.f,
                               0.001f,   // plain on a tie of lengths
                               0.0001f,  // "1e-04"
                               1e-05f,
                               99999995e5f};
  // Every power of ten a single reaches, its neighbours, and those times
  // 1.5, 1.23456789 and 9.99: the places where the length of either form
  // changes.
  for (int power = -45; power <= 38; ++power) {
    for (const double factor : {1.0, 1.5, 1.23456789, 9.99}) {
      const double exact = factor * std::pow(10.0, power);
      if (exact > std::numeric_limits<float>::max()) continue;
      const auto value = static_cast<float>(exact);
      values.insert(values.end(),
                    {value, std::nextafter(value, 0.f), std::nextafter(value, std::numeric_limits<float>::infinity())});
    }
  }
  // Whole numbers of one to ten digits and every exponent field, with the
  // mantissas at both ends.
  for (std::uint32_t whole = 1; whole < 4'000'000'000u; whole = whole * 3 + 1) values.push_back(float(whole));
  for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
    for (const std::uint32_t mantissa : {0u, 1u, 0x7f'ffffu, 0x40'0000u}) {
      values.push_back(std::bit_cast<float>(exponent << 23 | mantissa));
    }
  }
  // A million random ones: any bit pattern, and normal values of the
  // magnitudes designs have.
  std::mt19937 random(18);
  std::uniform_real_distribution<float> design_like(-20000.f, 20000.f);
  for (int i = 0; i < 500'000; ++i) {
    values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    values.push_back(design_like(random));
  }
  for (const float value : values) {
    for (const float signed_value : {value, -value}) {
      char text[kShortestRoom];
      const std::string got(text, write_shortest(text, signed_value));
      ASSERT_EQ(got, to_chars_text(signed_value)) << std::bit_cast<std::uint32_t>(signed_value);
    }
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

TEST(DataFormat, RowTextIsTheRowOfThePiecesAppended) {
  // The same pieces through a RowText and through the string appends; a
  // row far longer than the RowText's block goes out in parts, and whatever
  // the string held before stays ahead of it.
  for (const std::size_t fields : {std::size_t{3}, std::size_t{400}}) {
    std::string expected = "header\n";
    std::string got = expected;
    RowText row(got);
    for (std::size_t i = 0; i < fields; ++i) {
      const float value = i % 7 == 3 ? kNotComputed : static_cast<float>(i) * 1.37e-3f;
      append_csv_number(expected, value);
      row.csv_number(value);
      expected += ',';
      row.put(',');
    }
    const std::string long_word(3000, 'w');
    expected += long_word;
    row.put(long_word);
    append_csv_text(expected, "A, \"B\"");
    row.csv_text("A, \"B\"");
    expected += '\n';
    row.put('\n');
    row.finish();
    EXPECT_EQ(got, expected);
  }
}

TEST(DataFormat, TwoTextsAsOneCsvField) {
  struct Case {
    const char* text;
    const char* more;
    const char* field;
  };
  const Case cases[] = {
      {"NOT ENOUGH", "TRY AGAIN", "NOT ENOUGH TRY AGAIN"},
      {"TOO HIGH, (EXCEEDS 4.5-1)", "SUGGEST 2-1", "\"TOO HIGH, (EXCEEDS 4.5-1) SUGGEST 2-1\""},
      {"PLAIN", "WITH \"QUOTE\"", "\"PLAIN WITH \"\"QUOTE\"\"\""},
  };
  for (const Case& c : cases) {
    std::string out;
    RowText row(out);
    row.csv_text(c.text, c.more);
    row.finish();
    EXPECT_EQ(out, c.field);
    // As the one text would be quoted.
    std::string joined;
    append_csv_text(joined, std::string(c.text) + " " + c.more);
    EXPECT_EQ(out, joined);
  }
}

}  // namespace
}  // namespace korvex
