#include "secondary/secondary_coil_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rules/arithmetic.h"
#include "rules/number_format.h"
#include "secondary/wire_gauge_table.h"

namespace korvex {
namespace {

// Length 20, diameter 5, gauge 24: every stored step as the report shows it.
TEST(SecondaryCoilCalc, WorkedExampleStepByStep) {
  const SecondaryCoilResults r = compute_secondary_coil(20.f, 5.f, 0.0215f);
  struct Step {
    const char* name;
    float value;
    const char* shown;
  };
  const Step steps[] = {
      {"bare diameter", r.bare_diameter, " .0197 "},
      {"turns", r.turns, " 930.2325 "},
      {"frequency factor", r.frequency_factor, " 3.333407E-04 "},
      {"resonant frequency", r.resonant_frequency, " 333.3407 "},
      {"wire length", r.wire_length, " 1217.054 "},
      {"aspect ratio", r.aspect_ratio, " 4 "},
      {"radius", r.radius, " 2.5 "},
      {"inductance first value", r.inductance_first_uh, " 24307.1 "},
      {"inductance mH", r.inductance_mh, " 24.3071 "},
      {"inductance second value", r.inductance_second_uh, " 24307.1 "},
      {"frequency MHz", r.frequency_mhz, " .3333407 "},
      {"resistance factor", r.resistance_factor, " .5861489 "},
      {"RF resistance", r.rf_resistance, " 356.6875 "},
      {"inductive reactance", r.reactance, " 50883.98 "},
      {"unloaded Q", r.unloaded_q, " 142.657 "},
      {"frequency squared", r.frequency_mhz_squared, " .111116 "},
      {"inductance H", r.inductance_h, " .0243071 "},
      {"self-capacitance", r.self_capacitance_pf, " 9.389954 "},
      {"loaded Q", r.loaded_q, " 50.94894 "},
      {"lowered frequency", r.lowered_frequency, " 235.6719 "},
  };
  for (const Step& step : steps) EXPECT_EQ(format_free(step.value), step.shown) << step.name;
}

// The approximate figures a designer checks the example against.
TEST(SecondaryCoilCalc, WorkedExampleEngineeringFigures) {
  const SecondaryCoilResults r = compute_secondary_coil(20.f, 5.f, 0.0215f);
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
  EXPECT_FALSE(inductance_too_low(r));
}

TEST(SecondaryCoilCalc, EveryStepIsRoundedToSingleWhenStored) {
  const SecondaryCoilResults r = compute_secondary_coil(20.f, 5.f, 0.0215f);
  // The second inductance comes back from the rounded millihenry value, so it
  // can differ from the first one in the last place; the frequency squared is
  // the square of the rounded MHz value.
  EXPECT_EQ(r.inductance_second_uh, static_cast<float>(double(r.inductance_mh) * 1000));
  EXPECT_EQ(r.frequency_mhz_squared, static_cast<float>(double(r.frequency_mhz) * r.frequency_mhz));
  EXPECT_EQ(r.bare_diameter, static_cast<float>(double(0.0215f) - 0.0018));
}

struct RatioCase {
  float length;
  float diameter;
  AspectRatioCheck expected;
};

TEST(SecondaryCoilCalc, AspectRatioLimits) {
  const RatioCase cases[] = {
      {18.f, 4.f, AspectRatioCheck::Accepted},   // exactly 4.5
      {5.f, 4.f, AspectRatioCheck::Accepted},    // exactly 1.25
      {16.f, 4.f, AspectRatioCheck::Accepted},
      {18.1f, 4.f, AspectRatioCheck::TooHigh},
      {4.9f, 4.f, AspectRatioCheck::TooLow},
      {10.f, -4.f, AspectRatioCheck::TooHigh},   // a negative diameter is never accepted
      {-10.f, -4.f, AspectRatioCheck::TooHigh},
      {-20.f, -4.f, AspectRatioCheck::TooLow},
      {-10.f, 4.f, AspectRatioCheck::TooLow},    // a negative length with a positive diameter
      // 4.5 x 0.11 is just below the single 0.495 and 1.25 x 0.05 just above
      // the single 0.0625: both would pass if the products were rounded first.
      {0.495f, 0.11f, AspectRatioCheck::TooHigh},
      {0.0625f, 0.05f, AspectRatioCheck::TooLow},
  };
  for (const RatioCase& c : cases) {
    EXPECT_EQ(check_aspect_ratio(c.length, c.diameter), c.expected) << c.length << " / " << c.diameter;
  }
  // The two unrounded cases really are ties once rounded to single.
  EXPECT_EQ(static_cast<float>(4.5 * double(0.11f)), 0.495f);
  EXPECT_EQ(static_cast<float>(1.25 * double(0.05f)), 0.0625f);
}

TEST(SecondaryCoilCalc, TurnCountLimits) {
  struct Case {
    float turns;
    TurnCountCheck expected;
  };
  const Case cases[] = {
      {350.f, TurnCountCheck::Accepted},
      {1000.f, TurnCountCheck::Accepted},
      {675.f, TurnCountCheck::Accepted},
      {1000.5f, TurnCountCheck::TooMany},
      {std::nextafter(1000.f, 2000.f), TurnCountCheck::TooMany},
      {349.9f, TurnCountCheck::TooFew},
      {std::nextafter(350.f, 0.f), TurnCountCheck::TooFew},
      {0.f, TurnCountCheck::TooFew},
  };
  for (const Case& c : cases) EXPECT_EQ(check_turn_count(c.turns), c.expected) << c.turns;
}

// Windings that land exactly on the limits and just beyond them.
TEST(SecondaryCoilCalc, WindingsAtTheTurnCountLimits) {
  EXPECT_EQ(winding_turns(11.f, 0.011f), 1000.f);
  EXPECT_EQ(winding_turns(104.1f, 0.1041f), 1000.f);
  EXPECT_EQ(winding_turns(3.85f, 0.011f), 350.f);
  EXPECT_EQ(winding_turns(7.525f, 0.0215f), 350.f);
  EXPECT_EQ(winding_turns(11.0055f, 0.011f), 1000.5f);
  EXPECT_EQ(winding_turns(3.8489f, 0.011f), 349.9f);
}

TEST(SecondaryCoilCalc, TurnCountOfAnEnormousLengthOverflows) {
  EXPECT_THROW(winding_turns(1e38f, 0.1041f), NumericFault);
  EXPECT_EQ(winding_turns(3e36f, 0.1041f), static_cast<float>(3e36 / double(0.1041f)));
}

TEST(SecondaryCoilCalc, FiveMillihenryIsEnough) {
  // Diameter 6.1, gauge 14: length 26.3265 gives exactly 5 mH, 26.3264 just under.
  const SecondaryCoilResults five = compute_secondary_coil(26.3265f, 6.1f, 0.0666f);
  EXPECT_EQ(five.inductance_mh, 5.f);
  EXPECT_FALSE(inductance_too_low(five));
  const SecondaryCoilResults under = compute_secondary_coil(26.3264f, 6.1f, 0.0666f);
  EXPECT_LT(under.inductance_mh, 5.f);
  EXPECT_TRUE(inductance_too_low(under));
}

// Across the accepted inputs (every gauge, the turn count and aspect ratio
// limits and between) every value is finite and positive.
TEST(SecondaryCoilCalc, AcceptedWindingsGiveFinitePositiveValues) {
  for (const WireGauge& gauge : WireGaugeTable::rows) {
    for (const double turns : {350.0, 600.0, 1000.0}) {
      const float length = static_cast<float>(turns * gauge.diameter);
      for (const double ratio : {1.25, 2.5, 4.5}) {
        const float diameter = static_cast<float>(length / ratio);
        if (check_aspect_ratio(length, diameter) != AspectRatioCheck::Accepted) continue;
        if (check_turn_count(winding_turns(length, gauge.diameter)) != TurnCountCheck::Accepted) continue;
        const SecondaryCoilResults r = compute_secondary_coil(length, diameter, gauge.diameter);
        const float fields[] = {r.bare_diameter, r.turns, r.frequency_factor, r.resonant_frequency,
                                r.wire_length, r.aspect_ratio, r.radius, r.inductance_first_uh,
                                r.inductance_mh, r.inductance_second_uh, r.frequency_mhz,
                                r.resistance_factor, r.rf_resistance, r.reactance, r.unloaded_q,
                                r.frequency_mhz_squared, r.inductance_h, r.self_capacitance_pf,
                                r.loaded_q, r.lowered_frequency};
        for (const float field : fields) {
          EXPECT_TRUE(std::isfinite(field) && field > 0) << gauge.gauge << " " << length << " " << diameter;
        }
      }
    }
  }
}

TEST(WireGaugeTable, ElevenEvenGaugesWithTheirDiameters) {
  ASSERT_EQ(WireGaugeTable::rows.size(), 11u);
  const float diameters[] = {0.1041f, 0.0833f, 0.0666f, 0.0529f, 0.0423f, 0.034f,
                             0.027f, 0.0215f, 0.0172f, 0.0137f, 0.011f};
  for (int i = 0; i < 11; ++i) {
    const float gauge = static_cast<float>(10 + 2 * i);
    const WireGauge* row = WireGaugeTable::find(gauge);
    ASSERT_NE(row, nullptr) << gauge;
    EXPECT_EQ(row->gauge, gauge);
    EXPECT_EQ(row->diameter, diameters[i]) << gauge;
  }
  for (const float other : {0.f, 8.f, 9.f, 11.f, 24.5f, 29.f, 31.f, 32.f, -24.f}) {
    EXPECT_EQ(WireGaugeTable::find(other), nullptr) << other;
  }
}

}  // namespace
}  // namespace korvex
