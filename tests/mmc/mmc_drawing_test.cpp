// The bank's drawing: it parses, renders at its size in inches with the
// 96-pixel scale square at 96 dpi, holds one unit and one bleeder per
// capacitor of the bank, each unit at the body's size, the strings side by
// side at their pitch, and the bus bars span them all.

#include "mmc/mmc_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/korvex_process.h"
#include "support/svg_check.h"

namespace korvex::testing {
namespace {

mmc::MmcBank bank_of(float wanted, float peak, float unit_uf, float unit_vdc, float length = kNotComputed,
                     float width = kNotComputed) {
  mmc::MmcBankInputs in;
  in.wanted_capacitance = wanted;
  in.peak_volts = peak;
  in.unit_capacitance = unit_uf;
  in.unit_voltage = unit_vdc;
  in.unit_length = length;
  in.unit_width = width;
  return mmc::design_mmc_bank(in);
}

TEST(MmcDrawing, EveryUnitAndBleederAtItsSize) {
  const mmc::MmcBank cases[] = {
      bank_of(0.04f, 11312, 0.15f, 2000),              // 3 strings of 12
      bank_of(0.0075f, 21210, 0.15f, 2000, 2, 0.75f),  // 1 string of 22, larger bodies
      bank_of(0.1f, 8000, 0.033f, 1600),               // 30 strings of 10
  };
  for (const mmc::MmcBank& bank : cases) {
    ASSERT_EQ(bank.verdict, mmc::MmcBankVerdict::Accepted);
    const int series = static_cast<int>(bank.results.series_count);
    const int strings = static_cast<int>(bank.results.parallel_count);
    SCOPED_TRACE(std::to_string(strings) + " strings of " + std::to_string(series));
    const std::string svg = mmc_bank_drawing(bank);
    EXPECT_EQ(count_of(svg, "id=\"unit-"), static_cast<std::size_t>(series * strings));
    EXPECT_EQ(count_of(svg, "id=\"bleeder-"), static_cast<std::size_t>(series * strings));
    EXPECT_EQ(count_of(svg, "id=\"string-"), static_cast<std::size_t>(strings));

    const auto first = element_by_id(svg, "unit-1-1");
    const auto below = element_by_id(svg, "unit-1-" + std::to_string(series));
    const auto last = element_by_id(svg, "unit-" + std::to_string(strings) + "-1");
    ASSERT_TRUE(first && below && last);
    EXPECT_NEAR(number_attribute(*first, "width"), bank.used.unit_width, 1e-4);
    EXPECT_NEAR(number_attribute(*first, "height"), bank.used.unit_length, 1e-4);
    // Down a string: one body and one lead gap per unit.
    EXPECT_NEAR(number_attribute(*below, "y") - number_attribute(*first, "y"),
                (series - 1) * (bank.used.unit_length + kMmcLeadGap), 1e-3);
    // Across: the strings' pitch.
    EXPECT_NEAR(number_attribute(*last, "x") - number_attribute(*first, "x"),
                (strings - 1) * mmc_string_pitch(bank.used.unit_width), 1e-3);
    // The bus bars reach past the first and the last string.
    for (const char* bus : {"bus-1", "bus-2"}) {
      const auto bar = element_by_id(svg, bus);
      ASSERT_TRUE(bar);
      EXPECT_LT(number_attribute(*bar, "x"), number_attribute(*first, "x"));
      EXPECT_GT(number_attribute(*bar, "x") + number_attribute(*bar, "width"),
                number_attribute(*last, "x") + bank.used.unit_width);
    }
  }
}

TEST(MmcDrawing, RendersAtFullSize) {
  TemporaryDirectory dir;
  const std::string svg = mmc_bank_drawing(bank_of(0.04f, 11312, 0.15f, 2000));
  const std::string path = dir.path() + "/bank.svg";
  write_file(path, svg);
  ASSERT_EQ(xml_errors(path), "");
  const Picture picture = render(path);
  const InchSize size = root_size(svg);
  EXPECT_EQ(picture.width, std::lround(size.width * 96));
  EXPECT_EQ(picture.height, std::lround(size.height * 96));
  const auto square = element_by_id(svg, "scale-square");
  ASSERT_TRUE(square);
  const int left = static_cast<int>(std::lround(number_attribute(*square, "x") * 96));
  const int top = static_cast<int>(std::lround(number_attribute(*square, "y") * 96));
  int run = 0;
  for (int x = left - 2; x < left + 100; ++x) run += picture.dark(x, top + 48) ? 1 : 0;
  EXPECT_EQ(run, 96);
  // The first unit's body is 1.25 in tall at 96 dpi: 120 pixels of film.
  const auto unit = element_by_id(svg, "unit-1-1");
  ASSERT_TRUE(unit);
  const int x = static_cast<int>(std::lround((number_attribute(*unit, "x") + 0.25) * 96));
  const int y0 = static_cast<int>(std::lround(number_attribute(*unit, "y") * 96));
  int film = 0;
  for (int y = y0 - 5; y < y0 + 130; ++y) {
    const std::uint8_t* p = picture.at(x, y);
    film += (p[0] > 200 && p[1] > 150 && p[2] < 120) ? 1 : 0;
  }
  EXPECT_NEAR(film, 120, 3);
}

}  // namespace
}  // namespace korvex::testing
