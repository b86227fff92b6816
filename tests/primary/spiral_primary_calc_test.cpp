#include "primary/spiral_primary_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "primary/spiral_values.h"

namespace korvex {
namespace {

using testing::inductance_at;
using testing::kWorkedGeometry;

// A design holds its turn lines in place: nothing in it owns memory.
static_assert(std::is_trivially_copyable_v<SpiralPrimary>);
static_assert(std::is_trivially_destructible_v<SpiralPrimary>);

SpiralPrimary design(float frequency, float capacitance, SpiralGeometry geometry = kWorkedGeometry) {
  return design_spiral_primary({frequency, capacitance, geometry});
}

std::vector<int> turns_of(std::span<const SpiralTurnLine> lines) {
  std::vector<int> turns;
  for (const SpiralTurnLine& line : lines) turns.push_back(line.turns);
  return turns;
}

std::vector<int> turns_from(int first, int last) {
  std::vector<int> turns;
  for (int n = first; n <= last; ++n) turns.push_back(n);
  return turns;
}

void expect_no_coil(const PrimaryCoil& coil) {
  EXPECT_TRUE(std::isnan(coil.turns));
  EXPECT_TRUE(std::isnan(coil.inductance));
  EXPECT_TRUE(std::isnan(coil.outer_diameter));
  EXPECT_TRUE(std::isnan(coil.inner_diameter));
  EXPECT_TRUE(std::isnan(coil.tap_after_turn));
}

struct NeededCase {
  float frequency;
  float capacitance;
  float needed;   // the stored single
  float roughly;  // the figure a user reads, to one decimal
};

TEST(NeededInductance, StoredInTwoStepsWithTheResonanceConstant) {
  const NeededCase cases[] = {
      {200.f, 0.01f, 63.3392487f, 63.3f},
      {100.f, 0.02f, 126.678497f, 126.7f},
      {1500.f, 0.5f, 0.0225206204f, 0.0f},
      {100.f, 0.0125f, 202.685577f, 202.7f},
      {16.f, 0.5f, 197.935135f, 197.9f},
      {999.5f, 0.002f, 12.6805258f, 12.7f},
      {50.f, 0.5f, 20.2685585f, 20.3f},
      // Rounding the henries before the scaling shows here: one step would give
      // 31.6696224, a single 39.47 31.6696205 and 39.478 31.6632023.
      {40.f, 0.5f, 31.6696243f, 31.7f},
  };
  for (const NeededCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.frequency << " kHz, " << c.capacitance << " uF");
    const float needed = needed_inductance(c.frequency, c.capacitance);
    EXPECT_EQ(needed, c.needed);
    EXPECT_NEAR(needed, c.roughly, 0.05f);
    EXPECT_EQ(design(c.frequency, c.capacitance).needed_inductance, c.needed);
  }
}

TEST(NeededInductance, NotComputedWhereAStepIsNotAFiniteSingle) {
  EXPECT_TRUE(std::isnan(needed_inductance(0.f, 0.01f)));      // division by zero
  EXPECT_TRUE(std::isnan(needed_inductance(1e-20f, 1e-20f)));  // henries beyond a single
  EXPECT_TRUE(std::isnan(needed_inductance(1e-15f, 1e-8f)));   // microhenries beyond a single
  EXPECT_FALSE(std::isnan(needed_inductance(1e-15f, 1e-3f)));
}

struct LimitCase {
  const char* what;
  float frequency;
  float capacitance;
  float spacing;
  SpiralPrimaryVerdict verdict;
};

// Each limit at its ends and beyond them, and the order of the chain: the
// frequency before the capacitance, both before the needed inductance, and
// that before the spacing.
TEST(SpiralPrimaryDesign, LimitsInTheOrderOfTheDialogue) {
  using V = SpiralPrimaryVerdict;
  const LimitCase cases[] = {
      {"lowest frequency", 16.f, 0.5f, 0.25f, V::TooLittleInductanceAtFifteenTurns},
      {"highest frequency", 1500.f, 0.002f, 0.25f, V::Accepted},
      {"below the lowest frequency", 15.9f, 0.01f, 0.25f, V::FrequencyOutOfRange},
      {"above the highest frequency", 1500.1f, 0.01f, 0.25f, V::FrequencyOutOfRange},
      {"no frequency", 0.f, 0.01f, 0.25f, V::FrequencyOutOfRange},
      {"negative frequency", -200.f, 0.01f, 0.25f, V::FrequencyOutOfRange},
      {"largest capacitance", 200.f, 0.5f, 0.25f, V::TooMuchInductanceAtThreeTurns},
      {"smallest capacitance", 1000.f, 0.002f, 0.25f, V::Accepted},
      {"above the largest capacitance", 200.f, 0.6f, 0.25f, V::CapacitanceTooLarge},
      {"below the smallest capacitance", 200.f, 0.001f, 0.25f, V::CapacitanceTooSmall},
      {"no capacitance", 200.f, 0.f, 0.25f, V::CapacitanceTooSmall},
      {"too much inductance needed", 100.f, 0.0125f, 0.25f, V::ExcessiveInductanceRequired},
      {"narrowest spacing", 200.f, 0.01f, 0.25f, V::Accepted},
      {"widest spacing", 200.f, 0.01f, 1.f, V::Accepted},
      {"below the narrowest spacing", 200.f, 0.01f, 0.2f, V::SpacingOutOfRange},
      {"above the widest spacing", 200.f, 0.01f, 1.5f, V::SpacingOutOfRange},
      {"frequency before capacitance", 15.9f, 0.6f, 0.2f, V::FrequencyOutOfRange},
      {"capacitance before spacing", 200.f, 0.6f, 0.2f, V::CapacitanceTooLarge},
      {"needed inductance before spacing", 100.f, 0.0125f, 0.2f, V::ExcessiveInductanceRequired},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    SpiralGeometry geometry = kWorkedGeometry;
    geometry.turn_spacing = c.spacing;
    const SpiralPrimary primary = design(c.frequency, c.capacitance, geometry);
    EXPECT_EQ(primary.verdict, c.verdict);
    EXPECT_EQ(primary.fault, Fault::None);
    const bool refused_input = c.verdict == V::FrequencyOutOfRange || c.verdict == V::CapacitanceTooLarge ||
                               c.verdict == V::CapacitanceTooSmall || c.verdict == V::ExcessiveInductanceRequired ||
                               c.verdict == V::SpacingOutOfRange;
    if (refused_input) {
      EXPECT_TRUE(primary.turn_lines().empty());
    }
    // The needed inductance is there once frequency and capacitance are accepted.
    const bool before_needed = c.verdict == V::FrequencyOutOfRange || c.verdict == V::CapacitanceTooLarge ||
                               c.verdict == V::CapacitanceTooSmall;
    EXPECT_EQ(std::isnan(primary.needed_inductance), before_needed);
    // The stage checks the dialogue asks again with give the same answers.
    SpiralPrimaryVerdict staged = check_frequency(c.frequency);
    if (staged == V::Accepted) staged = check_capacitance(c.capacitance);
    if (staged == V::Accepted) staged = check_needed_inductance(c.frequency, c.capacitance);
    if (staged == V::Accepted) staged = check_turn_spacing(c.spacing);
    EXPECT_EQ(staged, refused_input ? c.verdict : V::Accepted);
  }
}

// The capacitance that needs exactly 200 uH at 16 kHz, found among the singles
// near 0.4948 uF, and the next smaller one, which needs a little more.
TEST(SpiralPrimaryDesign, ExactlyTwoHundredMicrohenriesIsAccepted) {
  float capacitance = 0.49f;
  while (needed_inductance(16, capacitance) > 200) capacitance = std::nextafter(capacitance, 1.f);
  ASSERT_EQ(needed_inductance(16, capacitance), 200.f);
  EXPECT_EQ(check_needed_inductance(16, capacitance), SpiralPrimaryVerdict::Accepted);
  EXPECT_NE(design(16, capacitance).verdict, SpiralPrimaryVerdict::ExcessiveInductanceRequired);
  const float smaller = std::nextafter(capacitance, 0.f);
  EXPECT_EQ(check_needed_inductance(16, smaller), SpiralPrimaryVerdict::ExcessiveInductanceRequired);
  EXPECT_EQ(design(16, smaller).verdict, SpiralPrimaryVerdict::ExcessiveInductanceRequired);
}

TEST(SpiralPrimaryDesign, WorkedExampleFindsThirteenTurns) {
  // the stored singles of the inductance, 3 to 13 turns
  const float inductance[] = {3.53365374f, 6.08444452f, 9.31985283f, 13.2710524f, 17.9763889f, 23.4782600f,
                              29.8215008f, 37.0524673f, 45.2185364f, 54.3677406f, 64.5486145f};
  const SpiralPrimary primary = design(200, 0.01f);
  EXPECT_EQ(primary.verdict, SpiralPrimaryVerdict::Accepted);
  EXPECT_EQ(primary.needed_inductance, 63.3392487f);
  ASSERT_EQ(turns_of(primary.turn_lines()), turns_from(3, 13));
  for (const SpiralTurnLine& line : primary.turn_lines()) {
    EXPECT_EQ(line.inductance, inductance[line.turns - 3]) << line.turns;
  }
  EXPECT_NEAR(primary.turn_lines()[0].inductance, 3.5f, 0.05f);
  EXPECT_NEAR(primary.turn_lines()[9].inductance, 54.4f, 0.05f);
  EXPECT_EQ(primary.coil.turns, 13.f);
  EXPECT_EQ(primary.coil.inductance, 64.5486145f);
  EXPECT_EQ(primary.coil.outer_diameter, 20.f);
  EXPECT_EQ(primary.coil.inner_diameter, 7.5f);
  EXPECT_EQ(primary.coil.tap_after_turn, 12.f);
}

TEST(SpiralPrimaryDesign, FifteenTurnsTooFewAfterTheirLine) {
  const SpiralPrimary primary = design(100, 0.02f);
  EXPECT_EQ(primary.verdict, SpiralPrimaryVerdict::TooLittleInductanceAtFifteenTurns);
  EXPECT_EQ(turns_of(primary.turn_lines()), turns_from(3, 15));
  EXPECT_EQ(primary.turn_lines().back().inductance, 88.2010117f);
  expect_no_coil(primary.coil);
}

TEST(SpiralPrimaryDesign, ThreeTurnsTooManyBeforeAnyLine) {
  const SpiralPrimary primary = design(1500, 0.5f);
  EXPECT_EQ(primary.verdict, SpiralPrimaryVerdict::TooMuchInductanceAtThreeTurns);
  EXPECT_TRUE(primary.turn_lines().empty());
  expect_no_coil(primary.coil);
}

// The coil of each turn count of the worked geometry, from a search that
// needs exactly its inductance: n conductors and n - 1 gaps of a quarter inch
// make the outer diameter n + 7 around an inner 7.5.
TEST(FindSpiralTurns, TheCoilOfEachTurnCount) {
  for (int n = kFirstSpiralTurns; n <= kLastSpiralTurns; ++n) {
    SCOPED_TRACE(n);
    const SpiralSearch search = find_spiral_turns(kWorkedGeometry, inductance_at(kWorkedGeometry, n));
    EXPECT_EQ(search.verdict, SpiralPrimaryVerdict::Accepted);
    EXPECT_EQ(turns_of(search.lines.view()), turns_from(3, n));
    EXPECT_EQ(search.coil.turns, static_cast<float>(n));
    EXPECT_EQ(search.coil.inductance, search.lines.view().back().inductance);
    EXPECT_EQ(search.coil.outer_diameter, static_cast<float>(n) + 7.f);
    EXPECT_EQ(search.coil.inner_diameter, 7.5f);
    EXPECT_EQ(search.coil.tap_after_turn, static_cast<float>(n - 1));
  }
}

TEST(FindSpiralTurns, EachStepIsStoredBeforeTheNext) {
  // Width and mean radius are rounded to singles before the inductance uses
  // them; carried unrounded they would give 6.11430311 and 30.5265427.
  const SpiralGeometry geometry{4.3f, 0.1f, 0.3f, 0.33f};
  EXPECT_EQ(inductance_at(geometry, 5), 6.11430359f);
  EXPECT_EQ(inductance_at(geometry, 11), 30.5265446f);
  const PrimaryCoil five = find_spiral_turns(geometry, 6.11430359f).coil;
  EXPECT_EQ(five.turns, 5.f);
  EXPECT_EQ(five.outer_diameter, 8.36000061f);
  EXPECT_EQ(five.inner_diameter, 4.96000004f);
}

struct ExactCase {
  int turns;    // the turn count whose inductance is needed
  float nudge;  // direction to move the needed value by one single step (0: exact)
  SpiralPrimaryVerdict verdict;
  int last_line;  // turns of the last line shown, 0 for none
};

TEST(FindSpiralTurns, AnInductanceEqualToTheNeededOneIsEnough) {
  using V = SpiralPrimaryVerdict;
  const ExactCase cases[] = {
      {7, 0.f, V::Accepted, 7},
      {7, +1.f, V::Accepted, 8},
      {7, -1.f, V::Accepted, 7},
      {3, 0.f, V::Accepted, 3},
      {3, -1.f, V::TooMuchInductanceAtThreeTurns, 0},
      {15, 0.f, V::Accepted, 15},
      {15, +1.f, V::TooLittleInductanceAtFifteenTurns, 15},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.turns << " turns, nudge " << c.nudge);
    const float exact = inductance_at(kWorkedGeometry, c.turns);
    const float needed = c.nudge == 0 ? exact : std::nextafter(exact, c.nudge > 0 ? 1000.f : 0.f);
    const SpiralSearch search = find_spiral_turns(kWorkedGeometry, needed);
    EXPECT_EQ(search.verdict, c.verdict);
    EXPECT_EQ(turns_of(search.lines.view()), turns_from(3, c.last_line));
  }
}

