#include "command/value_set.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace korvex {
namespace {

std::vector<float> values_of(const std::string& text) {
  const auto parsed = parse_value_set(text);
  EXPECT_TRUE(std::holds_alternative<ValueSet>(parsed)) << text;
  if (!std::holds_alternative<ValueSet>(parsed)) return {};
  const ValueSet& set = std::get<ValueSet>(parsed);
  std::vector<float> values;
  for (std::uint64_t k = 0; k < set.size(); ++k) values.push_back(set.at(k));
  return values;
}

TEST(ValueSet, NumbersListsAndRanges) {
  struct Case {
    const char* text;
    std::vector<float> values;
    bool sweep;
  };
  const Case cases[] = {
      {"20", {20.f}, false},
      {" 1 000 ", {1000.f}, false},  // the number rules skip blanks anywhere
      {"1D3", {1000.f}, false},
      {"", {0.f}, false},  // an empty entry is 0, as at a question
      {"10,12,14", {10.f, 12.f, 14.f}, true},
      {"5", {5.f}, false},
      {"3,3", {3.f, 3.f}, true},
      {"10:14:2", {10.f, 12.f, 14.f}, true},
      {"10:15:2", {10.f, 12.f, 14.f}, true},
      {"1:1:1", {1.f}, true},
      {"-1:1:1", {-1.f, 0.f, 1.f}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(values_of(c.text), c.values) << c.text;
    const auto parsed = parse_value_set(c.text);
    if (std::holds_alternative<ValueSet>(parsed)) {
      EXPECT_EQ(std::get<ValueSet>(parsed).is_sweep(), c.sweep) << c.text;
    }
  }
  // Each value is FROM + k x STEP with the bounds as written (decimal, not
  // first rounded to single), then rounded once: the values come from k, not
  // from adding steps up, and the last one may pass TO by less than STEP / 1000.
  const std::vector<float> eleven = values_of("0:1:0.1");
  ASSERT_EQ(eleven.size(), 11u);
  for (int k = 0; k < 11; ++k) EXPECT_EQ(eleven[k], static_cast<float>(k * 0.1)) << k;
  const std::vector<float> tenths = values_of("0:100:0.1");
  ASSERT_EQ(tenths.size(), 1001u);
  EXPECT_EQ(tenths[733], static_cast<float>(0.1 * 733));
  EXPECT_EQ(tenths.back(), 100.f);
  // With the single 0.001 the 30000th step would pass 40 by more than a
  // thousandth of a step, and the range would lose its last value.
  const std::vector<float> long_range = values_of("10:40:0.001");
  ASSERT_EQ(long_range.size(), 30001u);
  EXPECT_EQ(long_range.back(), 40.f);
  EXPECT_EQ(values_of(" 1 0 : 2D1 : 5 ").size(), 3u);  // the number rules: blanks, D exponent
}

// The count comes from the bounds in closed form, however fine the step is
// beside them: a step that FROM + STEP rounds away still leaves the one value.
TEST(ValueSet, CountsInClosedForm) {
  struct Case {
    const char* text;
    std::uint64_t size;
  };
  const Case cases[] = {
      {"20:20:1e-45", 1},
      {"1e38:1e38:1", 1},
      {"20:20:1e-20", 1},
      {"10:40:0.001", 30001},
      {"0:1e20:1e-30", 1'000'000'000'000'001},  // held at 10^15 + 1, which no sweep takes
      {"-3e38:3e38:1e-45", 1'000'000'000'000'001},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::get<ValueSet>(parse_value_set(c.text)).size(), c.size) << c.text;
  }
}

TEST(ValueSet, RepeatsWhereTheStepIsFinerThanSinglePrecision) {
  struct Case {
    const char* text;
    bool repeats;
    float value;  // the value two consecutive ones both round to
  };
  const Case cases[] = {
      {"20:20.00001:1e-12", true, 20.f},
      {"1:1e9:1", true, 16777216.f},  // 2^24 + 1 rounds to 2^24
      {"-1e9:-1:1", true, -1e9f},     // found from the negative end
      {"3e38:3.4e38:1e30", true, 3e38f},
      {"-5:5:1e-50", true, -5.f},
      // The step of single precision in [1, 2): every value exact and new.
      {"1:2:1.1920928955078125e-7", false, 0},
      // Finer than the spacing at 20 (1.9e-6), but 20.000001 rounds up.
      {"20:20.000001:0.000001", false, 0},
      {"0:100:0.1", false, 0},
      {"1e38:1e38:1", false, 0},  // one value
      {"-1e30:1e30:1e29", false, 0},
      {"1,1", false, 0},  // a list is taken as given
  };
  for (const Case& c : cases) {
    float value = -1;
    EXPECT_EQ(std::get<ValueSet>(parse_value_set(c.text)).repeats(value), c.repeats) << c.text;
    if (c.repeats) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(ValueSet, Refusals) {
  struct Case {
    const char* text;
    const char* wrong;
  };
  const Case cases[] = {
      {"abc", "is not a number"},
      {"12abc", "is not a number"},
      {"1,,2", "is not a list of numbers"},
      {"1,2,", "is not a list of numbers"},
      {",1", "is not a list of numbers"},
      {"1:2", "is not a range FROM:TO:STEP"},
      {"1:2:3:4", "is not a range FROM:TO:STEP"},
      {"1:x:1", "is not a range FROM:TO:STEP of numbers"},
      {"1:2:0", "has a STEP of 0 or below"},
      {"1:2:-1", "has a STEP of 0 or below"},
      {"3:2:1", "has FROM above TO"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_value_set(c.text);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
    EXPECT_EQ(std::get<std::string>(parsed), c.wrong) << c.text;
  }
}

TEST(ValueSet, LeastAndZero) {
  const auto set_of = [](const char* text) { return std::get<ValueSet>(parse_value_set(text)); };
  EXPECT_EQ(set_of("3,-2,5").least(), -2.f);
  EXPECT_EQ(set_of("-3:9:0.5").least(), -3.f);
  EXPECT_TRUE(set_of("5,0,6").holds_zero());
  EXPECT_FALSE(set_of("5,6").holds_zero());
  EXPECT_TRUE(set_of("-3:9:0.5").holds_zero());
  EXPECT_FALSE(set_of("-3:9:0.7").holds_zero());
  EXPECT_TRUE(set_of("0:1e9:1").holds_zero());
  EXPECT_FALSE(set_of("1:1e9:1").holds_zero());
  EXPECT_EQ(set_of("1:1e9:1").size(), 1000000000u);
  // Where the range crosses 0 far from its start, or not within its values.
  EXPECT_TRUE(set_of("-1e30:1e30:1e20").holds_zero());
  EXPECT_FALSE(set_of("-1e38:1:1e-30").holds_zero());
  EXPECT_FALSE(set_of("-1e38:-1e37:1e-30").holds_zero());
  EXPECT_TRUE(set_of("-1e-50:1:1").holds_zero());  // the first value is below the least single
}

}  // namespace
}  // namespace korvex
