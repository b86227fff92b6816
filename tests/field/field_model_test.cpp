// The field model as a design: its convergence with resolution, what a
// top-load and a ceiling do, the mode it reports, and its refusals.

#include "field/field_model.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvex {
namespace {

// A 20 inch by 5 inch winding of 24 gauge wire (930 turns), 12 inches up.
FieldInputs example() {
  FieldInputs in;
  in.length = 20;
  in.diameter = 5;
  in.wire_diameter = 0.0215f;
  in.turns = 20 / 0.0215f;
  in.base_height = 12;
  return in;
}

FieldInputs with_toroid(float major, float minor) {
  FieldInputs in = example();
  in.top_load = TopLoadKind::Toroid;
  in.toroid_major = major;
  in.toroid_minor = minor;
  return in;
}

double frequency_at(FieldInputs in, int bands) {
  in.resolution = static_cast<float>(bands);
  const FieldModel model = design_field_model(in);
  EXPECT_EQ(model.verdict, FieldVerdict::Accepted);
  return model.results.frequency_khz();
}

// The change from doubling the bands falls at least as 1 / M, bare and
// loaded (the charge at a winding's ends is singular, which keeps it near
// first order), and the convergence the design reports is that of its own
// two resolutions.
TEST(FieldModel, ConvergesWithResolution) {
  for (const FieldInputs& in : {example(), with_toroid(24, 6)}) {
    const double f32 = frequency_at(in, 32);
    const double f64 = frequency_at(in, 64);
    const double f128 = frequency_at(in, 128);
    EXPECT_LT(std::fabs(f128 - f64), 0.7 * std::fabs(f64 - f32));
    EXPECT_LT(std::fabs(f128 / f64 - 1), 1e-3);
    FieldInputs at64 = in;
    at64.resolution = 64;
    const FieldResults r = design_field_model(at64).results;
    EXPECT_NEAR(r.convergence_pct, 100 * (f32 / f64 - 1), 1e-4);
    EXPECT_EQ(r.resolution, 64.f);
  }
}

// The top-load lowers the frequency; its capacitance in place is less than
// alone (the winding beside it shields it), and a lumped L and C with the
// equivalent values resonates where the model does.
TEST(FieldModel, TopLoadAndEquivalentCircuit) {
  const FieldResults bare = design_field_model(example()).results;
  const FieldResults loaded = design_field_model(with_toroid(24, 6)).results;
  EXPECT_TRUE(std::isnan(bare.loaded_frequency_khz));
  EXPECT_TRUE(std::isnan(bare.topload_in_place_pf));
  EXPECT_EQ(loaded.bare_frequency_khz, bare.bare_frequency_khz);
  EXPECT_LT(loaded.loaded_frequency_khz, 0.8 * bare.bare_frequency_khz);
  EXPECT_GT(loaded.topload_isolated_pf, loaded.topload_in_place_pf);
  EXPECT_GT(loaded.topload_in_place_pf, 0.5 * loaded.topload_isolated_pf);
  for (const FieldResults& r : {bare, loaded}) {
    const double lumped = 1 / (2 * 3.141592653589793 *
                               std::sqrt(r.equivalent_inductance_mh * 1e-3 * r.equivalent_capacitance_pf * 1e-12));
    EXPECT_NEAR(lumped / 1000, r.frequency_khz(), 1e-4 * r.frequency_khz());
    EXPECT_GT(r.overtones_khz[0], 1.5 * r.frequency_khz());
    EXPECT_GT(r.overtones_khz[1], r.overtones_khz[0]);
    // The first mode rises from 0 at the base to 1 at the top.
    EXPECT_EQ(r.voltage_profile.front(), 0.f);
    EXPECT_NEAR(r.voltage_profile.back(), 1.f, 1e-6);
    for (std::size_t i = 1; i < r.voltage_profile.size(); ++i)
      EXPECT_GT(r.voltage_profile[i], r.voltage_profile[i - 1]);
  }
  // With a big top-load the coil comes near a lumped circuit: its equivalent
  // inductance approaches the winding's whole (its low-frequency) one.
  EXPECT_GT(loaded.equivalent_inductance_mh, bare.equivalent_inductance_mh);
}

// A grounded ceiling raises the capacitance and lowers the frequency, the
// more the lower it hangs; raising the coil off the floor raises it.
TEST(FieldModel, Surroundings) {
  FieldInputs in = example();
  const double open = design_field_model(in).results.bare_frequency_khz;
  in.ceiling = 120;
  const double high = design_field_model(in).results.bare_frequency_khz;
  in.ceiling = 40;
  const double low = design_field_model(in).results.bare_frequency_khz;
  EXPECT_LT(high, open);
  EXPECT_LT(low, high);
  FieldInputs raised = example();
  raised.base_height = 48;
  EXPECT_GT(design_field_model(raised).results.bare_frequency_khz, open);
}

TEST(FieldModel, Defaults) {
  FieldInputs in = with_toroid(24, 6);
  in.base_height = kNotComputed;
  const FieldResults r = design_field_model(in).results;
  EXPECT_EQ(r.base_height_in, kDefaultBaseHeightIn);
  EXPECT_EQ(r.topload_height_in, 3.f);  // resting on the top turn
  EXPECT_EQ(r.resolution, static_cast<float>(kDefaultResolution));
}

TEST(FieldModel, Refusals) {
  struct Case {
    const char* what;
    FieldInputs in;
    FieldVerdict verdict;
  };
  FieldInputs crowded = example();
  crowded.turns = 1000;
  FieldInputs spindle = with_toroid(24, 13);
  FieldInputs sunk = with_toroid(24, 6);
  sunk.topload_height = 2;
  FieldInputs low_ceiling = with_toroid(24, 6);
  low_ceiling.ceiling = 40;  // the toroid's top is at 12 + 20 + 6 = 38 inches: just clear
  FieldInputs lower_ceiling = with_toroid(24, 6);
  lower_ceiling.ceiling = 37;
  FieldInputs coarse = example();
  coarse.resolution = 8;
  FieldInputs fractional = example();
  fractional.resolution = 40.5f;
  const auto bands = [](float count) {
    FieldInputs in = example();
    in.resolution = count;
    return in;
  };
  const Case cases[] = {
      {"turns that do not fit", crowded, FieldVerdict::TurnsDoNotFit},
      {"a spindle torus", spindle, FieldVerdict::TubeTooWide},
      {"a toroid sunk into the winding", sunk, FieldVerdict::TopLoadInWinding},
      {"a ceiling just above", low_ceiling, FieldVerdict::Accepted},
      {"a ceiling through the toroid", lower_ceiling, FieldVerdict::CeilingTooLow},
      {"too few bands", coarse, FieldVerdict::ResolutionOutOfRange},
      {"a fraction of a band", fractional, FieldVerdict::ResolutionOutOfRange},
      {"the fewest bands", bands(16), FieldVerdict::Accepted},
      {"a band fewer", bands(15), FieldVerdict::ResolutionOutOfRange},
      {"the most bands", bands(256), FieldVerdict::Accepted},
      {"a band more", bands(257), FieldVerdict::ResolutionOutOfRange},
  };
  for (const Case& c : cases) {
    const FieldModel model = design_field_model(c.in);
    EXPECT_EQ(model.verdict, c.verdict) << c.what;
    EXPECT_EQ(std::isnan(model.results.bare_frequency_khz), c.verdict != FieldVerdict::Accepted) << c.what;
    EXPECT_EQ(field_message(c.verdict).text.empty(), c.verdict == FieldVerdict::Accepted) << c.what;
  }
}

}  // namespace
}  // namespace korvex
