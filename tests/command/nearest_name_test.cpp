#include "command/nearest_name.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace korvex {
namespace {

TEST(NearestName, EditDistance) {
  struct Case {
    std::string_view a, b;
    std::size_t edits;
  };
  const Case cases[] = {
      {"length", "length", 0},  {"lenght", "length", 1},  // two neighbours swapped
      {"lengt", "length", 1},   {"lengthh", "length", 1}, {"lemgth", "length", 1}, {"lnegth", "length", 1},
      {"lentgh", "length", 1},  {"legnht", "length", 2},  {"", "csv", 3},          {"csv", "", 3},
      {"ab", "ba", 1},          {"ca", "abc", 3},  // a swapped pair is not edited again
      {"kitten", "sitting", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(edit_distance(c.a, c.b), c.edits) << c.a << " / " << c.b;
}

TEST(NearestName, WithinTwoEditsTheNearestFirst) {
  constexpr std::array<std::string_view, 8> kKnown{"length", "diameter", "gauge", "json",
                                                   "csv",    "spacing",  "va",    "inputs"};
  struct Case {
    std::string_view given;
    std::string_view nearest;  ///< empty: none
  };
  const Case cases[] = {
      {"lenght", "length"}, {"lenth", "length"},    {"diamter", "diameter"}, {"guage", "gauge"}, {"jsno", "json"},
      {"cvs", "csv"},       {"spcaing", "spacing"}, {"input", "inputs"},     {"length", ""},  // known as given
      {"colour", ""},                                                                         // far from all
      {"xy", ""},        // two edits from "va", but only two letters
      {"lenghtxx", ""},  // three edits
  };
  for (const Case& c : cases) {
    const auto nearest = nearest_name(c.given, kKnown);
    EXPECT_EQ(nearest.value_or(""), c.nearest) << c.given;
  }
  // Of names equally near, the first in the command's order.
  constexpr std::array<std::string_view, 2> kTied{"rpm1", "rpm2"};
  EXPECT_EQ(nearest_name("rpm", kTied).value_or(""), "rpm1");
  constexpr std::array<std::string_view, 2> kTiedOther{"rpm2", "rpm1"};
  EXPECT_EQ(nearest_name("rpm", kTiedOther).value_or(""), "rpm2");
}

}  // namespace
}  // namespace korvex
