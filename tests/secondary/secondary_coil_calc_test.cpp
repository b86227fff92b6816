/*
 * Checks the secondary coil calculation from length, diameter and gauge to the finished figures.
 * design_secondary_coil works as a chain: aspect ratio, gauge, turn count, then the electrical
 * values and the inductance limit. A refusal before the electrical values leaves the later results
 * as NaN, while too little inductance is judged with the results filled in. The tests run the
 * whole chain at and just past each limit, and also call the ratio check, the gauge check and the
 * wire table lookup on their own.
 */
#include "secondary/secondary_coil_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rules/arithmetic.h"
#include "rules/number_format.h"
#include "rules/wire_table.h"

namespace korvex {
namespace {

// Drops the verdict, so it suits only inputs known to be accepted; otherwise some of the results
// may be NaN.
SecondaryCoilResults results_of(float length, float diameter, float gauge) {
  return design_secondary_coil({length, diameter, gauge}).results;
}

// Length 20, diameter 5, gauge 24: every value as the report shows it.
TEST(SecondaryCoilCalc, WorkedExample) {
  const SecondaryCoil coil = design_secondary_coil({20.f, 5.f, 24.f});
  EXPECT_EQ(coil.verdict, SecondaryCoilVerdict::Accepted);
  EXPECT_EQ(coil.wire->diameter, 0.0215f);
  const SecondaryCoilResults& r = coil.results;
  struct Step {
    const char* name;
    float value;
    const char* shown;
  };
  // Comparing the printed text pins the digits a user sees, including the blank on either side.
  // The figures build on each other: 20 / 0.0215 gives 930.2325 turns, and 930.2325 x 3.14 x 5 /
  // 12 gives 1217.054 feet. A fuller pi would give about 1217.67 and fail. Likewise 50883.98 /
  // 356.6875 gives the unloaded Q of 142.657.
  const Step steps[] = {
      {"turns", r.turns, " 930.2325 "},
      {"resonant frequency", r.resonant_frequency, " 333.3407 "},
      {"wire length", r.wire_length, " 1217.054 "},
      {"aspect ratio", r.aspect_ratio, " 4 "},
      {"inductance mH", r.inductance_mh, " 24.3071 "},
      {"RF resistance", r.rf_resistance, " 356.6875 "},
      {"inductive reactance", r.reactance, " 50883.98 "},
      {"unloaded Q", r.unloaded_q, " 142.657 "},
      {"self-capacitance", r.self_capacitance_pf, " 9.389954 "},
      {"loaded Q", r.loaded_q, " 50.94894 "},
      {"lowered frequency", r.lowered_frequency, " 235.6719 "},
  };
  for (const Step& step : steps) EXPECT_EQ(format_free(step.value), step.shown) << step.name;
}

// The approximate figures a designer checks the example against.
TEST(SecondaryCoilCalc, WorkedExampleEngineeringFigures) {
  const SecondaryCoilResults r = results_of(20.f, 5.f, 24.f);
  // Each tolerance is half a unit in the last digit quoted, so 930.2 allows 0.05 and 24.31 allows
  // 0.005.
  EXPECT_NEAR(r.turns, 930.2, 0.05);
  EXPECT_NEAR(r.resonant_frequency, 333.3, 0.05);
  EXPECT_NEAR(r.wire_length, 1217, 0.5);
  EXPECT_EQ(r.aspect_ratio, 4.f);
  EXPECT_NEAR(r.inductance_mh, 24.31, 0.005);
  EXPECT_NEAR(r.rf_resistance, 356.7, 0.05);
  EXPECT_NEAR(r.reactance, 50884, 0.5);
  EXPECT_NEAR(r.unloaded_q, 142.7, 0.05);
  EXPECT_NEAR(r.self_capacitance_pf, 9.39, 0.005);
  EXPECT_NEAR(r.loaded_q, 50.95, 0.005);
  EXPECT_NEAR(r.lowered_frequency, 235.7, 0.05);
}

struct RatioCase {
  float length;
  float diameter;
  SecondaryCoilVerdict expected;
};

TEST(SecondaryCoilCalc, AspectRatioLimits) {
  // Both limits are inclusive. The negative rows show that length is held against multiples of the
  // diameter, the upper limit first, rather than divided by it: -10 / -4 would be an acceptable
  // 2.5, but -10 is greater than 4.5 x -4 = -18 and so counts as too high. With -20 that test
  // passes, and -20 is below 1.25 x -4 = -5, so it is too low.
  const RatioCase cases[] = {
      {18.f, 4.f, SecondaryCoilVerdict::Accepted},  // exactly 4.5
      {5.f, 4.f, SecondaryCoilVerdict::Accepted},   // exactly 1.25
      {16.f, 4.f, SecondaryCoilVerdict::Accepted},
      {18.1f, 4.f, SecondaryCoilVerdict::AspectRatioTooHigh},
      {4.9f, 4.f, SecondaryCoilVerdict::AspectRatioTooLow},
      {10.f, -4.f, SecondaryCoilVerdict::AspectRatioTooHigh},  // a negative diameter is never accepted
      {-10.f, -4.f, SecondaryCoilVerdict::AspectRatioTooHigh},
      {-20.f, -4.f, SecondaryCoilVerdict::AspectRatioTooLow},
      {-10.f, 4.f, SecondaryCoilVerdict::AspectRatioTooLow},  // a negative length with a positive diameter
      // 4.5 x 0.11 is just below the single 0.495 and 1.25 x 0.05 just above
      // the single 0.0625: both would pass if the products were rounded first.
      {0.495f, 0.11f, SecondaryCoilVerdict::AspectRatioTooHigh},
      {0.0625f, 0.05f, SecondaryCoilVerdict::AspectRatioTooLow},
  };
  for (const RatioCase& c : cases) {
    EXPECT_EQ(check_aspect_ratio(c.length, c.diameter), c.expected) << c.length << " / " << c.diameter;
  }
  // The two unrounded cases really are ties once rounded to single.
  EXPECT_EQ(static_cast<float>(4.5 * double(0.11f)), 0.495f);
  EXPECT_EQ(static_cast<float>(1.25 * double(0.05f)), 0.0625f);
}

// Windings that land exactly on the turn count limits and just beyond them;
// a refused count is still computed, for the report's first line.
TEST(SecondaryCoilCalc, TurnCountLimits) {
  struct Case {
    float length;
    float diameter;
    float gauge;
    float turns;
    SecondaryCoilVerdict expected;
  };
  // Turns are the length divided by the wire's diameter: 11 / 0.011 = 1000 and 7.525 / 0.0215 =
  // 350, both still accepted. The diameters keep every aspect ratio between 1.25 and 4.5, so that
  // the turn count alone decides the verdict.
  const Case cases[] = {
      {11.f, 4.f, 30.f, 1000.f, SecondaryCoilVerdict::Accepted},
      {104.1f, 30.f, 10.f, 1000.f, SecondaryCoilVerdict::Accepted},
      {7.525f, 5.f, 24.f, 350.f, SecondaryCoilVerdict::Accepted},
      {11.0055f, 4.f, 30.f, 1000.5f, SecondaryCoilVerdict::TooManyTurns},
      {3.8489f, 1.f, 30.f, 349.9f, SecondaryCoilVerdict::TooFewTurns},
      {20.f, 5.f, 10.f, 192.123f, SecondaryCoilVerdict::TooFewTurns},
  };
  for (const Case& c : cases) {
    const SecondaryCoil coil = design_secondary_coil({c.length, c.diameter, c.gauge});
    EXPECT_EQ(coil.verdict, c.expected) << c.length;
    // Allows a few units in the last place, since the expected counts are written as short
    // decimals.
    EXPECT_FLOAT_EQ(coil.results.turns, c.turns) << c.length;
    if (c.expected != SecondaryCoilVerdict::Accepted) {
      EXPECT_TRUE(std::isnan(coil.results.resonant_frequency)) << "nothing beyond the turns is computed";
    }
  }
}

TEST(SecondaryCoilCalc, TurnCountOfAnEnormousLengthIsAnOverflow) {
  // The ratio of about 3.3 passes, so the chain reaches the division: 1e38 / 0.1041 is about
  // 9.6e38, beyond the largest single of 3.4e38. That is reported as a fault, not as too many
  // turns, and no count is kept. The 3e36 case below gives about 2.9e37, which fits and is stored
  // as usual.
  const SecondaryCoil coil = design_secondary_coil({1e38f, 3e37f, 10.f});
  EXPECT_EQ(coil.verdict, SecondaryCoilVerdict::Fault);
  EXPECT_EQ(coil.fault, Fault::Overflow);
  EXPECT_TRUE(std::isnan(coil.results.turns));
  EXPECT_EQ(design_secondary_coil({3e36f, 1e36f, 10.f}).results.turns, static_cast<float>(3e36 / double(0.1041f)));
}

TEST(SecondaryCoilCalc, GaugeChecks) {
  for (const float gauge : {10.f, 16.f, 24.f, 30.f}) {
    EXPECT_EQ(check_wire_gauge(gauge), SecondaryCoilVerdict::Accepted) << gauge;
  }
  // The range is tested before the table: 32 is out of range, whereas 11 and 24.5 lie between 10
  // and 30 and are merely missing from the table. 9.99 and 30.01 show that a gauge is not rounded
  // first.
  for (const float gauge : {0.f, 8.f, 9.99f, 30.01f, 32.f, -24.f}) {
    EXPECT_EQ(check_wire_gauge(gauge), SecondaryCoilVerdict::GaugeOutOfRange) << gauge;
  }
  for (const float gauge : {11.f, 24.5f, 29.f}) {
    EXPECT_EQ(check_wire_gauge(gauge), SecondaryCoilVerdict::GaugeNotInTable) << gauge;
  }
  // The chain tests the aspect ratio before the gauge.
  EXPECT_EQ(design_secondary_coil({40.f, 5.f, 11.f}).verdict, SecondaryCoilVerdict::AspectRatioTooHigh);
  // With a ratio of 4 the same gauge 11 is now reached and refused. Above, the ratio of 8 hid it.
  EXPECT_EQ(design_secondary_coil({20.f, 5.f, 11.f}).verdict, SecondaryCoilVerdict::GaugeNotInTable);
}

TEST(SecondaryCoilCalc, FiveMillihenryIsEnough) {
  // Diameter 6.1, gauge 14: length 26.3265 gives exactly 5 mH, 26.3264 just under.
  const SecondaryCoil five = design_secondary_coil({26.3265f, 6.1f, 14.f});
  // About 395 turns and a ratio of about 4.3 pass the earlier checks, so only the inductance can
  // refuse this coil. Exactly 5 is accepted.
  EXPECT_EQ(five.results.inductance_mh, 5.f);
  EXPECT_EQ(five.verdict, SecondaryCoilVerdict::Accepted);
  const SecondaryCoil under = design_secondary_coil({26.3264f, 6.1f, 14.f});
  EXPECT_LT(under.results.inductance_mh, 5.f);
  EXPECT_EQ(under.verdict, SecondaryCoilVerdict::NotEnoughInductance);
  EXPECT_FALSE(std::isnan(under.results.lowered_frequency)) << "a low coil is still reported in full";
}

// Across the accepted inputs (every gauge, the turn count and aspect ratio
// limits and between) every value is finite and positive.
TEST(SecondaryCoilCalc, AcceptedWindingsGiveFinitePositiveValues) {
  for (const Wire& wire : kWires) {
    for (const double turns : {350.0, 600.0, 1000.0}) {
      // Works backwards from the wanted turns and ratio to the inputs: 350 turns of gauge 24 give
      // a length of 7.525.
      const float length = static_cast<float>(turns * wire.diameter);
      for (const double ratio : {1.25, 2.5, 4.5}) {
        const float diameter = static_cast<float>(length / ratio);
        const SecondaryCoil coil = design_secondary_coil({length, diameter, wire.gauge});
        // Rounding to single can push a case that sits on a limit just past it, and such a refusal
        // has results left uncomputed. A low inductance is kept because its figures are complete.
        if (coil.verdict != SecondaryCoilVerdict::Accepted &&
            coil.verdict != SecondaryCoilVerdict::NotEnoughInductance) {
          continue;
        }
        // Goes through the field list rather than naming members, so a field added to that list is
        // checked here as well. NaN fails both conditions.
        for (const ResultField<SecondaryCoil>& field : secondary_coil_fields()) {
          const float value = field.value(coil);
          EXPECT_TRUE(std::isfinite(value) && value > 0) << field.key << " " << wire.gauge << " " << length;
        }
      }
    }
  }
}

TEST(WireTable, ElevenEvenGaugesWithTheirDiameters) {
  ASSERT_EQ(kWires.size(), 11u);
  const float diameters[] = {0.1041f, 0.0833f, 0.0666f, 0.0529f, 0.0423f, 0.034f,
                             0.027f,  0.0215f, 0.0172f, 0.0137f, 0.011f};
  // Index i stands for gauge 10 + 2i, so i = 7 is gauge 24 with 0.0215. The diameters above must
  // stay in that order.
  for (int i = 0; i < 11; ++i) {
    const float gauge = static_cast<float>(10 + 2 * i);
    const Wire* wire = find_wire(gauge);
    ASSERT_NE(wire, nullptr) << gauge;
    EXPECT_EQ(wire->gauge, gauge);
    EXPECT_EQ(wire->diameter, diameters[i]) << gauge;
  }
  // The lookup wants an exact match: 24.5 does not fall back to 24, and the sign is not ignored.
  for (const float other : {0.f, 8.f, 9.f, 11.f, 24.5f, 29.f, 31.f, 32.f, -24.f}) {
    EXPECT_EQ(find_wire(other), nullptr) << other;
  }
}

}  // namespace
}  // namespace korvex
