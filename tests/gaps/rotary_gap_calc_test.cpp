#include "gaps/rotary_gap_calc.h"

#include <gtest/gtest.h>

#include <limits>

#include "rules/arithmetic.h"
#include "rules/number_format.h"

namespace korvex {
namespace {

struct BreakRateCase {
  float rpm;
  float electrodes;
  float expected;
};

class BreakRateTable : public ::testing::TestWithParam<BreakRateCase> {};

TEST_P(BreakRateTable, IsRotorSpeedOverSixtyTimesElectrodes) {
  EXPECT_EQ(break_rate(GetParam().rpm, GetParam().electrodes), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, BreakRateTable,
                         ::testing::Values(BreakRateCase{3600, 8, 480},   //
                                           BreakRateCase{1800, 4, 120},   // least accepted
                                           BreakRateCase{1800, 3, 90},    // too low
                                           BreakRateCase{6000, 20, 2000}, // most accepted
                                           BreakRateCase{6000, 21, 2100}, // too high
                                           BreakRateCase{3600, 0, 0},     //
                                           BreakRateCase{-3600, 8, -480}));

TEST(RotaryGapCalc, BreakRateIsRoundedOnceNotPerStep) {
  // 190 / 60 rounded to single first, then times 40, would give 126.666672;
  // the whole expression rounded once is 126.666664.
  EXPECT_EQ(break_rate(190, 40), store(190.0 / 60.0 * 40.0));
  EXPECT_NE(break_rate(190, 40), store(double(store(190.0 / 60.0)) * 40.0));
}

TEST(RotaryGapCalc, ElectrodeSpeedWorkedExamples) {
  const float circumference = pattern_circumference(12);
  EXPECT_NEAR(circumference, 37.68f, 0.00001f);
  const ElectrodeSpeedResult speed = electrode_speed(circumference, 3600);
  EXPECT_NEAR(speed.inches_per_second, 2260.8f, 0.001f);
  EXPECT_NEAR(speed.feet_per_second, 188.4f, 0.0001f);
  // 188.4 / 1.466 = 128.513; with 1.4667 it would be 128.452.
  EXPECT_NEAR(speed.miles_per_hour, 128.513f, 0.001f);

  EXPECT_NEAR(electrode_speed(pattern_circumference(14), 3600).miles_per_hour, 149.93f, 0.01f);
  EXPECT_NEAR(electrode_speed(pattern_circumference(15), 3600).miles_per_hour, 160.64f, 0.01f);
}

TEST(RotaryGapCalc, ElectrodeSpeedStepsAreEachStored) {
  const float circumference = pattern_circumference(14);
  const ElectrodeSpeedResult speed = electrode_speed(circumference, 3600);
  EXPECT_EQ(speed.inches_per_second, store(double(circumference) * 3600.0 / 60.0));
  EXPECT_EQ(speed.feet_per_second, store(double(speed.inches_per_second) / 12.0));
  EXPECT_EQ(speed.miles_per_hour, store(double(speed.feet_per_second) / 1.466));
}

// 3.14 and 1.466 enter the steps at their decimal value; held as singles
// (3.1400001, 1.46599996) they would move the last shown digit of these.
struct SpeedDigitsCase {
  float diameter;
  float rpm;
  const char* feet_per_second;  // as shown; with single constants in the comment
  const char* miles_per_hour;
};

TEST(RotaryGapCalc, ConstantsEnterAtTheirWrittenValue) {
  const SpeedDigitsCase cases[] = {
      {10, 3000, " 130.8333 ", " 89.24511 "},  // single constants: 89.24512
      {5, 3600, " 78.5 ", " 53.54707 "},       // 78.50001
      {7, 3600, " 109.9 ", " 74.96589 "},      // 74.9659
      {10, 4000, " 174.4444 ", " 118.9935 "},  // 174.4445
      {5, 3000, " 65.41666 ", " 44.62255 "},   // 65.41667 and 44.62256
  };
  for (const SpeedDigitsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.diameter << " inches at " << c.rpm << " rpm");
    const ElectrodeSpeedResult speed = electrode_speed(pattern_circumference(c.diameter), c.rpm);
    EXPECT_EQ(format_free(speed.feet_per_second), c.feet_per_second);
    EXPECT_EQ(format_free(speed.miles_per_hour), c.miles_per_hour);
  }
}

TEST(RotaryGapCalc, NegativeDiameterGivesNegativeSpeed) {
  EXPECT_LT(electrode_speed(pattern_circumference(-12), 3600).miles_per_hour, 0.f);
}

TEST(RotaryGapCalc, UnboundedCountsAndDiametersOverflow) {
  constexpr float kHuge = std::numeric_limits<float>::max();
  EXPECT_THROW((void)break_rate(6000, kHuge), NumericFault);
  EXPECT_THROW((void)break_rate(-6000, kHuge), NumericFault);
  EXPECT_THROW((void)pattern_circumference(kHuge), NumericFault);
  // A circumference that fits can still overflow times the rotor speed.
  EXPECT_THROW((void)electrode_speed(pattern_circumference(1e37f), 6000), NumericFault);
  EXPECT_NO_THROW((void)break_rate(6000, 1e36f));
}

}  // namespace
}  // namespace korvex