struct FaultCase {
  const char* what;
  SpiralGeometry geometry;
  Fault fault;
  int last_line;  // turns of the last line shown before the fault, 0 for none
};

TEST(FindSpiralTurns, AGeometryWithoutFiniteResultsEndsInAFault) {
  const FaultCase cases[] = {
      // 8 x (-6.875) + 11 x 5 = 0 at 3 turns
      {"zero denominator at 3 turns", {-20.f, 1.f, 1.f, 0.625f}, Fault::DivisionByZero, 0},
      // 8 x (-3.09375) + 11 x 2.25 = 0 at 5 turns, negative inductances before
      {"zero denominator at 5 turns", {-9.f, 0.25f, 0.25f, 0.28125f}, Fault::DivisionByZero, 4},
      {"width too wide for a single", {6.f, 3e38f, 0.25f, 0.75f}, Fault::Overflow, 0},
      // about -5.6e37 at 3 turns, growing with the square of the turns
      {"inductance too large for a single", {-1e38f, 0.25f, 0.25f, 0.75f}, Fault::Overflow, 7},
      // 3 turns of 1e38 inch conductor: a width of 3e38 and an inductance of
      // 4.5e37, far above what is needed, but twice the width overflows the
      // outer diameter before the inductance is tested.
      {"outer diameter too large for a single", {6.f, 1e38f, 0.25f, 0.75f}, Fault::Overflow, 0},
      // A negative conductor keeps the outer diameter in range while twice
      // the clearance overflows the inner one.
      {"inner diameter too large for a single", {6.f, -1e38f, 0.25f, 1.8e38f}, Fault::Overflow, 0},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SpiralSearch search = find_spiral_turns(c.geometry, 63.3f);
    EXPECT_EQ(search.verdict, SpiralPrimaryVerdict::Fault);
    EXPECT_EQ(search.fault, c.fault);
    EXPECT_EQ(turns_of(search.lines.view()), turns_from(3, c.last_line));
    for (const SpiralTurnLine& line : search.lines.view()) EXPECT_TRUE(std::isfinite(line.inductance));
    expect_no_coil(search.coil);
  }
}

