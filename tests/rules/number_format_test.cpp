#include "rules/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/program_masks.h"
#include "support/references.h"

namespace korvex {
namespace {

using testing::reference_free;
using testing::reference_masked;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct FreeCase {
  float value;
  const char* shown;
};

TEST(FormatFree, RendersTheFiguresOfARealRun) {
  // 20 turns over a 0.0215 m coil height, worked in single precision.
  volatile float turns = 20.0f;
  volatile float height = 0.0215f;
  EXPECT_EQ(format_free(turns / height), " 930.2325 ");

  const FreeCase cases[] = {
      {1217.054f, " 1217.054 "}, {333.3407f, " 333.3407 "},
      {235.6719f, " 235.6719 "}, {50883.98f, " 50883.98 "},
      {50.94894f, " 50.94894 "}, {142.657f, " 142.657 "},
      {24.3071f, " 24.3071 "},   {356.6875f, " 356.6875 "},
      {9.389954f, " 9.389954 "}, {4.0f, " 4 "},
      {14140.0f, " 14140 "},     {-2.5f, "-2.5 "},
  };
  for (const auto& c : cases) EXPECT_EQ(format_free(c.value), c.shown) << c.value;
}

TEST(FormatFree, ChoosesPlainOrExponentFormByTheDigitsAroundThePoint) {
  const FreeCase cases[] = {
      {0.0f, " 0 "},
      {0.5f, " .5 "},
      {0.1f, " .1 "},
      {1.0f / 3.0f, " .3333333 "},
      {0.001234f, " .001234 "},
      {-0.001234f, "-.001234 "},
      {1e-7f, " .0000001 "},         // seven places after the point: still plain
      {1.5e-7f, " 1.5E-07 "},        // eight places
      {0.00001234f, " 1.234E-05 "},  // eight places
      {1e-8f, " 1E-08 "},
      {1000000.0f, " 1000000 "},  // seven digits before the point
      {9999999.0f, " 9999999 "},
      {10000000.0f, " 1E+07 "},  // eight
      {-10000000.0f, "-1E+07 "},
      {12345678.0f, " 1.234568E+07 "},
      {16777216.0f, " 1.677722E+07 "},
      {99999995.0f, " 9.999999E+07 "},  // the single nearest is 99999992
      {123.456f, " 123.456 "},
      {1234567.125f, " 1234567 "},
      {999999.9375f, " 999999.9 "},
      {999999.96875f, " 1000000 "},  // rounding carries into a new digit
      {9999999.5f, " 1E+07 "},       // the single is 10000000
  };
  for (const auto& c : cases) EXPECT_EQ(format_free(c.value), c.shown) << c.value;
}

TEST(FormatFree, RoundsTiesAwayFromZero) {
  // Exact ties in the eighth significant digit. Rounding to even would keep
  // 1234566, 123456.2, 1048576, 8388606 and 4194302.
  const FreeCase cases[] = {
      {1234567.5f, " 1234568 "},  {1234566.5f, " 1234567 "},  {-1234566.5f, "-1234567 "}, {8388607.5f, " 8388608 "},
      {-8388606.5f, "-8388607 "}, {123456.75f, " 123456.8 "}, {123456.25f, " 123456.3 "}, {1048576.5f, " 1048577 "},
      {4194302.5f, " 4194303 "},  {1999999.5f, " 2000000 "},
  };
  for (const auto& c : cases) EXPECT_EQ(format_free(c.value), c.shown) << c.value;
}

TEST(FormatFree, CoversTheWholeSingleRange) {
  const FreeCase cases[] = {
      {1e38f, " 1E+38 "},
      {-1e38f, "-1E+38 "},
      {std::numeric_limits<float>::max(), " 3.402823E+38 "},
      {std::numeric_limits<float>::min(), " 1.175494E-38 "},
      {1e-37f, " 1E-37 "},
      {1e-38f, " 9.999999E-39 "},  // a denormal: the nearest single is 9.99999935E-39
      {std::ldexp(1.0f, -149), " 1.401298E-45 "},
      {-std::ldexp(1.0f, -149), "-1.401298E-45 "},
      {std::ldexp(3.0f, -149), " 4.203895E-45 "},
      {std::ldexp(1.0f, 100), " 1.267651E+30 "},
      {1e28f, " 9.999999E+27 "},  // the nearest single is 9.9999994E+27
  };
  for (const auto& c : cases) EXPECT_EQ(format_free(c.value), c.shown) << c.value;

  // Every other power of ten of the normal range shows as itself.
  for (int k = -37; k <= 38; ++k) {
    if (k == 28) continue;
    const std::string text = "1e" + std::to_string(k);
    const float value = std::strtof(text.c_str(), nullptr);
    std::string expected;
    if (k >= 0 && k <= 6) {
      expected = " 1" + std::string(static_cast<std::size_t>(k), '0') + " ";
    } else if (k < 0 && k >= -7) {
      expected = " ." + std::string(static_cast<std::size_t>(-k - 1), '0') + "1 ";
    } else {
      char buffer[16];
      std::snprintf(buffer, sizeof buffer, " 1E%c%02d ", k < 0 ? '-' : '+', k < 0 ? -k : k);
      expected = buffer;
    }
    EXPECT_EQ(format_free(value), expected) << text;
  }
}

TEST(FormatFree, NeverShowsInfinityNaNOrNegativeZero) {
  EXPECT_EQ(format_free(-0.0f), " 0 ");
  EXPECT_EQ(format_free(kInfinity), " 3.402823E+38 ");
  EXPECT_EQ(format_free(-kInfinity), "-3.402823E+38 ");
  EXPECT_EQ(format_free(std::numeric_limits<float>::quiet_NaN()), " 0 ");
  EXPECT_EQ(format_free(-std::numeric_limits<float>::quiet_NaN()), " 0 ");
}

TEST(FormatFree, AgreesWithAnIndependentReference) {
  std::vector<float> values;
  std::mt19937 random(20240611u);
  for (int i = 0; i < 200000; ++i) {
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) values.push_back(value);
  }
  // Powers of ten and their neighbours, where the decade changes.
  for (int k = -45; k <= 38; ++k) {
    const float power = std::strtof(("1e" + std::to_string(k)).c_str(), nullptr);
    values.push_back(power);
    values.push_back(std::nextafter(power, 0.0f));
    values.push_back(std::nextafter(power, kInfinity));
  }
  // Exact ties in the eighth digit at several scales, and values just beside them.
  for (float base : {1000000.0f, 4000000.0f, 8388000.0f}) {
    for (int k = 0; k < 200; ++k) {
      const float tie = base + static_cast<float>(k) + 0.5f;
      values.push_back(tie);
      values.push_back(std::nextafter(tie, 0.0f));
      values.push_back(std::nextafter(tie, kInfinity));
    }
  }
  for (int k = 0; k < 400; ++k) values.push_back(100000.0f + static_cast<float>(k) * 37.0f + 0.25f);
  for (int k = 0; k < 400; ++k) values.push_back(std::ldexp(static_cast<float>(k + 1), -149));

