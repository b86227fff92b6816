#include "primary/spiral_primary_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvex {
namespace {

// The geometry of the worked examples: a 6 inch secondary, a quarter-inch
// conductor at a quarter-inch spacing, three quarters of an inch inside.
constexpr SpiralGeometry kWorkedGeometry{6.f, 0.25f, 0.25f, 0.75f};

struct NeededCase {
  float frequency;
  float capacitance;
  float needed;   // the stored single
  float roughly;  // the figure a user reads, to one decimal
};

TEST(NeededInductance, StoredInTwoStepsWithTheResonanceConstant) {
  const NeededCase cases[] = {
      {200.f, 0.01f, 63.3392487f, 63.3f},   {100.f, 0.02f, 126.678497f, 126.7f},
      {1500.f, 0.5f, 0.0225206204f, 0.0f},  {100.f, 0.0125f, 202.685577f, 202.7f},
      {16.f, 0.5f, 197.935135f, 197.9f},    {999.5f, 0.002f, 12.6805258f, 12.7f},
      {50.f, 0.5f, 20.2685585f, 20.3f},
      // Rounding the henries before the scaling shows here: one step would give
      // 31.6696224, a single 39.47 31.6696205 and 39.478 31.6632023.
      {40.f, 0.5f, 31.6696243f, 31.7f},
  };
  for (const NeededCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.frequency << " kHz, " << c.capacitance << " uF");
    const float needed = needed_inductance(c.frequency, c.capacitance);
    EXPECT_EQ(needed, c.needed);
    EXPECT_NEAR(needed, c.roughly, 0.05f);
  }
}

TEST(SpiralTurn, WorkedGeometryTurnByTurn) {
  // the stored singles of the inductance, 3 to 15 turns
  const float inductance[] = {3.53365374f, 6.08444452f, 9.31985283f, 13.2710524f, 17.9763889f,
                              23.4782600f, 29.8215008f, 37.0524673f, 45.2185364f, 54.3677406f,
                              64.5486145f, 75.8099976f, 88.2010117f};
  for (int n = 3; n <= 15; ++n) {
    SCOPED_TRACE(n);
    const SpiralTurn turn = spiral_turn(kWorkedGeometry, n);
    EXPECT_EQ(turn.turns_, n);
    // n conductors of 0.25 and n - 1 gaps of 0.25
    EXPECT_EQ(turn.width_, 0.5f * static_cast<float>(n) - 0.25f);
    EXPECT_EQ(turn.mean_radius_, turn.width_ / 2 + 3.75f);
    EXPECT_EQ(turn.inductance_, inductance[n - 3]);
    EXPECT_EQ(turn.outer_diameter_, static_cast<float>(n) + 7.f);
    EXPECT_EQ(turn.inner_diameter_, 7.5f);
  }
  EXPECT_NEAR(spiral_turn(kWorkedGeometry, 3).inductance_, 3.5f, 0.05f);
  EXPECT_NEAR(spiral_turn(kWorkedGeometry, 12).inductance_, 54.4f, 0.05f);
  EXPECT_NEAR(spiral_turn(kWorkedGeometry, 13).inductance_, 64.5f, 0.05f);
  EXPECT_NEAR(spiral_turn(kWorkedGeometry, 15).inductance_, 88.2f, 0.05f);
}

TEST(SpiralTurn, EachStepIsStoredBeforeTheNext) {
  // Width and mean radius are rounded to singles before the inductance uses
  // them; carried unrounded they would give 6.11430311 and 30.5265427.
  const SpiralGeometry geometry{4.3f, 0.1f, 0.3f, 0.33f};
  const SpiralTurn five = spiral_turn(geometry, 5);
  EXPECT_EQ(five.width_, 1.70000005f);
  EXPECT_EQ(five.mean_radius_, 3.33000016f);
  EXPECT_EQ(five.inductance_, 6.11430359f);
  EXPECT_EQ(five.outer_diameter_, 8.36000061f);
  EXPECT_EQ(five.inner_diameter_, 4.96000004f);
  EXPECT_EQ(spiral_turn(geometry, 11).inductance_, 30.5265446f);
}

std::vector<int> turns_of(const std::vector<SpiralTurn>& lines) {
  std::vector<int> turns;
  turns.reserve(lines.size());
  for (const SpiralTurn& line : lines) turns.push_back(line.turns_);
  return turns;
}

std::vector<int> turns_from(int first, int last) {
  std::vector<int> turns;
  for (int n = first; n <= last; ++n) turns.push_back(n);
  return turns;
}