TEST(SpiralPrimaryDesign, AFaultOfTheSearchIsTheDesignsVerdict) {
  const SpiralPrimary primary = design(200, 0.01f, {-9.f, 0.25f, 0.25f, 0.28125f});
  EXPECT_EQ(primary.verdict, SpiralPrimaryVerdict::Fault);
  EXPECT_EQ(primary.fault, Fault::DivisionByZero);
  EXPECT_EQ(primary.needed_inductance, 63.3392487f);
  EXPECT_EQ(turns_of(primary.turn_lines()), turns_from(3, 4));
  expect_no_coil(primary.coil);
}

TEST(SpiralPrimaryVerdicts, KeysAndMessages) {
  using V = SpiralPrimaryVerdict;
  struct Case {
    V verdict;
    const char* key;
    const char* text;
    const char* advice;
  };
  const Case cases[] = {
      {V::Accepted, "accepted", "", ""},
      {V::FrequencyOutOfRange, "frequency-out-of-range", "UNREASONABLE FREQUENCY", ""},
      {V::CapacitanceTooLarge, "capacitance-too-large", "THIS PROGRAM WON'T ACCEPT OVER .5 U.F.D.", ""},
      {V::CapacitanceTooSmall, "capacitance-too-small", "THIS PROGRAM WON'T ACCEPT UNDER .002 U.F.D.", ""},
      {V::ExcessiveInductanceRequired, "excessive-inductance-required",
       "EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.", ""},
      {V::SpacingOutOfRange, "spacing-out-of-range", "SPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH.", ""},
      {V::TooMuchInductanceAtThreeTurns, "too-much-inductance-at-3-turns",
       "CANNOT RESONATE WITH AT LEAST 3 TURNS REDUCE CAPACITANCE OR REDUCE SECONDARY COIL FREQUENCY", ""},
      {V::TooLittleInductanceAtFifteenTurns, "too-little-inductance-at-15-turns",
       "CANNOT RESONATE AT 15 TURNS OR LESS, ", "INCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY."},
      {V::Fault, "numeric-fault", "", ""},
  };
  std::set<std::string_view> keys;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(spiral_primary_verdict_key(c.verdict), c.key);
    keys.insert(spiral_primary_verdict_key(c.verdict));
    const VerdictMessage message = spiral_primary_message(c.verdict);
    EXPECT_EQ(message.text, c.text);
    EXPECT_EQ(message.advice, c.advice);
  }
  EXPECT_EQ(keys.size(), std::size(cases));
}