  int failures = 0;
  for (const float value : values) {
    const std::string expected = reference_free(value);
    if (format_free(value) != expected && ++failures <= 10) {
      ADD_FAILURE() << std::hexfloat << value << ": " << format_free(value) << " != " << expected;
    }
    if (format_free(-value) != reference_free(-value) && ++failures <= 10) {
      ADD_FAILURE() << std::hexfloat << -value << ": " << format_free(-value);
    }
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(values.size(), 190000u);
}

struct MaskCase {
  const char* mask;
  std::vector<float> values;
  const char* shown;
};

void expect_masks(const std::vector<MaskCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(format_masked(c.mask, c.values), c.shown) << c.mask << " with " << c.values.front();
  }
}

TEST(FormatMasked, FillsTheProgramsSentences) {
  expect_masks({
      {"This series gap system should be built with ##.0 gaps",
       {2.7777f},
       "This series gap system should be built with  3.0 gaps"},
      {"This series gap system should be built with ##.0 gaps",
       {27.78f},
       "This series gap system should be built with 28.0 gaps"},
      {"##.0 gaps", {8.33f}, " 8.0 gaps"},
      {"##.0 gaps", {5.5f}, " 6.0 gaps"},
      {"The maximum primary capacitance you can use is #.#### u.f.d.",
       {0.00563068f},
       "The maximum primary capacitance you can use is 0.0056 u.f.d."},
      {"The resonate frequency of this L-C combination is ####.# khz.",
       {15.923568f},
       "The resonate frequency of this L-C combination is   15.9 khz."},
      {"The resonate frequency of this L-C combination is ####.# khz.",
       {318.47134f},
       "The resonate frequency of this L-C combination is  318.5 khz."},
      {"The resonate frequency of this L-C combination is ####.# khz.",
       {15923.57f},
       "The resonate frequency of this L-C combination is %15923.6 khz."},
      {"you will need ###.# uh. to resonate at ### Khz.",
       {63.33f, 200.0f},
       "you will need  63.3 uh. to resonate at 200 Khz."},
      {"you will need ###.# uh. to resonate at ### Khz.",
       {63.33f, 999.5f},
       "you will need  63.3 uh. to resonate at %1000 Khz."},
      {"The inductance at turn ## is approximately ###.# uh.",
       {13.0f, 64.5f},
       "The inductance at turn 13 is approximately  64.5 uh."},
  });
}

TEST(FormatMasked, RoundsAtTheFieldsLastPosition) {
  expect_masks({
      {"##.", {3.5f}, " 4."},
      {"##.", {9.5f}, "10."},
      {"##.", {0.4f}, " 0."},
      {"##.", {-0.4f}, "-0."},  // rounds to zero and keeps its sign
      {"#.####", {0.02f}, "0.0200"},
      {"#.###", {0.00049f}, "0.000"},
      {"#.###", {0.0005f}, "0.001"},  // the single is a little above 0.0005
      {"#.###", {-0.00049f}, "-.000"},
      {"#.###", {0.00867f}, "0.009"},
      {"#.###", {0.01104f}, "0.011"},
      {"#.###", {0.0104f}, "0.010"},
      {"#.###", {2.0005f}, "2.000"},  // the single is 2.00049996...
      {"###.#", {45.66f}, " 45.7"},
      {"###", {85.5f}, " 86"},
      {"##", {7.0f}, " 7"},
      {"#.#", {-0.0f}, "0.0"},
      {"####.##", {1234.5678f}, "1234.57"},
  });
}

TEST(FormatMasked, RoundsExactTiesAwayFromZero) {
  expect_masks({
      {"#", {0.5f}, "1"},
      {"#", {2.5f}, "3"},
      {"##", {-2.5f}, "-3"},
      {"#.##", {0.125f}, "0.13"},
      {"#.##", {0.375f}, "0.38"},
      {"#.##", {-0.125f}, "-.13"},
      {"##.#", {-0.25f}, "-0.3"},
  });
}

TEST(FormatMasked, PlacesSignAndLeadingZero) {
  expect_masks({
      {"#.####", {0.0123f}, "0.0123"},
      {"#.####", {-0.0123f}, "-.0123"},  // the sign takes the only position
      {"##.##", {-0.0123f}, "-0.01"},
      {"###", {-5.0f}, " -5"},
      {"##", {-5.0f}, "-5"},
      {"###", {0.0f}, "  0"},
  });
}

TEST(FormatMasked, ANegativeValueKeepsItsSignWhateverItRoundsTo) {
  expect_masks({
      // Rounded to zero: still negative, and the "-" takes a position.
      {"#.###", {-0.0004f}, "-.000"},
      {"###.#", {-0.02f}, " -0.0"},
      {"####.#", {-0.04999f}, "  -0.0"},
      {"#.####", {-0.00001f}, "-.0000"},
      {"##", {-0.3f}, "-0"},
      {"#", {-0.3f}, "-"},  // the sign takes the only position, the zero is dropped
      {"PRESENTLY AT #.### UFD.", {-0.0001f}, "PRESENTLY AT -.000 UFD."},
      {"The inductance at turn ## is approximately ###.# uh.",
       {3.0f, -0.04f},
       "The inductance at turn  3 is approximately  -0.0 uh."},
      // Rounded to a nonzero value.
      {"#.###", {-0.0005f}, "-.001"},  // the single is a little beyond -0.0005
      {"###.#", {-0.05f}, " -0.1"},
      {"#.###", {-0.9994f}, "-.999"},
      {"##.", {-9.4f}, "-9."},
      // Rounded to more than the field holds with its sign.
      {"#.###", {-0.9996f}, "%-1.000"},
      {"##.", {-9.5f}, "%-10."},
      {"###.#", {-99.96f}, "%-100.0"},
      {"#", {-5.0f}, "%-5"},
      {"#.###", {-1234.5f}, "%-1234.500"},   // four positions beyond the field
      {"#.###", {-12345.6f}, "%-.123E+05"},  // five: exponent form
      {"##", {-9999.6f}, "%-10000"},
      {"##", {-99999.6f}, "%-1E+05"},
  });
}

TEST(FormatMasked, MarksAValueTooWideForItsField) {
  expect_masks({
      {"#.####", {12.3456f}, "%12.3456"},
      {"#.###", {-1.5f}, "%-1.500"},
      {"#.###", {10.0f}, "%10.000"},
      {"##", {-10.0f}, "%-10"},
      {"#", {12345.0f}, "%12345"},  // four positions beyond the field
      {"#.###", {12345.0f}, "%12345.000"},
      {"##", {123456.0f}, "%123456"},
      // More than four beyond: exponent form in the field's own shape.
      {"####.#", {123456789.0f}, "% 123.5E+06"},
      {"####.#", {-123456789.0f}, "%-123.5E+06"},
      {"#.###", {12345678.0f}, "% .123E+08"},
      {"#.###", {-12345678.0f}, "%-.123E+08"},
      {"#.###", {99999999.0f}, "% .100E+09"},  // rounding carries into the exponent
      {"####.#", {999950000.0f}, "% 100.0E+07"},
      {"###", {12345678.0f}, "% 12E+06"},
      {"##.", {1234567.0f}, "% 1.E+06"},
      {"#.", {123456.0f}, "% .1E+06"},
      {"#", {123456.0f}, "% 1E+05"},  // a lone position still shows a digit
  });
}

TEST(FormatMasked, ShowsTheExactValueInAFieldWideEnoughForIt) {
  // With as many places as the single's binary fraction has, nothing is
  // rounded and the field must match printf's exact fixed-point rendering.
  struct Range {
    int lowest_exponent, highest_exponent, integer_positions, fraction_positions;
  };
  const Range ranges[] = {
      {-36, 19, 8, 60},      // 2^-36 .. 2^20: at most 59 places
      {-149, -127, 2, 150},  // denormals: up to 149 places
      {100, 127, 40, 1},     // up to the largest single: 39 digits
  };
  std::mt19937 random(5u);
  for (const Range& range : ranges) {
    const std::string mask = std::string(static_cast<std::size_t>(range.integer_positions), '#') + "." +
                             std::string(static_cast<std::size_t>(range.fraction_positions), '#');
    for (int i = 0; i < 500; ++i) {
      const int span = range.highest_exponent - range.lowest_exponent + 1;
      const int exponent = range.lowest_exponent + static_cast<int>(random() % static_cast<unsigned>(span));
      const float mantissa = 1.0f + static_cast<float>(random() % (1u << 23)) / static_cast<float>(1u << 23);
      const float value = (i % 2 == 0 ? 1.0f : -1.0f) * std::ldexp(mantissa, exponent);
      char expected[256];
      std::snprintf(expected, sizeof expected, "%*.*f", range.integer_positions + 1 + range.fraction_positions,
                    range.fraction_positions, static_cast<double>(value));
      ASSERT_EQ(format_masked(mask, {value}), expected) << std::hexfloat << value;
    }
  }
}

TEST(FormatMasked, ClampsInfinityAndNaN) {
  expect_masks({
      {"#.###", {kInfinity}, "% .340E+39"},
      {"#.###", {-kInfinity}, "%-.340E+39"},
      {"####.#", {std::numeric_limits<float>::quiet_NaN()}, "   0.0"},
  });
}

TEST(FormatMasked, KeepsPointsOutsideFieldsAsText) {
  expect_masks({
      {"u.f.d. ## x.", {5.0f}, "u.f.d.  5 x."},
      {".## Khz.", {5.0f}, ". 5 Khz."},
      {"##.0", {5.0f}, " 5.0"},
      {"#.#.#", {1.25f, 3.0f}, "1.3.3"},  // a second point after a field is text
  });
}

TEST(FormatMasked, StopsAtTheFirstFieldWithoutAValue) {
  EXPECT_EQ(format_masked("at turn ## is ###.# uh.", {13.0f}), "at turn 13 is ");
  EXPECT_EQ(format_masked("at turn ## is ###.# uh.", {}), "at turn ");
  EXPECT_EQ(format_masked("no fields here.", {}), "no fields here.");
  EXPECT_EQ(format_masked("## and ##", {1.0f, 2.0f, 3.0f}), " 1 and  2");  // extra values unused
  const std::vector<float> values = {63.33f, 200.0f};
  EXPECT_EQ(format_masked("###.# uh. at ### Khz.", std::span<const float>(values)), " 63.3 uh. at 200 Khz.");
}

TEST(FormatMasked, AgreesWithAnIndependentReference) {
  std::mt19937 random(977u);
  auto any_single = [&] { return std::bit_cast<float>(static_cast<std::uint32_t>(random())); };
  int compared = 0;
  // Every mask of the program over arbitrary bit patterns (infinities and NaN
  // among them) and over values near the size of its fields.
  for (const std::string_view mask : testing::kProgramMasks) {
    for (int i = 0; i < 4000; ++i) {
      const float near =
          std::ldexp(static_cast<float>(random() % 2000000) - 1000000.0f, static_cast<int>(random() % 40) - 30);
      const std::vector<float> values = {i % 2 ? any_single() : near, i % 3 ? any_single() : near};
      ASSERT_EQ(format_masked(mask, values), reference_masked(mask, values))
          << mask << " with " << std::hexfloat << values[0] << ", " << values[1];
      ++compared;
    }
  }
  // Masks of any shape: runs of "#", points, literal text, fields back to back.
  const std::string alphabet = "##########...  x0";
  for (int i = 0; i < 20000; ++i) {
    std::string mask(random() % 24, ' ');
    for (char& ch : mask) ch = alphabet[random() % alphabet.size()];
    std::vector<float> values(random() % 4);
    for (float& value : values) value = any_single();
    ASSERT_EQ(format_masked(mask, values), reference_masked(mask, values)) << '"' << mask << '"';
    ++compared;
  }
  EXPECT_EQ(compared, static_cast<int>(std::size(testing::kProgramMasks)) * 4000 + 20000);
}

TEST(FormatMasked, TheListOfProgramMasksIsComplete) {
  // Every string literal of src/ with a numeric field ("#" not followed by a
  // digit, as in "program #1") is one of the listed masks.
  const std::set<std::string_view> listed(std::begin(testing::kProgramMasks), std::end(testing::kProgramMasks));
  const std::regex literal(R"re("([^"\\]*)")re");
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KORVEX_SOURCE_DIR "/src")) {
    // The drawings' SVG text uses "#" for references ("url(#hatch)"), not for fields.
    if (entry.path().string().find("drawing") != std::string::npos) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::size_t start = line.find_first_not_of(' ');
      if (start == std::string::npos || line.compare(start, 2, "//") == 0 || line.compare(start, 1, "#") == 0) continue;
      for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
        const std::string text = (*it)[1].str();
        for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
          if (at + 1 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9') continue;
          found.insert(text);
          break;
        }
      }
    }
  }
  for (const std::string& mask : found) EXPECT_TRUE(listed.count(mask)) << "not listed: " << mask;
  EXPECT_EQ(found.size(), listed.size());
}

}  // namespace
}  // namespace korvex
