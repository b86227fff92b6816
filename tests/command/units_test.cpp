#include "command/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "command/value_set.h"

namespace korvex {
namespace {

// The one value an option's text gives, or NaN when it is refused.
float value_in(const std::string& text, std::string_view declared_unit) {
  const auto parsed = parse_value_set(text, declared_unit);
  if (!std::holds_alternative<ValueSet>(parsed)) return std::nanf("");
  const ValueSet& set = std::get<ValueSet>(parsed);
  return set.size() == 1 ? set.at(0) : std::nanf("");
}

// Every suffix of every kind, in the units the options are declared in. The
// expected values are the exact decimal results written as single literals:
// the value is converted at its written decimal value and rounded once, so
// that 0.1nF is the single nearest 0.0001 (rounding 0.1 to single first and
// then dividing by 1000 lands one step above it, as 0.03ft would land one
// step below 0.36).
TEST(Units, EverySuffixConvertsToTheDeclaredUnit) {
  struct Case {
    const char* text;
    const char* declared;
    float value;
  };
  const Case cases[] = {
      // Lengths, declared in inches.
      {"6in", "IN", 6.f},
      {"6\"", "IN", 6.f},
      {"2ft", "IN", 24.f},
      {"0.03ft", "IN", 0.36f},
      {"152.4mm", "IN", 6.f},
      {"500mm", "IN", 19.685039370078740157f},
      {"0.09mm", "IN", 0.0035433070866141732283f},
      {"15.24cm", "IN", 6.f},
      {"0.11cm", "IN", 0.043307086614173228346f},
      {"0.6m", "IN", 23.622047244094488189f},
      {"0.09m", "IN", 3.5433070866141732283f},
      // Capacitances, declared in microfarads.
      {"0.01uF", "UF", 0.01f},
      {"0.01\u00b5F", "UF", 0.01f},
      {"0.01\u03bcF", "UF", 0.01f},
      {"10nF", "UF", 0.01f},
      {"0.1nF", "UF", 0.0001f},
      {"7500pF", "UF", 0.0075f},
      // Frequencies, declared in kilohertz.
      {"200kHz", "KHZ", 200.f},
      {"205500Hz", "KHZ", 205.5f},
      {"0.2MHz", "KHZ", 200.f},
      // Currents, in milliamperes and in amperes.
      {"60mA", "MA", 60.f},
      {"0.06A", "MA", 60.f},
      {"2A", "A", 2.f},
      {"500mA", "A", 0.5f},
      // Voltages.
      {"15kV", "V", 15000.f},
      {"120V", "V", 120.f},
      {"-1.5kV", "V", -1500.f},
      // Powers: watts and volt-amperes alike.
      {"1.5kVA", "VA", 1500.f},
      {"1500VA", "VA", 1500.f},
      {"1.5kW", "VA", 1500.f},
      {"900W", "VA", 900.f},
      // Inductances, resistances, rotor speeds: the other declared units.
      {"50uH", "UH", 50.f},
      {"50\u00b5H", "UH", 50.f},
      {"0.05mH", "UH", 50.f},
      {"50000nH", "UH", 50.f},
      {"0.001H", "UH", 1000.f},
      {"2kohm", "OHM", 2000.f},
      {"2k\u03a9", "OHM", 2000.f},
      {"47\u2126", "OHM", 47.f},
      {"3600rpm", "RPM", 3600.f},
      // As people write them: any case of the letters, blanks before the unit,
      // the number rules for the number itself.
      {"200khz", "KHZ", 200.f},
      {"200KHZ", "KHZ", 200.f},
      {"15KV", "V", 15000.f},
      {"60MA", "MA", 60.f},
      {"10NF", "UF", 0.01f},
      {"152.4 mm", "IN", 6.f},
      {" 1 524 mm ", "IN", 60.f},
      {"1.524D2mm", "IN", 6.f},
      {"-0mm", "IN", 0.f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(value_in(c.text, c.declared), c.value) << c.text << " in " << c.declared;
  }
  EXPECT_FALSE(std::signbit(value_in("-0mm", "IN")));
}

// A bare number keeps the declared unit, with the number rules' single as
// before: 0.1 and 0.1uF are the same single only because no conversion is
// made.
TEST(Units, ABareNumberStaysInTheDeclaredUnit) {
  EXPECT_EQ(value_in("0.1", "UF"), 0.1f);
  EXPECT_EQ(value_in("0.1uF", "UF"), 0.1f);
  EXPECT_EQ(value_in("6", "IN"), value_in("6in", "IN"));
  EXPECT_EQ(value_in("1D3", "V"), 1000.f);
}

// A suffix of another kind than the declared unit, or one that is no unit,
// is a WrongUnit naming the number as written; an option with no unit (a
// count) or with a unit that has no suffixes (a gauge) takes none, and a
// number with letters after it stays "not a number" there, as before.
TEST(Units, WrongKindsAndUnknownSuffixes) {
  struct Case {
    const char* text;
    const char* declared;
    const char* piece;  ///< the WrongUnit's piece; nullptr: a refusal in words
    const char* wrong = nullptr;
  };
  const Case cases[] = {
      {"5uF", "IN", "5uF"},
      {"5kHz", "IN", "5kHz"},
      {"6in", "UF", "6in"},
      {"15kV", "MA", "15kV"},
      {"60mA", "V", "60mA"},
      {"1kW", "KHZ", "1kW"},
      {"200kHz", "VA", "200kHz"},
      {"2A", "OHM", "2A"},
      {"5x", "IN", "5x"},
      {"3O", "MA", "3O"},
      {"12'", "IN", "12'"},
      {"5dm", "IN", "5dm"},
      {"5in,5uF", "IN", "5uF"},
      {"5in:6in:1uF", "IN", "1uF"},
      {"22awg", "GAUGE", nullptr, "is not a number"},
      {"500in", "", nullptr, "is not a number"},
      {"in", "IN", nullptr, "is not a number"},
      {"mm,5mm", "IN", nullptr, "is not a list of numbers"},
      {"5mm:x:1mm", "IN", nullptr, "is not a range FROM:TO:STEP of numbers"},
      {"3e38kV", "V", nullptr, "is too large for single precision"},
  };
  for (const Case& c : cases) {
    const auto parsed = parse_value_set(c.text, c.declared);
    if (c.piece != nullptr) {
      ASSERT_TRUE(std::holds_alternative<WrongUnit>(parsed)) << c.text;
      EXPECT_EQ(std::get<WrongUnit>(parsed).piece, c.piece) << c.text;
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
      EXPECT_EQ(std::get<std::string>(parsed), c.wrong) << c.text;
    }
  }
  EXPECT_EQ(unit_kind_wants(unit_kind("IN")), "a length (in, ft, mm, cm, m)");
  EXPECT_EQ(unit_kind_wants(unit_kind("KHZ")), "a frequency (Hz, kHz, MHz)");
  EXPECT_EQ(unit_kind_wants(unit_kind("MA")), "a current (mA, A)");
  EXPECT_EQ(unit_kind("GAUGE"), UnitKind::None);
  EXPECT_EQ(unit_kind(""), UnitKind::None);
}

// Lists and ranges take a unit on every value, each its own; a unit on some
// values and none on others is refused, since the bare one is more likely a
// slip than the declared unit.
TEST(Units, ListsAndRanges) {
  const auto values = [](const char* text, std::string_view unit) {
    std::vector<float> got;
    const auto parsed = parse_value_set(text, unit);
    EXPECT_TRUE(std::holds_alternative<ValueSet>(parsed)) << text;
    if (!std::holds_alternative<ValueSet>(parsed)) return got;
    const ValueSet& set = std::get<ValueSet>(parsed);
    for (std::uint64_t k = 0; k < set.size(); ++k) got.push_back(set.at(k));
    return got;
  };
  EXPECT_EQ(values("5nF,7.5nF,0.01uF", "UF"), (std::vector<float>{0.005f, 0.0075f, 0.01f}));
  EXPECT_EQ(values("508mm:609.6mm:25.4mm", "IN"), (std::vector<float>{20.f, 21.f, 22.f, 23.f, 24.f}));
  EXPECT_EQ(values("50cm:0.6m:20mm", "IN").size(), 6u);
  // The bounds are converted as doubles and each value rounded once, as in a
  // range written in the declared unit: the 100th step of 0.1 mm is 10 mm.
  const std::vector<float> fine = values("0mm:10mm:0.1mm", "IN");
  ASSERT_EQ(fine.size(), 101u);
  EXPECT_EQ(fine[100], 0.39370078740157480315f);
  for (const char* mixed : {"500mm:700:10mm", "5in,6", "5,6in"}) {
    const auto parsed = parse_value_set(mixed, "IN");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << mixed;
    EXPECT_EQ(std::get<std::string>(parsed), "gives a unit to some of its values, not to all") << mixed;
  }
}

TEST(Units, SplitAtTheSuffix) {
  struct Case {
    const char* text;
    const char* number;
    const char* suffix;
  };
  const Case cases[] = {
      {"500mm", "500", "mm"},
      {"500 mm ", "500", "mm"},
      {"1e3mm", "1e3", "mm"},
      {"6\"", "6", "\""},
      {"0.01\u00b5F", "0.01", "\u00b5F"},
      {"5", "5", ""},
      {"mm", "", "mm"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const NumberWithUnit split = split_unit_suffix(c.text);
    EXPECT_EQ(split.number, c.number) << c.text;
    EXPECT_EQ(split.suffix, c.suffix) << c.text;
  }
}

}  // namespace
}  // namespace korvex