float field(const SpiralPrimary& primary, std::string_view key) {
  for (const ResultField<SpiralPrimary>& f : spiral_primary_fields()) {
    if (f.key == key) return f.value(primary);
  }
  ADD_FAILURE() << "no field " << key;
  return 0;
}

TEST(SpiralPrimaryFields, KeysInTheReportsOrderAndTheirValues) {
  std::vector<std::string_view> keys;
  for (const ResultField<SpiralPrimary>& f : spiral_primary_fields()) keys.push_back(f.key);
  EXPECT_EQ(keys, (std::vector<std::string_view>{"needed_inductance_uh", "inductance_uh", "outer_diameter_in",
                                                 "inner_diameter_in", "turns", "tap_after_turn"}));

  const SpiralPrimary worked = design(200, 0.01f);
  EXPECT_EQ(field(worked, "needed_inductance_uh"), 63.3392487f);
  EXPECT_EQ(field(worked, "inductance_uh"), 64.5486145f);
  EXPECT_EQ(field(worked, "outer_diameter_in"), 20.f);
  EXPECT_EQ(field(worked, "inner_diameter_in"), 7.5f);
  EXPECT_EQ(field(worked, "turns"), 13.f);
  EXPECT_EQ(field(worked, "tap_after_turn"), 12.f);

  // A design without a coil has its needed inductance, or nothing at all.
  const SpiralPrimary too_little = design(100, 0.02f);
  EXPECT_EQ(field(too_little, "needed_inductance_uh"), 126.678497f);
  for (const std::string_view key : {"inductance_uh", "outer_diameter_in", "turns", "tap_after_turn"}) {
    EXPECT_TRUE(std::isnan(field(too_little, key))) << key;
  }
  const SpiralPrimary refused = design(15.9f, 0.01f);
  for (const ResultField<SpiralPrimary>& f : spiral_primary_fields()) {
    EXPECT_TRUE(std::isnan(f.value(refused))) << f.key;
  }
}

}  // namespace
}  // namespace korvex
