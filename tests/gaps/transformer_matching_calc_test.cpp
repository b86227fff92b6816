#include "gaps/transformer_matching_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "rules/arithmetic.h"

namespace korvex {
namespace {

MatchingInputs neon(float volts, float milliamperes, bool fast_rotary = false) {
  return {volts, TransformerKind::Neon, milliamperes, fast_rotary};
}

MatchingInputs pole(float volts, float volt_amperes, bool fast_rotary = false) {
  return {volts, TransformerKind::Pole, volt_amperes, fast_rotary};
}

TEST(TransformerMatchingCalc, NeonWorkedExample) {
  const MatchingResult r = match_transformer(neon(10000, 30));
  EXPECT_EQ(r.peak_volts, 14140.f);
  EXPECT_EQ(r.secondary_amperes, 0.03f);
  EXPECT_NEAR(r.impedance_ohms, 471333.3f, 0.1f);
  EXPECT_NEAR(r.capacitance_microfarads, 0.00563068f, 0.00000001f);
  EXPECT_EQ(r.capacitor_rating_volts, 25000.f);
  EXPECT_EQ(r.short_period_watts, 0.f);
}

TEST(TransformerMatchingCalc, ConstantsAreTheSingleValues) {
  // 1.414 as a single is 1.41400003: 5004 V gives 7075.65625 where the exact
  // constant would give 7075.65576.
  EXPECT_EQ(match_transformer(neon(5004, 30)).peak_volts, 7075.65625f);
  EXPECT_NE(match_transformer(neon(5004, 30)).peak_volts, store(5004 * 1.414));
  // 376.8 as a single is 376.800018: at 21 mA it shows in the last digit.
  const MatchingResult r = match_transformer(neon(10000, 21));
  const auto capacitance_with = [&](double constant) {
    return store(double(store(1.0 / (double(r.impedance_ohms) * constant))) * 1e6);
  };
  EXPECT_EQ(r.capacitance_microfarads, capacitance_with(376.8f));
  EXPECT_NE(r.capacitance_microfarads, capacitance_with(376.8));
}

TEST(TransformerMatchingCalc, CapacitanceIsStoredInTwoSteps) {
  // At 17 mA the farads are rounded to single before the scaling to
  // microfarads; one rounding of the whole expression would give 0.00319071952.
  const MatchingResult r = match_transformer(neon(10000, 17));
  const float farads = store(1.0 / (double(r.impedance_ohms) * 376.8f));
  EXPECT_EQ(r.capacitance_microfarads, store(double(farads) * 1000000.f));
  EXPECT_NE(r.capacitance_microfarads, store(1.0 / (double(r.impedance_ohms) * 376.8f) * 1e6));
}

TEST(TransformerMatchingCalc, FastRotaryGapTakesEightTenths) {
  const float slow = match_transformer(neon(10000, 30)).capacitance_microfarads;
  const float fast = match_transformer(neon(10000, 30, true)).capacitance_microfarads;
  EXPECT_EQ(fast, store(double(slow) * 0.8f));
}

TEST(TransformerMatchingCalc, PoleTransformerFromItsVoltAmperes) {
  // 1000 V.A. at 10000 V: 3250 W for short periods, I = 3250 / 14140.
  const MatchingResult r = match_transformer(pole(10000, 1000));
  EXPECT_EQ(r.short_period_watts, 3250.f);
  EXPECT_EQ(r.secondary_amperes, store(3250.0 / 14140.0));
  EXPECT_EQ(r.impedance_ohms, store(14140.0 / double(r.secondary_amperes)));
  EXPECT_NEAR(r.capacitance_microfarads, 0.0431393f, 0.0000002f);
  EXPECT_EQ(r.capacitor_rating_volts, 25000.f);
}

TEST(TransformerMatchingCalc, NegativeVoltAmperesGiveANegativeCapacitance) {
  const MatchingResult r = match_transformer(pole(10000, -1000));
  EXPECT_EQ(r.short_period_watts, -3250.f);
  EXPECT_LT(r.impedance_ohms, 0.f);
  EXPECT_NEAR(r.capacitance_microfarads, -0.0431393f, 0.0000002f);
}

struct FaultCase {
  const char* what;
  MatchingInputs inputs;
  NumericFault::Kind kind;
};

class TransformerMatchingFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TransformerMatchingFault, LeavesSinglePrecisionWithAFault) {
  try {
    (void)match_transformer(GetParam().inputs);
    FAIL() << "no fault";
  } catch (const NumericFault& fault) {
    EXPECT_EQ(fault.kind(), GetParam().kind);
  }
}

constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    UnboundedRatings, TransformerMatchingFault,
    ::testing::Values(
        // 3.4E+38 V.A. times 3.25 does not fit a single.
        FaultCase{"huge", pole(10000, kHuge), NumericFault::Kind::Overflow},
        FaultCase{"huge_negative", pole(10000, -kHuge), NumericFault::Kind::Overflow},
        // 1E-40 V.A.: the current is so small that the impedance overflows.
        FaultCase{"tiny", pole(10000, 1e-40f), NumericFault::Kind::Overflow},
        // The smallest single: the current rounds to zero.
        FaultCase{"tiniest", pole(10000, kTiniest), NumericFault::Kind::DivisionByZero}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

TEST(TransformerMatchingCalc, LargeButFiniteRatingsStayFinite) {
  // A neon current of 3.4E+38 mA and a V.A. rating of 1E+38 still fit.
  EXPECT_TRUE(std::isfinite(match_transformer(neon(5000, kHuge)).capacitance_microfarads));
  EXPECT_TRUE(std::isfinite(match_transformer(pole(5000, 1e38f)).capacitance_microfarads));
}

}  // namespace
}  // namespace korvex
