#include "primary/primary_tuning.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <type_traits>

#include "primary/spiral_values.h"

namespace korvex {
namespace {

using testing::kWorkedGeometry;

// A tuning holds its taps in place, as a design does.
static_assert(std::is_trivially_copyable_v<PrimaryTuning>);

// ---- Independent references: the formulas in double, from the geometry ------

// uH that resonate with `capacitance` uF at `frequency` kHz.
double reference_needed(double frequency, double capacitance) {
  return 1e6 / (frequency * frequency * 39.47 * capacitance);
}

// Wheeler's flat spiral at a real number of turns: n conductors and n - 1 gaps.
double reference_wheeler(const SpiralGeometry& g, double n) {
  const double width = g.conductor_diameter * n + g.turn_spacing * (n - 1);
  const double radius = width / 2 + g.secondary_diameter / 2.0 + g.inside_clearance;
  return radius * radius * n * n / (8 * radius + 11 * width);
}

// The spiral's centre line from the inside end to turn t, summed in small
// straight pieces: turn 1 at the inside end, half a conductor outside the
// i.d., one pitch further out per turn.
double reference_length(const SpiralGeometry& g, double t) {
  const double start = g.inside_clearance + g.secondary_diameter / 2.0 + g.conductor_diameter / 2.0;
  const double pitch = double(g.conductor_diameter) + g.turn_spacing;
  const int pieces = 20000;
  const double end = 2 * std::numbers::pi * (t - 1);
  double length = 0;
  double x0 = start;
  double y0 = 0;
  for (int i = 1; i <= pieces; ++i) {
    const double theta = end * i / pieces;
    const double r = start + pitch * theta / (2 * std::numbers::pi);
    const double x = r * std::cos(theta);
    const double y = r * std::sin(theta);
    length += std::hypot(x - x0, y - y0);
    x0 = x;
    y0 = y;
  }
  return length;
}

// ---- What every tuning must hold ----------------------------------------------

// The wound coil holds a tap for every frequency of the range unless it is
// the most turns there are; each tap's fractional turn has its frequency's
// inductance by Wheeler's formula; the clip's length is the centre line's.
void expect_sound_tuning(const SpiralPrimary& primary, const PrimaryTuning& tuning, const std::string& where) {
  SCOPED_TRACE(where);
  ASSERT_EQ(tuning.verdict, TuningVerdict::Accepted);
  const SpiralGeometry& g = primary.inputs.geometry;
  const double capacitance = primary.inputs.capacitance;
  EXPECT_GE(tuning.wound.turns, primary.coil.turns);
  EXPECT_LE(tuning.wound.turns, kLastSpiralTurns);
  EXPECT_LE(tuning.low_frequency, tuning.tuned_frequency);
  EXPECT_GE(tuning.high_frequency, tuning.tuned_frequency);

  const PrimaryTap* low = tuning.tap(TapRole::Low);
  const PrimaryTap* high = tuning.tap(TapRole::High);
  ASSERT_NE(low, nullptr);
  ASSERT_NE(high, nullptr);
  if (std::isnan(tuning.reaches_down_to)) {
    // The search's own rule for the low end: the tap lies in its last turn.
    EXPECT_FALSE(std::isnan(low->turns));
    EXPECT_GT(low->turns, tuning.wound.turns - 1);
    EXPECT_LE(low->turns, tuning.wound.turns);
  } else {
    // The most turns there are, and how far down they reach.
    EXPECT_EQ(tuning.wound.turns, kLastSpiralTurns);
    EXPECT_TRUE(std::isnan(low->turns));
    EXPECT_TRUE(std::isnan(low->conductor_length));
    EXPECT_GT(tuning.reaches_down_to, tuning.low_frequency);
    EXPECT_NEAR(reference_needed(tuning.reaches_down_to, capacitance), reference_wheeler(g, kLastSpiralTurns),
                1e-4 * reference_wheeler(g, kLastSpiralTurns));
  }
  EXPECT_FALSE(std::isnan(high->turns));

  for (const PrimaryTap& tap : tuning.tap_list()) {
    SCOPED_TRACE(std::string(tap_role_key(tap.role)));
    if (std::isnan(tap.turns)) {
      // Only a frequency below what the wound turns reach has no tap.
      EXPECT_GT(reference_needed(tap.frequency, capacitance), reference_wheeler(g, tuning.wound.turns) * (1 - 1e-5));
      continue;
    }
    EXPECT_GE(tap.turns, 1);
    EXPECT_LE(tap.turns, tuning.wound.turns);
    const double needed = reference_needed(tap.frequency, capacitance);
    EXPECT_NEAR(reference_wheeler(g, tap.turns), needed, 2e-5 * needed);
    EXPECT_NEAR(tap.conductor_length, reference_length(g, tap.turns), 1e-3 * tap.conductor_length + 1e-3);
  }
  // A higher frequency needs less inductance, so its tap lies further in.
  for (const PrimaryTap& a : tuning.tap_list()) {
    for (const PrimaryTap& b : tuning.tap_list()) {
      if (a.frequency > b.frequency && !std::isnan(b.turns)) {
        EXPECT_LE(a.turns, b.turns);
      }
    }
  }
}

SpiralPrimary design(float frequency, float capacitance, SpiralGeometry geometry) {
  return design_spiral_primary({frequency, capacitance, geometry});
}

// The builders' first coil: a 6 in form with 22 gauge over 24 in, a 15 kV
// 60 mA neon's 0.0075 uF, 0.25 in tubing at 0.25 in, 0.5 in inside.
constexpr SpiralGeometry kFirstCoilGeometry{6.f, 0.25f, 0.25f, 0.5f};
constexpr float kFirstCoilFrequency = 205.5278f;
constexpr float kFirstCoilCapacitance = 0.007507575f;

TEST(PrimaryTuning, TheFirstCoilWindsFifteenTurnsAndSaysHowFarDownTheyReach) {
  const SpiralPrimary primary = design(kFirstCoilFrequency, kFirstCoilCapacitance, kFirstCoilGeometry);
  ASSERT_EQ(primary.verdict, SpiralPrimaryVerdict::Accepted);
  ASSERT_EQ(primary.coil.tap_after_turn, 14);
  const PrimaryTuning tuning = tune_spiral_primary(primary, 10, {.computed = kFirstCoilFrequency});
  expect_sound_tuning(primary, tuning, "first coil");
  EXPECT_EQ(tuning.wound.turns, 15);
  EXPECT_NEAR(tuning.low_frequency, 184.975, 1e-3);
  EXPECT_NEAR(tuning.high_frequency, 226.081, 1e-3);
  EXPECT_NEAR(tuning.reaches_down_to, 201.0, 0.05);
  const PrimaryTap* quiet = tuning.tap(TapRole::Computed);
  ASSERT_NE(quiet, nullptr);
  EXPECT_GT(quiet->turns, 14);
  EXPECT_LT(quiet->turns, 15);
}

// The primary's inputs with one of them changed, by the suggestion's option.
SpiralPrimaryInputs changed(SpiralPrimaryInputs inputs, std::string_view option, float value) {
  if (option == "capacitance") inputs.capacitance = value;
  if (option == "spacing") inputs.geometry.turn_spacing = value;
  if (option == "conductor-diameter") inputs.geometry.conductor_diameter = value;
  return inputs;
}

// Whether the tuning of `inputs` holds its whole range, the range of the
// original tuning (a changed capacitance leaves the frequencies as they are).
bool holds(const SpiralPrimaryInputs& inputs, float margin) {
  const SpiralPrimary primary = design_spiral_primary(inputs);
  if (primary.verdict != SpiralPrimaryVerdict::Accepted) return false;
  return std::isnan(tune_spiral_primary(primary, margin, {.computed = inputs.frequency}).reaches_down_to);
}

// Every suggestion holds the range, and one step of its last digit below it
// does not.
void expect_exact_suggestions(const SpiralPrimary& primary, const PrimaryTuning& tuning, float margin) {
  for (const TuningSuggestion& s : tuning.suggestion_list()) {
    SCOPED_TRACE(std::string(s.option) + " " + std::to_string(s.value));
    EXPECT_TRUE(holds(changed(primary.inputs, s.option, s.value), margin));
    const float below = static_cast<float>(double(s.value) - std::pow(10.0, -s.decimals));
    EXPECT_FALSE(holds(changed(primary.inputs, s.option, below), margin));
  }
}

TEST(PrimaryTuning, SuggestionsForTheFirstCoilHoldTheRangeExactly) {
  const SpiralPrimary primary = design(kFirstCoilFrequency, kFirstCoilCapacitance, kFirstCoilGeometry);
  const PrimaryTuning tuning = tune_spiral_primary(primary, 10, {.computed = kFirstCoilFrequency});
  ASSERT_EQ(tuning.suggestion_count, 3u);
  EXPECT_EQ(tuning.suggestions[0].option, "capacitance");
  EXPECT_FLOAT_EQ(tuning.suggestions[0].value, 0.00887f);
  EXPECT_EQ(tuning.suggestions[1].option, "spacing");
  EXPECT_FLOAT_EQ(tuning.suggestions[1].value, 0.62f);
  EXPECT_EQ(tuning.suggestions[2].option, "conductor-diameter");
  EXPECT_FLOAT_EQ(tuning.suggestions[2].value, 0.59f);
  expect_exact_suggestions(primary, tuning, 10);
  // A coil whose turns hold the range needs none.
  const SpiralPrimary roomy = design(300, 0.01f, kWorkedGeometry);
  EXPECT_EQ(tune_spiral_primary(roomy, 10, {.computed = 300}).suggestion_count, 0u);
}

TEST(PrimaryTuning, ATableOfCoilsHoldsTheirRange) {
  struct Case {
    float frequency, capacitance;
    SpiralGeometry geometry;
    float margin;
  };
  const Case cases[] = {
      {200, 0.01f, kWorkedGeometry, 10},  // 13 turns tuned, 15 wound
      {300, 0.01f, kWorkedGeometry, 10},  // room to spare
      {300, 0.01f, kWorkedGeometry, 0},   // a range of one frequency
      {300, 0.01f, kWorkedGeometry, 50},  // the widest range
      {500, 0.02f, {4.f, 0.375f, 0.5f, 1.f}, 25},
      {150, 0.05f, {10.f, 0.5f, 1.f, 2.f}, 10},
      {1000, 0.002f, {3.f, 0.25f, 0.25f, 0.25f}, 10},
      {kFirstCoilFrequency, kFirstCoilCapacitance, kFirstCoilGeometry, 10},
  };
  for (const Case& c : cases) {
    const SpiralPrimary primary = design(c.frequency, c.capacitance, c.geometry);
    ASSERT_EQ(primary.verdict, SpiralPrimaryVerdict::Accepted) << c.frequency;
    expect_sound_tuning(primary, tune_spiral_primary(primary, c.margin, {.computed = c.frequency}),
                        std::to_string(c.frequency) + " kHz, " + std::to_string(c.margin) + " %");
  }
}

TEST(PrimaryTuning, RandomCoilsHoldTheirRange) {
  std::mt19937 random(2026u);
  const auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
  int tuned = 0;
  int reaching = 0;
  int suggested = 0;
  while (tuned < 300) {
    const SpiralGeometry geometry{uniform(2, 12), uniform(0.1f, 0.6f), uniform(0.25f, 1), uniform(0.2f, 3)};
    const float frequency = uniform(60, 900);
    const float capacitance = uniform(0.002f, 0.05f);
    const SpiralPrimary primary = design(frequency, capacitance, geometry);
    if (primary.verdict != SpiralPrimaryVerdict::Accepted) continue;
    const float margin = uniform(0, 50);
    // Now and then a measured frequency the primary is tuned to, and a
    // running one below it.
    const float measured = tuned % 3 == 0 ? frequency : kNotComputed;
    const float computed = tuned % 3 == 0 ? frequency * uniform(0.95f, 1.05f) : frequency;
    const float running = tuned % 2 == 0 ? frequency * uniform(0.7f, 1) : kNotComputed;
    const PrimaryTuning tuning =
        tune_spiral_primary(primary, margin, {.computed = computed, .measured = measured, .running = running});
    expect_sound_tuning(primary, tuning, std::to_string(tuned));
    if (!std::isnan(running) && running < tuning.tuned_frequency * (100 - margin) / 100 * 0.9999f) {
      EXPECT_EQ(tuning.low_frequency, running);
    }
    // The measured frequency is the tuned one, so its tap is always inside.
    if (!std::isnan(measured)) {
      EXPECT_FALSE(std::isnan(tuning.tap(TapRole::Measured)->turns));
    }
    if (std::isnan(measured) && std::isnan(running)) expect_exact_suggestions(primary, tuning, margin);
    if (!std::isnan(tuning.reaches_down_to)) ++reaching;
    suggested += static_cast<int>(tuning.suggestion_count);
    ++tuned;
  }
  // The draw holds coils of both kinds, and suggestions to check.
  EXPECT_GT(reaching, 20);
  EXPECT_GT(suggested, 20);
}

TEST(PrimaryTuning, TheTapsComeInTheirOrder) {
  const SpiralPrimary primary = design(300, 0.01f, kWorkedGeometry);
  const PrimaryTuning all = tune_spiral_primary(primary, 10, {.computed = 305, .measured = 300, .running = 295});
  ASSERT_EQ(all.tap_count, 5u);
  const TapRole order[] = {TapRole::Computed, TapRole::Measured, TapRole::Running, TapRole::Low, TapRole::High};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(all.taps[i].role, order[i]);
  EXPECT_EQ(all.tuned_frequency, 300);
  const PrimaryTuning plain = tune_spiral_primary(primary, 10, {.computed = 300});
  EXPECT_EQ(plain.tap_count, 3u);
  EXPECT_EQ(plain.tap(TapRole::Measured), nullptr);
}

TEST(PrimaryTuning, RefusesAMarginOutsideItsLimitsAndTunesNoRefusedPrimary) {
  const SpiralPrimary primary = design(300, 0.01f, kWorkedGeometry);
  for (const float margin : {-1.f, 50.01f, 100.f}) {
    const PrimaryTuning tuning = tune_spiral_primary(primary, margin, {.computed = 300});
    EXPECT_EQ(tuning.verdict, TuningVerdict::MarginOutOfRange) << margin;
    EXPECT_EQ(tuning_verdict_key(tuning.verdict), "tuning-margin-out-of-range");
    EXPECT_EQ(tuning.tap_count, 0u);
  }
  EXPECT_EQ(tune_spiral_primary(primary, 50, {.computed = 300}).verdict, TuningVerdict::Accepted);
  const SpiralPrimary refused = design(100, 0.02f, kWorkedGeometry);  // 15 turns are too few
  ASSERT_NE(refused.verdict, SpiralPrimaryVerdict::Accepted);
  EXPECT_EQ(tune_spiral_primary(refused, 10, {.computed = 100}).verdict, TuningVerdict::NotTuned);
}

TEST(TapTurns, AWholeTurnsInductanceIsThatTurnAndTheEndsBoundIt) {
  for (int n = 3; n <= 15; ++n) {
    const float whole = spiral_inductance(kWorkedGeometry, n);
    EXPECT_EQ(whole, testing::inductance_at(kWorkedGeometry, n)) << n;  // the search's own line
    EXPECT_NEAR(tap_turns(kWorkedGeometry, whole, 15), n, 1e-5) << n;
  }
  // Beyond the wound turns, or less than the first turn: no tap.
  EXPECT_TRUE(std::isnan(tap_turns(kWorkedGeometry, spiral_inductance(kWorkedGeometry, 12) * 1.001f, 12)));
  EXPECT_TRUE(std::isnan(tap_turns(kWorkedGeometry, spiral_inductance(kWorkedGeometry, 1) * 0.999f, 12)));
  EXPECT_EQ(tap_turns(kWorkedGeometry, spiral_inductance(kWorkedGeometry, 1), 12), 1);
}

TEST(TapConductorLength, FromTheInsideEndAlongTheCentreLine) {
  EXPECT_EQ(tap_conductor_length(kWorkedGeometry, 1), 0);
  // One turn on from the inside end: a revolution of the centre line that
  // starts at 3.875 in and climbs 0.5 in, close to 2 pi x its mean radius.
  EXPECT_NEAR(tap_conductor_length(kWorkedGeometry, 2), 2 * std::numbers::pi * 4.125, 0.01);
  EXPECT_NEAR(tap_conductor_length(kWorkedGeometry, 11.4f), reference_length(kWorkedGeometry, 11.4), 1e-3);
  // A spiral with no climb has no length to give.
  EXPECT_TRUE(std::isnan(tap_conductor_length({6.f, -0.25f, 0.25f, 0.5f}, 3)));
}

}  // namespace
}  // namespace korvex
