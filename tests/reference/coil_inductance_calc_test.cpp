#include "reference/coil_inductance_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rules/arithmetic.h"

namespace korvex {
namespace {

TEST(SolenoidCoilCalc, WorkedExamples) {
  const SolenoidCoil short_coil = design_solenoid_coil({.diameter = 4, .turns = 500, .length = 16});
  EXPECT_EQ(short_coil.verdict, SolenoidCoilVerdict::Accepted);
  EXPECT_FALSE(short_coil.too_long);
  EXPECT_EQ(short_coil.results.inductance_uh, 5617.9775f);  // 4 x 250000 / 178

  // Longer than four diameters: warned about, and still worked out.
  const SolenoidCoil long_coil = design_solenoid_coil({.diameter = 4, .turns = 500, .length = 20});
  EXPECT_EQ(long_coil.verdict, SolenoidCoilVerdict::Accepted);
  EXPECT_TRUE(long_coil.too_long);
  EXPECT_EQ(long_coil.results.inductance_uh, 4587.1558f);  // 1000000 / 218
}

// The limit is 8 radii, the radius being half the diameter as entered.
TEST(SolenoidCoilCalc, TooLongOnlyBeyondFourDiameters) {
  struct Case {
    float diameter, length;
    bool too_long;
  };
  const Case cases[] = {
      {4, 16, false},                            // exactly 8 x radius: no warning
      {4, 20, true},                             // the worked example with the warning
      {4, 16.001f, true},                        // just beyond
      {4, 15.999f, false}, {0.3f, 1.2f, false},  // radius 0.15: 8 x 0.15 is not below 1.2
      {0.3f, 1.21f, true}, {-2, 1, true},        // a negative diameter with a positive length is always too long
      {-2, 0.001f, true},  {4, -5, false},
  };
  for (const Case& c : cases) {
    const SolenoidCoil coil = design_solenoid_coil({.diameter = c.diameter, .turns = 10, .length = c.length});
    EXPECT_EQ(coil.too_long, c.too_long) << c.diameter << " " << c.length;
    EXPECT_EQ(coil.verdict, SolenoidCoilVerdict::Accepted) << c.diameter << " " << c.length;
  }
}

TEST(SolenoidCoilCalc, StoresTheTurnsSquaredInSinglePrecision) {
  // 4097 x 4097 = 16785409 has no single: the stored 16785408 goes on, and
  // 16785408 / 19 = 883442.5 (16785409 / 19 would give 883442.5625).
  EXPECT_EQ(design_solenoid_coil({.diameter = 2, .turns = 4097, .length = 1}).results.inductance_uh, 883442.5f);
}

TEST(SolenoidCoilCalc, NegativeDimensionsGoIntoTheFormula) {
  // Radius -1, length 2: 1 x 100 / (-9 + 20).
  const SolenoidCoil coil = design_solenoid_coil({.diameter = -2, .turns = 10, .length = 2});
  EXPECT_EQ(coil.results.inductance_uh, 100.0f / 11.0f);
  EXPECT_TRUE(coil.too_long);
}

TEST(SpiralCoilCalc, WorkedExampleAndNegativeDimensions) {
  const SpiralCoil coil = design_spiral_coil({.mean_radius = 5, .width = 3, .turns = 10});
  EXPECT_EQ(coil.verdict, SpiralCoilVerdict::Accepted);
  EXPECT_EQ(coil.results.inductance_uh, 34.246574f);  // 2500 / 73
  // 4 x 100 / (-16 + 44), the turns' sign lost in the square.
  EXPECT_EQ(design_spiral_coil({.mean_radius = -2, .width = 4, .turns = -10}).results.inductance_uh, 400.0f / 28.0f);
}

// The first faulting step names the fault; nothing is computed after it.
TEST(CoilInductanceCalc, FaultsAreVerdicts) {
  struct Case {
    const char* name;
    bool solenoid;
    float a, b, c;  ///< diameter, turns, length; or R, W, turns
    Fault fault;
  };
  const Case cases[] = {
      // Solenoid: 9 x (-10) + 10 x 9 = 0.  Spiral: 8 x (-11) + 11 x 8 = 0.
      {"solenoid zero denominator", true, -20, 5, 9, Fault::DivisionByZero},
      {"spiral zero denominator", false, -11, 8, 5, Fault::DivisionByZero},
      {"solenoid radius squared", true, 1e30f, 1, 1, Fault::Overflow},
      {"spiral turns squared", false, 1, 1, 1e20f, Fault::Overflow},
      // Each square fits, their product does not.
      {"spiral quotient", false, 1e15f, 1, 1e15f, Fault::Overflow},
      // R = -11 x 2^64, W = 8 x 2^64: R squared overflows, and the
      // denominator 8 R + 11 W is exactly 0; the earlier fault is the one.
      {"first fault kept", false, std::ldexp(-11.f, 64), std::ldexp(8.f, 64), 1, Fault::Overflow},
  };
  for (const Case& c : cases) {
    if (c.solenoid) {
      const SolenoidCoil coil = design_solenoid_coil({c.a, c.b, c.c});
      EXPECT_EQ(coil.verdict, SolenoidCoilVerdict::Fault) << c.name;
      EXPECT_EQ(coil.fault, c.fault) << c.name;
      EXPECT_TRUE(std::isnan(coil.results.inductance_uh)) << c.name;
      EXPECT_EQ(solenoid_coil_verdict_key(coil.verdict), "numeric-fault");
    } else {
      const SpiralCoil coil = design_spiral_coil({c.a, c.b, c.c});
      EXPECT_EQ(coil.verdict, SpiralCoilVerdict::Fault) << c.name;
      EXPECT_EQ(coil.fault, c.fault) << c.name;
      EXPECT_TRUE(std::isnan(coil.results.inductance_uh)) << c.name;
      EXPECT_EQ(spiral_coil_verdict_key(coil.verdict), "numeric-fault");
    }
  }
  // The zero-denominator solenoid is also too long: both are reported.
  EXPECT_TRUE(design_solenoid_coil({-20, 5, 9}).too_long);
}

TEST(CoilInductanceCalc, KeysMessagesAndFields) {
  EXPECT_EQ(solenoid_coil_verdict_key(SolenoidCoilVerdict::Accepted), "accepted");
  EXPECT_EQ(spiral_coil_verdict_key(SpiralCoilVerdict::Accepted), "accepted");
  // Nothing is refused, so there are no refusal texts.
  EXPECT_TRUE(spiral_coil_message(SpiralCoilVerdict::Fault).text.empty());

  const SolenoidCoil solenoid = design_solenoid_coil({4, 500, 16});
  ASSERT_EQ(solenoid_coil_fields().size(), 1u);
  EXPECT_EQ(solenoid_coil_fields()[0].key, "inductance_uh");
  EXPECT_EQ(solenoid_coil_fields()[0].value(solenoid), 5617.9775f);

  const SpiralCoil spiral = design_spiral_coil({5, 3, 10});
  ASSERT_EQ(spiral_coil_fields().size(), 1u);
  EXPECT_EQ(spiral_coil_fields()[0].key, "inductance_uh");
  EXPECT_EQ(spiral_coil_fields()[0].value(spiral), 34.246574f);
}

}  // namespace
}  // namespace korvex
