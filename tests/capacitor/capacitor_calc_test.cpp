#include "capacitor/capacitor_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rules/arithmetic.h"
#include "rules/number_format.h"

namespace korvex::capacitor {
namespace {

// The worked stack: 10 by 10 inches of high density polyethylene (2.2),
// 0.0625 inch thick.
TEST(FlatPlateCapacitance, WorkedStackByPlateCount) {
  struct Case {
    float plates;
    float microfarads;
  };
  const Case cases[] = {
      // With 0.224 rounded to single first, 13 plates would give 0.00946176052.
      {12, 0.00867328048f}, {13, 0.00946175959f}, {14, 0.0102502406f}, {15, 0.0110387206f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plates);
    EXPECT_EQ(flat_plate_capacitance(2.2f, 100, 0.0625f, c.plates), c.microfarads);
  }
}

TEST(FlatPlateCapacitance, GapsArePlatesLessOneEvenForAFraction) {
  const float one_gap = flat_plate_capacitance(2.2f, 100, 0.0625f, 2);
  EXPECT_FLOAT_EQ(one_gap, 788.48f / 1000000);
  EXPECT_FLOAT_EQ(flat_plate_capacitance(2.2f, 100, 0.0625f, 2.5f), 1.5f * one_gap);
}

TEST(FlatPlateCapacitance, NegativeDimensionsGiveANegativeCapacitance) {
  EXPECT_EQ(flat_plate_capacitance(2.2f, -100, 0.0625f, 13), -0.00946175959f);
}

TEST(FlatPlateCapacitance, AResultTooLargeForSingleIsAnOverflow) {
  try {
    flat_plate_capacitance(7, 1e30f, 1e-10f, 3);
    FAIL() << "no fault";
  } catch (const NumericFault& fault) {
    EXPECT_EQ(fault.kind(), NumericFault::Kind::Overflow);
  }
}

TEST(RolledPlateCapacitance, WorkedRoll) {
  // 100 by 10 inches at 0.0625 inch: 14400 picofarads.
  EXPECT_EQ(rolled_plate_capacitance(1000, 0.0625f), 0.0144f);
}

TEST(RolledPlateCapacitance, AResultTooLargeForSingleIsAnOverflow) {
  EXPECT_THROW(rolled_plate_capacitance(1e20f, 1e-30f), NumericFault);
}

TEST(PlateArea, IsLengthTimesWidthAndOverflowsBeyondSingle) {
  EXPECT_EQ(plate_area(100, 10), 1000.f);
  EXPECT_EQ(plate_area(-100, 10), -1000.f);
  EXPECT_THROW(plate_area(1e30f, 1e30f), NumericFault);
}

TEST(LeastCapacitance, ExactlyTwoThousandthsIsEnough) {
  EXPECT_TRUE(is_below_least_capacitance(0.001f));
  EXPECT_TRUE(is_below_least_capacitance(std::nextafter(0.002f, 0.f)));
  EXPECT_TRUE(is_below_least_capacitance(-5));
  EXPECT_FALSE(is_below_least_capacitance(0.002f));
  EXPECT_FALSE(is_below_least_capacitance(1e30f));
}

// 0.9 and 1.1 times 5 are the singles 4.5 and 5.5, so these capacitances
// lie exactly on the ends of the band.
TEST(FitToWanted, BothEndsOfTheBandAreAccepted) {
  const float wanted = 5;
  const float lower_end = 4.5f;
  const float upper_end = 5.5f;
  ASSERT_EQ(static_cast<double>(lower_end), 0.9 * wanted);
  ASSERT_EQ(static_cast<double>(upper_end), 1.1 * wanted);

  EXPECT_EQ(fit_to_wanted(lower_end, wanted), Fit::Accepted);
  EXPECT_EQ(fit_to_wanted(upper_end, wanted), Fit::Accepted);
  EXPECT_EQ(fit_to_wanted(wanted, wanted), Fit::Accepted);
  EXPECT_EQ(fit_to_wanted(std::nextafter(lower_end, 0.f), wanted), Fit::TooLow);
  EXPECT_EQ(fit_to_wanted(std::nextafter(upper_end, 10.f), wanted), Fit::TooHigh);
}

TEST(FitToWanted, WorkedStackAgainstOneHundredthMicrofarad) {
  // 0.00867 shows as 0.009 but lies below 0.9 x 0.01; 0.01104 lies above 1.1 x 0.01.
  EXPECT_EQ(fit_to_wanted(0.00867328048f, 0.01f), Fit::TooLow);
  EXPECT_EQ(fit_to_wanted(0.00946175959f, 0.01f), Fit::Accepted);
  EXPECT_EQ(fit_to_wanted(0.0102502406f, 0.01f), Fit::Accepted);
  EXPECT_EQ(fit_to_wanted(0.0110387206f, 0.01f), Fit::TooHigh);
  EXPECT_EQ(fit_to_wanted(-0.00946f, 0.01f), Fit::TooLow);
}

// The tolerance factors enter at their decimal value. As singles (0.899999976
// and 1.10000002) they would accept each of these capacitances.
TEST(FitToWanted, TheFactorsAreNotRoundedToSingle) {
  struct Case {
    float capacitance;
    float wanted;
    Fit fit;
  };
  const Case cases[] = {
      {0.00899999961f, 0.01f, Fit::TooLow},  // the single just below 0.9 x 0.01
      {0.0109999999f, 0.01f, Fit::TooHigh},  // the single just above 1.1 x 0.01
      {0.899999976f, 1, Fit::TooLow},        // 0.9 as a single
      {1.10000002f, 1, Fit::TooHigh},        // 1.1 as a single
      {0.0134999994f, 0.015f, Fit::TooLow},
      {0.0329999998f, 0.03f, Fit::TooHigh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.capacitance << " against " << c.wanted);
    EXPECT_EQ(fit_to_wanted(c.capacitance, c.wanted), c.fit);
    // ... and a single-precision factor would have accepted it.
    EXPECT_GE(c.capacitance, static_cast<double>(0.9f) * c.wanted);
    EXPECT_LE(c.capacitance, static_cast<double>(1.1f) * c.wanted);
  }
}

// 0.224 and the rolled 0.9 enter at their decimal value; as singles (0.224000007,
// 0.899999976) they would move the third decimal these capacitances show.
TEST(PlateCapacitance, FactorsEnterAtTheirWrittenValue) {
  // 25 by 25 inches of polyethylene, 0.04 inch, 6 plates: 0.039 with a single factor.
  const float flat = flat_plate_capacitance(2.2f, 625, 0.04f, 6);
  EXPECT_EQ(flat, 0.0384999998f);
  EXPECT_EQ(format_masked("#.###", {flat}), "0.038");
  // 9 by 10 inches rolled at 0.002 inch: 40500 picofarads, not 40499.996.
  const float rolled = rolled_plate_capacitance(90, 0.002f);
  EXPECT_EQ(rolled, 0.0405000001f);
  EXPECT_EQ(format_masked("#.###", {rolled}), "0.041");
}

TEST(FitToWanted, WorkedRoll) {
  EXPECT_EQ(fit_to_wanted(0.0144f, 0.015f), Fit::Accepted);
  EXPECT_EQ(fit_to_wanted(0.0144f, 0.013f), Fit::TooHigh);
  EXPECT_EQ(fit_to_wanted(0.0144f, 0.02f), Fit::TooLow);
}

TEST(RatedVoltage, ThicknessInThousandthsTimesTheRating) {
  EXPECT_EQ(rated_voltage(0.0625f, 200), 12500.f);
  EXPECT_EQ(rated_voltage(0.0625f, kRolledRatingPerMil), 12500.f);
  EXPECT_EQ(rated_voltage(0.01f, 1400), 14000.f);
  EXPECT_THROW(rated_voltage(1e36f, 200), NumericFault);
}

}  // namespace
}  // namespace korvex::capacitor