TEST(FindSpiralTurns, WorkedExampleStopsAtThirteenTurns) {
  const SpiralSearch search = find_spiral_turns(kWorkedGeometry, needed_inductance(200, 0.01f));
  EXPECT_EQ(search.outcome_, SpiralOutcome::Found);
  EXPECT_EQ(turns_of(search.lines_), turns_from(3, 13));
  for (const SpiralTurn& line : search.lines_) {
    EXPECT_EQ(line.inductance_, spiral_turn(kWorkedGeometry, line.turns_).inductance_);
  }
  EXPECT_EQ(search.last_.turns_, 13);
  EXPECT_EQ(search.last_.outer_diameter_, 20.f);
  EXPECT_EQ(search.last_.inner_diameter_, 7.5f);
  EXPECT_EQ(search.last_.inductance_, search.lines_.back().inductance_);
}

TEST(FindSpiralTurns, FifteenTurnsTooFewAfterTheirLine) {
  const SpiralSearch search = find_spiral_turns(kWorkedGeometry, needed_inductance(100, 0.02f));
  EXPECT_EQ(search.outcome_, SpiralOutcome::TooLittleAtLastTurns);
  EXPECT_EQ(turns_of(search.lines_), turns_from(3, 15));
  EXPECT_NEAR(search.lines_.back().inductance_, 88.2f, 0.05f);
}

TEST(FindSpiralTurns, ThreeTurnsTooManyBeforeAnyLine) {
  const SpiralSearch search = find_spiral_turns(kWorkedGeometry, needed_inductance(1500, 0.5f));
  EXPECT_EQ(search.outcome_, SpiralOutcome::TooMuchAtFirstTurns);
  EXPECT_TRUE(search.lines_.empty());
  EXPECT_EQ(search.last_.turns_, 3);
}

struct ExactCase {
  int turns;           // the turn count whose inductance is needed
  float nudge;         // direction to move the needed value by one single step (0: exact)
  SpiralOutcome outcome;
  int last_line;       // turns of the last line shown, 0 for none
};

TEST(FindSpiralTurns, AnInductanceEqualToTheNeededOneIsEnough) {
  const ExactCase cases[] = {
      {7, 0.f, SpiralOutcome::Found, 7},
      {7, +1.f, SpiralOutcome::Found, 8},
      {7, -1.f, SpiralOutcome::Found, 7},
      {3, 0.f, SpiralOutcome::Found, 3},
      {3, -1.f, SpiralOutcome::TooMuchAtFirstTurns, 0},
      {15, 0.f, SpiralOutcome::Found, 15},
      {15, +1.f, SpiralOutcome::TooLittleAtLastTurns, 15},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.turns << " turns, nudge " << c.nudge);
    const float exact = spiral_turn(kWorkedGeometry, c.turns).inductance_;
    const float needed =
        c.nudge == 0 ? exact : std::nextafter(exact, c.nudge > 0 ? 1000.f : 0.f);
    const SpiralSearch search = find_spiral_turns(kWorkedGeometry, needed);
    EXPECT_EQ(search.outcome_, c.outcome);
    EXPECT_EQ(turns_of(search.lines_), turns_from(3, c.last_line));
  }
}

struct FaultCase {
  const char* what;
  SpiralGeometry geometry;
  NumericFault::Kind fault;
  int last_line;  // turns of the last line shown before the fault, 0 for none
};

TEST(FindSpiralTurns, AGeometryWithoutFiniteResultsEndsInAFault) {
  const FaultCase cases[] = {
      // 8 x (-6.875) + 11 x 5 = 0 at 3 turns
      {"zero denominator at 3 turns", {-20.f, 1.f, 1.f, 0.625f},
       NumericFault::Kind::DivisionByZero, 0},
      // 8 x (-3.09375) + 11 x 2.25 = 0 at 5 turns, negative inductances before
      {"zero denominator at 5 turns", {-9.f, 0.25f, 0.25f, 0.28125f},
       NumericFault::Kind::DivisionByZero, 4},
      {"width too wide for a single", {6.f, 3e38f, 0.25f, 0.75f}, NumericFault::Kind::Overflow,
       0},
      // about -5.6e37 at 3 turns, growing with the square of the turns
      {"inductance too large for a single", {-1e38f, 0.25f, 0.25f, 0.75f},
       NumericFault::Kind::Overflow, 7},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    const SpiralSearch search = find_spiral_turns(c.geometry, 63.3f);
    EXPECT_EQ(search.outcome_, SpiralOutcome::Fault);
    EXPECT_EQ(search.fault_, c.fault);
    EXPECT_EQ(turns_of(search.lines_), turns_from(3, c.last_line));
    for (const SpiralTurn& line : search.lines_) EXPECT_TRUE(std::isfinite(line.inductance_));
  }
}

}  // namespace
}  // namespace korvex
