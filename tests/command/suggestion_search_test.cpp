// The search behind a refusal's suggestions, over designs of one input whose
// edges are known: the value found passes, one unit in its last digit back
// toward the refused value does not, and the text reads back by the number
// rules as the value reported.

#include "command/suggestion_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/number_input.h"

namespace korvex {
namespace {

// The result is dereferenced unchecked, so the text must be one that parse_number accepts.
float read(const std::string& text) { return *parse_number(text); }

// One search: `start` is the refused value, `side` the direction to look in, and `passes` stands
// in for the check of a design.
struct EdgeCase {
  const char* what;
  float start;
  SearchSide side;
  NumberDomain domain;
  // Most of the predicates widen to double before they compare, so the edge is not blurred by
  // rounding a product back to float.
  std::function<bool(float)> passes;
  // Seven significant digits at most, rounded to the passing side of the edge: for 12345678
  // searched from below, 12345670 still fails, so 12345680 is expected. With whole numbers, 33 *
  // 60 = 1980 passes and 34 * 60 = 2040 does not.
  const char* text;  // the value expected, as written
};

TEST(SuggestionSearch, FindsTheEdgeNearestTheRefusedValueExactToItsDigits) {
  const std::vector<EdgeCase> cases = {
      {"a decimal edge", 24.f, SearchSide::Below, {}, [](float x) { return x / 0.0215f <= 1000.f; }, "21.5"},
      {"an edge between decimals", 1.f, SearchSide::Below, {}, [](float x) { return double(x) * 3 <= 1; }, "0.3333333"},
      {"an edge above", 1.f, SearchSide::Above, {}, [](float x) { return double(x) >= 7.525; }, "7.525"},
      {"a small edge", 1.f, SearchSide::Below, {}, [](float x) { return double(x) <= 0.0075; }, "0.0075"},
      {"a large edge", 1.f, SearchSide::Above, {}, [](float x) { return double(x) >= 12345678; }, "12345680"},
      {"a very large edge",
       1.f,
       SearchSide::Above,
       {},
       [](float x) { return double(x) >= 1.2345678e12; },
       "1.234568E+12"},
      {"an edge far away, past the fine scan", 1e38f, SearchSide::Below, {}, [](float x) { return x <= 14.f; }, "14"},
      {"from 0 upward", 0.f, SearchSide::Above, {}, [](float x) { return x >= 4.f; }, "4"},
      {"a count of things",
       3600.f,
       SearchSide::Below,
       {.whole = true},
       [](float x) { return double(x) * 60 <= 2000; },
       "33"},
      {"a negative value toward 0",
       -1e20f,
       SearchSide::Above,
       {.may_be_negative = true},
       [](float x) { return std::fabs(double(x)) <= 3e18; },
       "-3E+18"},
      {"0 itself, where the option takes it",
       5.f,
       SearchSide::Below,
       {.zero_allowed = true},
       [](float x) { return x == 0.f; },
       "0"},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<FoundValue> found = nearest_passing_number(c.start, c.side, c.domain, c.passes);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->text, c.text);
    // The text is what a user would type back in, so it must give the very float that was tested,
    // not merely one close to it.
    EXPECT_EQ(read(found->text), found->value);
    EXPECT_TRUE(c.passes(found->value));
    EXPECT_FALSE(c.passes(found->beyond));
    // The beyond value lies between the found one and the refused start.
    EXPECT_LE(std::fabs(double(found->beyond) - c.start), std::fabs(double(found->value) - c.start));
    // Neighbouring seven-digit texts can read as the same float: just below 1E+10 the digits step
    // by 1000 but floats by 1024. `beyond` has to be a really different value.
    EXPECT_NE(found->beyond, found->value);
  }
}

TEST(SuggestionSearch, FindsNothingWhereNoValueOnThatSidePasses) {
  // Passing values exist, but only on the side that each of the next two searches must not look
  // at.
  const auto only_twenty = [](float x) { return x >= 20.f && x <= 21.f; };
  EXPECT_FALSE(nearest_passing_number(10.f, SearchSide::Below, {}, only_twenty).has_value());
  EXPECT_FALSE(nearest_passing_number(30.f, SearchSide::Above, {}, only_twenty).has_value());
  // A positive option is not searched below 0, nor a refused 0 tried.
  EXPECT_FALSE(nearest_passing_number(5.f, SearchSide::Below, {.zero_allowed = false}, [](float x) {
                 // Only values outside the domain pass here, so any result would mean the search
                 // had left it.
                 return x <= 0.f;
               }).has_value());
  // NaN compares false with everything, so no value lies on either side of it.
  EXPECT_FALSE(nearest_passing_number(NAN, SearchSide::Above, {}, only_twenty).has_value());
}

TEST(SuggestionSearch, TableValuesAreTriedOutwardFromTheRefusedOne) {
  const std::vector<float> gauges = {10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30};
  // Gauges up to 22 fit; 23 is no gauge of the table.
  const auto fits = [](float gauge) { return gauge <= 22.f; };
  const auto below = nearest_passing_value(26.f, SearchSide::Below, gauges, fits);
  ASSERT_TRUE(below.has_value());
  EXPECT_EQ(below->text, "22");
  // 24 is the last table entry that failed before 22 passed.
  EXPECT_EQ(below->beyond, 24.f);
  const auto from_odd = nearest_passing_value(23.f, SearchSide::Below, gauges, fits);
  ASSERT_TRUE(from_odd.has_value());
  // No entry lies between 23 and the passing 22, so the refused value itself is the nearest
  // failing one.
  EXPECT_EQ(from_odd->beyond, 23.f);
  // Above 23 the table still holds 24 to 30, and all of them fail.
  EXPECT_FALSE(nearest_passing_value(23.f, SearchSide::Above, gauges, fits).has_value());
}

TEST(SevenDigits, WritesTheFormsTheNumberRulesRead) {
  struct Case {
    double value;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{21.5, "21.5"},
                                         {0.0075, "0.0075"},
                                         {1000, "1000"},
                                         {0.02872496, "0.02872496"},
                                         {123456789, "123456800"},
                                         {12345678912.0, "1.234568E+10"},
                                         {0.0000001234, "1.234E-07"},
                                         {3.402823e38, "3.402823E+38"}}) {
    SCOPED_TRACE(c.text);
    const SevenDigits digits = SevenDigits::nearest(c.value);
    EXPECT_EQ(digits.text(), c.text);
    // The last case is close to the largest float: one more unit, 3.402824E+38, would be out of
    // range.
    EXPECT_TRUE(parse_number(digits.text()).has_value());
  }
}

TEST(SevenDigits, AUnitStepCarriesAcrossADecade) {
  const SevenDigits top = SevenDigits::nearest(9.999999);
  // The unit follows the decade: 9.999999 plus 0.000001 is 10, and from there the seventh digit is
  // worth 0.00001.
  EXPECT_EQ(top.step(1).text(), "10");
  EXPECT_EQ(top.step(1).step(1).text(), "10.00001");
  const SevenDigits one = SevenDigits::nearest(1);
  // Going down from 1 the unit is that of the decade below, 0.0000001, which is why the step back
  // up lands on 1 exactly.
  EXPECT_EQ(one.step(-1).text(), "0.9999999");
  EXPECT_EQ(one.step(-1).step(1).text(), "1");
}

}  // namespace
}  // namespace korvex
