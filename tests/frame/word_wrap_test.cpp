#include "frame/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvex {
namespace {

using Rows = std::vector<std::string>;

constexpr const char* kNotice = "KORVEX needs a terminal of at least 80 x 24: please enlarge this window";

TEST(WordWrap, BreaksBetweenWords) {
  struct Case {
    int width;
    Rows rows;
  };
  const Case cases[] = {
      {80, {kNotice}},
      {71, {kNotice}},  // exactly its length
      {70, {"KORVEX needs a terminal of at least 80 x 24: please enlarge this", "window"}},
      {60, {"KORVEX needs a terminal of at least 80 x 24: please enlarge", "this window"}},
      {20, {"KORVEX needs a", "terminal of at least", "80 x 24: please", "enlarge this window"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(wrap_words(kNotice, c.width), c.rows);
  }
}

TEST(WordWrap, CutsOnlyWordsLongerThanARow) {
  EXPECT_EQ(wrap_words("ab abcdefgh c", 3), (Rows{"ab", "abc", "def", "gh", "c"}));
  EXPECT_EQ(wrap_words("abcdef", 3), (Rows{"abc", "def"}));
  EXPECT_EQ(wrap_words("KORVEX needs", 1).size(), 11u);
}

TEST(WordWrap, BlanksAndWidthsOfNothing) {
  EXPECT_EQ(wrap_words("  two   blanks  ", 80), (Rows{"two blanks"}));
  EXPECT_EQ(wrap_words("", 80), Rows{});
  EXPECT_EQ(wrap_words("   ", 80), Rows{});
  EXPECT_EQ(wrap_words(kNotice, 0), Rows{});
  EXPECT_EQ(wrap_words(kNotice, -5), Rows{});
}

}  // namespace
}  // namespace korvex
