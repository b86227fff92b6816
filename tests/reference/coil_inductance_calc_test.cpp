#include "reference/coil_inductance_calc.h"

#include <gtest/gtest.h>

#include "rules/arithmetic.h"

namespace korvex {
namespace {

using Kind = NumericFault::Kind;

Kind fault_of(void (*calculation)()) {
  try {
    calculation();
  } catch (const NumericFault& fault) {
    return fault.kind();
  }
  ADD_FAILURE() << "no NumericFault";
  return Kind::Overflow;
}

TEST(SolenoidRadius, HalvesTheDiameter) {
  EXPECT_EQ(solenoid_radius(4), 2.0f);
  EXPECT_EQ(solenoid_radius(-20), -10.0f);
  EXPECT_EQ(solenoid_radius(0.3f), 0.15f);
}

TEST(SolenoidTooLong, OnlyBeyondFourDiameters) {
  struct Case {
    float radius, length;
    bool too_long;
  };
  const Case cases[] = {
      {2, 16, false},      // exactly 8 x radius: no warning
      {2, 20, true},       // the worked example with the warning
      {2, 16.001f, true},  // just beyond
      {2, 15.999f, false},
      {-1, 1, true},  // a negative diameter with a positive length is always too long
      {-1, 0.001f, true},
      {2, -5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(solenoid_too_long(c.radius, c.length), c.too_long) << c.radius << " " << c.length;
  }
}

TEST(SolenoidInductance, WorkedExamples) {
  const CoilInductance short_coil = compute_solenoid_inductance(2, 500, 16);
  EXPECT_EQ(short_coil.radius_squared_, 4.0f);
  EXPECT_EQ(short_coil.turns_squared_, 250000.0f);
  EXPECT_EQ(short_coil.inductance_, 5617.9775f);  // 1000000 / 178

  const CoilInductance long_coil = compute_solenoid_inductance(2, 500, 20);
  EXPECT_EQ(long_coil.inductance_, 4587.1558f);  // 1000000 / 218
}

TEST(SolenoidInductance, StoresTheTurnsSquaredInSinglePrecision) {
  // 4097 x 4097 = 16785409 has no single: the stored 16785408 goes on.
  const CoilInductance coil = compute_solenoid_inductance(1, 4097, 1);
  EXPECT_EQ(coil.turns_squared_, 16785408.0f);
  EXPECT_EQ(coil.inductance_, 883442.5f);  // 16785408 / 19; 16785409 / 19 would give 883442.5625
}

TEST(SolenoidInductance, NegativeDimensionsGoIntoTheFormula) {
  // Radius -1, length 2: 1 x 100 / (-9 + 20).
  EXPECT_EQ(compute_solenoid_inductance(-1, 10, 2).inductance_, 100.0f / 11.0f);
}

TEST(SpiralInductance, WorkedExample) {
  const CoilInductance coil = compute_spiral_inductance(5, 3, 10);
  EXPECT_EQ(coil.radius_squared_, 25.0f);
  EXPECT_EQ(coil.turns_squared_, 100.0f);
  EXPECT_EQ(coil.inductance_, 34.246574f);  // 2500 / 73
}

TEST(CoilInductanceFaults, ZeroDenominatorIsADivisionByZero) {
  // Solenoid: 9 x (-10) + 10 x 9 = 0.  Spiral: 8 x (-11) + 11 x 8 = 0.
  EXPECT_EQ(fault_of([] { compute_solenoid_inductance(-10, 5, 9); }), Kind::DivisionByZero);
  EXPECT_EQ(fault_of([] { compute_spiral_inductance(-11, 8, 5); }), Kind::DivisionByZero);
}

TEST(CoilInductanceFaults, HugeEntriesOverflow) {
  EXPECT_EQ(fault_of([] { compute_solenoid_inductance(5e29f, 1, 1); }), Kind::Overflow);
  EXPECT_EQ(fault_of([] { compute_spiral_inductance(1, 1, 1e20f); }), Kind::Overflow);
  // Each square fits, their product does not.
  EXPECT_EQ(fault_of([] { compute_spiral_inductance(1e15f, 1, 1e15f); }), Kind::Overflow);
}

}  // namespace
}  // namespace korvex
