/*
 * Pins down how a typed line becomes a single-precision number, a text answer or a yes. Tables of
 * fixed lines go first: expect_accepted compares each parsed value, and the refusal loops want an
 * empty optional. Two tests then feed seeded random lines to both parse_number and
 * reference_number and require the same outcome. The answer tests treat parse_answer and is_yes as
 * two stages, the first removing blanks and quotes and the second judging what is left.
 */
#include "rules/number_input.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/references.h"

namespace korvex {
namespace {

using testing::reference_number;

struct NumberCase {
  std::string line;
  float value;
};

// The ASSERT guards the dereference below it. It returns from this helper only, so a refused line
// skips the rest of its own table while the calling test carries on.
void expect_accepted(const std::vector<NumberCase>& cases) {
  for (const auto& c : cases) {
    const std::optional<float> parsed = parse_number(c.line);
    ASSERT_TRUE(parsed.has_value()) << '"' << c.line << '"';
    EXPECT_EQ(*parsed, c.value) << '"' << c.line << '"';
    // -0 == 0 holds for floats, so the comparison above can't tell them apart. The sign bit is
    // checked separately: "-0" and "-1e-50" must both come out as plain zero.
    EXPECT_FALSE(std::signbit(*parsed) && *parsed == 0.0f) << '"' << c.line << "\" gave -0";
  }
}

TEST(ParseNumber, AcceptsTheNumberForms) {
  // D works as an exponent letter just like E. A single trailing !, #, % or & is accepted and
  // leaves the value alone, so "1.5%" stays 1.5 and is neither rounded nor divided by 100.
  expect_accepted({
      {"5", 5.0f},         {"-5", -5.0f},         {"+5", 5.0f},   {"5.", 5.0f},    {".5", 0.5f},   {"-.5", -0.5f},
      {"0.0215", 0.0215f}, {"14140", 14140.0f},   {"1E5", 1e5f},  {"1e5", 1e5f},   {"1D5", 1e5f},  {"1d-3", 1e-3f},
      {"2.5E+07", 2.5e7f}, {"-2.5d+07", -2.5e7f}, {".5e1", 5.0f}, {"5.E-1", 0.5f}, {"007", 7.0f},  {"0", 0.0f},
      {"-0", 0.0f},        {"-0.0e5", 0.0f},      {"12!", 12.0f}, {"12#", 12.0f},  {"1.5%", 1.5f}, {"12&", 12.0f},
      {"1E3!", 1000.0f},   {"2D1#", 20.0f},
  });
}

TEST(ParseNumber, SkipsBlanksAndTabsAnywhere) {
  // Blanks count for nothing even inside a number: "1 d - 3" reads as 1d-3, which is 0.001. A line
  // with nothing but blanks is therefore the same as an empty one, and both are accepted as 0.
  expect_accepted({
      {"", 0.0f},
      {"   ", 0.0f},
      {"\t \t", 0.0f},
      {"1 000", 1000.0f},
      {"- 5", -5.0f},
      {" 2 . 5 ", 2.5f},
      {"\t63.33\t", 63.33f},
      {"1 E 5", 1e5f},
      {"1 d - 3", 1e-3f},
      {"12 !", 12.0f},
      {"& H 1F", 31.0f},
      {std::string(1000, ' ') + "4 2" + std::string(1000, '\t'), 42.0f},
  });
}

TEST(ParseNumber, RefusesEverythingElse) {
  // A mantissa needs at least one digit and so does an exponent once its letter is there, hence
  // "." and "1E" fail. Skipping blanks rescues nothing: "1 2 x" is still 12x. The explicit length
  // in std::string("1\0", 2) keeps the NUL in the line; a plain literal would stop before it and
  // test "1" instead.
  const std::string refused[] = {
      ".",     "+",
      "-",     "+.",
      "-.",    "e5",
      "E",     "1E",
      "1e+",   "1D-",
      "12abc", "1,2",
      "abc",   "1.2.3",
      "--1",   "+-1",
      "-+1",   "1-",
      "1 2 x", "5 5.5.",
      "12!!",  "!12",
      "1!2",   "12$",
      "inf",   "-inf",
      "nan",   "infinity",
      "0x1F",  "1e5e3",
      "1e5d3", "1d5e3",
      "1.5f",  std::string("1\0", 2),
      "\xff",  "\n",
      "1\r",
  };
  for (const auto& line : refused) EXPECT_FALSE(parse_number(line).has_value()) << '"' << line << '"';
}

TEST(ParseNumber, RoundsTheDecimalTextOnceToSingle) {
  // 1 + 2^-24 is the midpoint between 1 and the next single; a hair above it
  // must round up, though going through double first would land on the
  // midpoint and then round to even (down).
  expect_accepted({
      {"1.0000000596046447753906250001", std::nextafter(1.0f, 2.0f)},
      {"1.000000059604644775390625", 1.0f},  // the exact midpoint: to even
      {"0.1", 0.1f},
      {"3.4028235E38", std::numeric_limits<float>::max()},
      {"-3.4028235e38", -std::numeric_limits<float>::max()},
  });
}

TEST(ParseNumber, RefusesOverflowButTakesUnderflowAsZeroOrDenormal) {
  // The largest single is about 3.40282347E38 and the rounding boundary above it about
  // 3.40282357E38. So 3.4028236E38 overflows, while 3.4028235E38 in the previous test still rounds
  // down to the maximum.
  for (const char* line :
       {"1E39", "-1e40", "3.4028236E38", "1e99999999999999999999", "&H100000000000000000000000000000000"}) {
    EXPECT_FALSE(parse_number(line).has_value()) << line;
  }
  // These two values, 1e300 and about 1e100, would fit a double, so the limit that refuses them
  // has to be that of a single.
  EXPECT_FALSE(parse_number("1" + std::string(300, '0')).has_value());
  EXPECT_FALSE(parse_number(std::string(300, '9') + "D-200").has_value());
  // Range is judged on the whole value, not on its parts: a 1 with 300 zeros and e-300 is 1, and a
  // zero mantissa stays 0 under any exponent. The smallest denormal is about 1.4e-45, so 8e-46
  // lies above half of it and rounds up, while 1E-50 falls to zero.
  expect_accepted({
      {"1E-50", 0.0f},
      {"-1e-50", 0.0f},
      {"1e-99999999999999999999", 0.0f},
      {"1.4E-45", std::ldexp(1.0f, -149)},
      {"8e-46", std::ldexp(1.0f, -149)},  // rounds up to the smallest denormal
      {"-2.8e-45", -std::ldexp(1.0f, -148)},
      {"0." + std::string(300, '0') + "1", 0.0f},
      {"1" + std::string(300, '0') + "e-300", 1.0f},
      {"1" + std::string(300, '0') + "D-299", 10.0f},
      {std::string(300, '0') + "." + std::string(300, '0'), 0.0f},
      {"0e99999999999999999999", 0.0f},
  });
}

TEST(ParseNumber, TakesHexadecimalAndOctalIntegers) {
  // &H introduces hexadecimal, &O or a bare & octal. &H1000001 is 16777217, halfway between the
  // singles 16777216 and 16777218, and goes to the even one; &H1000003 is 16777219 and goes up to
  // 16777220 by the same rule. Leading zeros don't count towards the size.
  expect_accepted({
      {"&H1F", 31.0f},
      {"&h1f", 31.0f},
      {"&HfF", 255.0f},
      {"&O17", 15.0f},
      {"&o17", 15.0f},
      {"&17", 15.0f},
      {"&0", 0.0f},
      {"&H0000000000000000000000000000000000000001", 1.0f},
      {"&H1000001", 16777216.0f},  // a tie between singles: to even
      {"&H1000003", 16777220.0f},
      {"&HFFFFFF00000000000000000000000000", std::numeric_limits<float>::max()},
      {"&O1" + std::string(42, '0'), std::ldexp(1.0f, 126)},
      {"&" + std::string(50, '0') + "7", 7.0f},
  });
  // These forms take no sign, no fraction and no type character, and each digit must belong to its
  // base, so 8 fails in octal. The last two entries are well formed and fail on size alone.
  const std::vector<std::string> refused = {"&",
                                            "&H",
                                            "&O",
                                            "&HG",
                                            "&O8",
                                            "&18",
                                            "&H1.5",
                                            "-&H1F",
                                            "+&17",
                                            "&H1F!",
                                            "&O4" + std::string(42, '0'),  // 2^128
                                            "&1" + std::string(43, '0')};  // 2^129
  for (const auto& line : refused) {
    EXPECT_FALSE(parse_number(line).has_value()) << line;
  }
}

TEST(ParseNumber, AgreesWithAnIndependentReferenceOnGeneratedLines) {
  // A fixed seed makes each run generate the same lines, so a failure can be repeated.
  std::mt19937 random(7u);
  const std::string alphabet = "0123456789.+-eEdD!#%&HhOoF \t,x";
  auto pick = [&](const std::string& from) { return from[random() % from.size()]; };
  // The length runs from 0 to `most` inclusive. Empty runs matter: they produce lines with no
  // mantissa or no exponent digits, which must be refused.
  auto digits = [&](std::size_t most) {
    std::string text(random() % (most + 1), '0');
    for (char& ch : text) ch = pick("0123456789");
    return text;
  };
  int accepted = 0;
  int refused = 0;
  for (int i = 0; i < 30000; ++i) {
    std::string line;
    if (i % 2 == 0) {
      // Anything at all from the alphabet.
      const std::size_t length = random() % 12;
      for (std::size_t j = 0; j < length; ++j) line += pick(alphabet);
    } else {
      // Near the grammar: sign, mantissa, exponent, type character, blanks.
      if (random() % 3 == 0) line += pick("+- ");
      line += digits(5);
      if (random() % 2 == 0) line += '.';
      line += digits(5);
      if (random() % 2 == 0) {
        line += pick("EeDd");
        if (random() % 2 == 0) line += pick("+-");
        line += digits(3);
      }
      // The x in this set is no type character, so about one pick in five spoils an otherwise
      // plausible line.
      if (random() % 4 == 0) line += pick("!#%&x");
      for (std::size_t blanks = random() % 3; blanks > 0; --blanks) {
        // The position may equal the line's size, which appends; the + 1 also keeps the modulus
        // above zero when the line is still empty.
        line.insert(random() % (line.size() + 1), 1, pick(" \t"));
      }
    }
    const std::optional<float> expected = reference_number(line);
    const std::optional<float> parsed = parse_number(line);
    // Must stay an ASSERT ahead of the value check, because *expected may only be read once both
    // sides are known to hold a value.
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << '"' << line << '"';
    if (parsed) {
      ++accepted;
      EXPECT_TRUE(std::isfinite(*parsed)) << '"' << line << '"';
      // Comparing bit patterns is stricter than ==, which would let -0 pass for 0.
      ASSERT_EQ(std::bit_cast<std::uint32_t>(*parsed), std::bit_cast<std::uint32_t>(*expected))
          << '"' << line << "\" gave " << *parsed << " for " << *expected;
    } else {
      ++refused;
    }
  }
  // Both outcomes were well exercised.
  EXPECT_GT(accepted, 10000);
  EXPECT_GT(refused, 5000);
}

TEST(ParseNumber, StaysTotalOnArbitraryBytes) {
  std::mt19937 random(11u);
  for (int i = 0; i < 20000; ++i) {
    std::string line(random() % 300, '\0');
    // Covers all 256 byte values, NUL and those above 127 included.
    for (char& ch : line) ch = static_cast<char>(random() % 256);
    const std::optional<float> parsed = parse_number(line);
    const std::optional<float> expected = reference_number(line);
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << i;
    // Random bytes rarely form a number, but a length of 0 comes up about once in 300 lines, and
    // an empty line reads as 0, so this branch does run.
    if (parsed) {
      EXPECT_EQ(*parsed, *expected) << i;
    }
  }
}

// An empty optional means the line is refused, which differs from an accepted empty answer, "".
struct AnswerCase {
  std::string line;
  std::optional<std::string> answer;
};

TEST(ParseAnswer, TakesTheTextTrimmedOrQuoted) {
  const AnswerCase cases[] = {
      {"", ""},
      {"   \t", ""},
      {"y", "y"},
      {"  y  ", "y"},
      {"\tNo thanks\t ", "No thanks"},
      {"\"y\"", "y"},
      {"  \"a, b\"  ", "a, b"},
      {"\" y \"", " y "},  // blanks inside quotes are kept
      {"\"\"", ""},
      {"\"unclosed, rest  ", "unclosed, rest"},  // an unclosed quote takes the rest of the line
      {"a\"b", "a\"b"},                          // a quote inside an answer is text
      {"a,b", std::nullopt},                     // a comma would start a second item
      {"y,", std::nullopt},
      {",", std::nullopt},
      {"\"y\" n", std::nullopt},  // text after the closing quote
      {"\"y\",", std::nullopt},
      {"\"y\"\"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_answer(c.line), c.answer) << '"' << c.line << '"';
}

TEST(IsYes, OnlyASingleY) {
  EXPECT_TRUE(is_yes("Y"));
  EXPECT_TRUE(is_yes("y"));
  // Blanks and quotes are gone by the time is_yes sees the answer. Given " y" or a quoted y
  // directly, it says no, as the loop below shows.
  EXPECT_TRUE(is_yes(*parse_answer("  y \t")));
  EXPECT_TRUE(is_yes(*parse_answer("\"Y\"")));
  for (const char* answer : {"", "yes", "YES", "Yes", "n", "N", " y", "y ", "yy", "\"y\""}) {
    EXPECT_FALSE(is_yes(answer)) << '"' << answer << '"';
  }
}

}  // namespace
}  // namespace korvex
