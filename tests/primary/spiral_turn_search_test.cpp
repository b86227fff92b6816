/*
 * Runs the turn search through scripted sessions and compares what reaches the screen and the
 * printer. Some tests call the search directly with prepared values, others feed a full set of
 * answers to the dialogue and so cover input, search and closing question together. A script must
 * hold its answers in the order the program asks for them. A numeric fault leaves the search as an
 * exception, while the full dialogue shows it as a row of text and still asks its closing
 * question.
 */
#include "primary/spiral_turn_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "primary/flat_spiral_primary.h"
#include "primary/primary_transcript.h"
#include "primary/spiral_primary_calc.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

constexpr SpiralGeometry kWorkedGeometry{6.f, 0.25f, 0.25f, 0.75f};

// The needed inductance is derived from the same two inputs, so the search never sees a value that
// disagrees with the frequency and capacitance it prints.
FlatSpiralValues values_for(float frequency, float capacitance) {
  return {frequency, capacitance, needed_inductance(frequency, capacitance), kWorkedGeometry};
}

struct FrequencyFieldCase {
  float frequency;
  const char* row;
};

TEST(SpiralTurnSearch, FrequencyOverflowsItsFieldFrom999Point5) {
  const FrequencyFieldCase cases[] = {
      {16.f, "you will need 197.9 uh. to resonate at  16 Khz."},
      {999.4f, "you will need  12.7 uh. to resonate at 999 Khz."},
      {999.5f, "you will need  12.7 uh. to resonate at %1000 Khz."},
      {1500.f, "you will need   5.6 uh. to resonate at %1500 Khz."},
  };
  for (const FrequencyFieldCase& c : cases) {
    SCOPED_TRACE(c.frequency);
    Session s("n\n");
    // With .002 uF, 16 kHz would need about 49,500 uH instead of 197.9, so the lowest frequency
    // takes the larger capacitance.
    const float capacitance = c.frequency == 16.f ? 0.5f : 0.002f;
    spiral_turn_search(s.con(), values_for(c.frequency, capacitance));
    const std::vector<std::string> screen = last_screen_rows(s.transcript());
    ASSERT_GE(screen.size(), 2u);
    EXPECT_EQ(screen[1], c.row);
  }
}

TEST(SpiralTurnSearch, NoHardCopyPrintsNothing) {
  Session s("n\n");
  spiral_turn_search(s.con(), values_for(200, 0.01f));
  const std::string transcript = s.transcript();
  const std::string ending = "\nDO YOU WANT A HARD COPY Y OR N\n? n\n";
  // Without this check a short transcript would make the unsigned subtraction below wrap around.
  ASSERT_GE(transcript.size(), ending.size());
  EXPECT_EQ(transcript.substr(transcript.size() - ending.size()), ending);
  EXPECT_TRUE(s.printed().empty());
  // Stricter than empty output: the printer must not even be opened.
  EXPECT_EQ(s.printer_device.opens, 0);
}

// A secondary of about 113 inches makes 3 turns of the worked spiral exactly
// the 63.33925 uH that 200 kHz needs with 0.01 uF: the search ends on its first
// line and the tap lies between turns 2 and 3.
TEST(SpiralTurnSearch, ExactlyTheNeededInductanceAtThreeTurns) {
  const float needed = needed_inductance(200, 0.01f);
  SpiralGeometry geometry = kWorkedGeometry;
  geometry.secondary_diameter_ = 113.f;
  // The inductance grows with the diameter, so moving up one single at a time, some 25,000 steps
  // from 113, stops at the first value that is not too small. That value could still lie above the
  // target, hence the equality assertion after the loop.
  while (spiral_turn(geometry, 3).inductance_ < needed) {
    geometry.secondary_diameter_ = std::nextafter(geometry.secondary_diameter_, 200.f);
  }
  ASSERT_EQ(spiral_turn(geometry, 3).inductance_, needed);
  char diameter[32];
  // Nine significant digits identify a single uniquely, so the typed answer can stand for exactly
  // the diameter found.
  std::snprintf(diameter, sizeof diameter, "%.9g", double(geometry.secondary_diameter_));
  ASSERT_EQ(std::string(diameter), "113.191628");

  // Frequency, capacitance and the four geometry values, then y for the hard copy and n to finish.
  Session s("200\n.01\n" + std::string(diameter) + "\n.25\n.25\n.75\ny\nn\n");
  FlatSpiralPrimary(s.con());
  // The inner diameter is 113.1916 + 2 x .75 = 114.6916. Three conductors and two gaps of .25 are
  // 1.25 wide, which adds 2.5 for the outer 117.1916.
  const std::vector<std::string> expected_screen = {
      "With a primary capacitance of .01  u.f.d.",
      "you will need  63.3 uh. to resonate at 200 Khz.",
      "",
      "The inductance at turn  3 is approximately  63.3 uh.",
      "",
      "The primary o.d. is 117.1916 inches, the primary i.d. is 114.6916 inches.",
      "It will have 3 turns of .25 inch diameter conductor",
      "The turn to turn spacing will be .25 inch(s)",
      "The approximate primary tap point will be between turns 2 and 3 ",
      "DO YOU WANT A HARD COPY Y OR N",
      "? y",
      "",
      "DO ANOTHER? Y OR N",
      "? n",
  };
  EXPECT_EQ(last_screen_rows(s.transcript()), expected_screen);
  EXPECT_EQ(s.beeps(), 0);

  const std::vector<std::string> sheet = {
      "PRIMARY COIL/CIRCUIT SPECIFICATIONS:",
      "THE SPIRAL PRIMARY INDUCTOR I.D. IS 114.6916 INCHES",
      "THE SPIRAL PRIMARY INDUCTOR O.D. IS 117.1916 INCHES",
      "THE TOTAL PRIMARY INDUCTOR INDUCTANCE IS 63.33925 UH.",
      "THE TOTAL NUMBER OF PRIMARY INDUCTOR TURNS IS 3 ",
      "THE TURN TO TURN SPACING WILL BE .25 INCH",
      "THE RESONANT FREQUENCY WITH A PRIMARY CAPACITANCE OF .01 UFD. WILL BE 200 KHZ.",
      "THE NEEDED INDUCTANCE ( AT THE PROPER TAP POINT) IS 63.33925 UH.",
      "THE PRIMARY CONDUCTOR OUTSIDE DIAMETER IS .25 INCH",
      "THE APPROXIMATE TAP POINT WILL BE BETWEEN TURNS 2 AND 3 ",
      std::string(67, '*'),
  };
  const std::vector<std::string> printed = s.printed_lines();
  ASSERT_EQ(printed.size(), sheet.size());
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(printed[i], sheet[i]);
  }
}

// A negative secondary diameter reaches the search unchecked; with this one
// 8 x mean radius + 11 x width is 0 at 5 turns.
TEST(SpiralTurnSearch, AZeroDenominatorEndsWithTheFaultAfterTheLinesBeforeIt) {
  // At 5 turns the width is 2.25 and the mean radius -3.09375, so the sum is -24.75 + 24.75. The
  // final n answers the question about another coil; after a fault no hard copy is offered.
  Session s("200\n.01\n-9\n.25\n.25\n.28125\nn\n");
  FlatSpiralPrimary(s.con());
  EXPECT_EQ(s.transcript(),
            title_rows() + frequency_rows("200") + "\n" + capacitance_rows(".01") +
                geometry_rows("-9", ".25", ".25", ".28125") +
                rows({"\fWith a primary capacitance of .01  u.f.d.",
                      "you will need  63.3 uh. to resonate at 200 Khz.",
                      "",
                      "The inductance at turn  3 is approximately  -7.7 uh.",
                      "The inductance at turn  4 is approximately -23.9 uh.",
                      "Division by zero"}) +
                closing_rows("n"));
  EXPECT_EQ(s.beeps(), 0);
}

TEST(SpiralTurnSearch, AnInductanceTooLargeForASingleIsAnOverflow) {
  Session s("n\n");
  FlatSpiralValues values = values_for(200, 0.01f);
  // The inductance is about -5.6e37 at 3 turns and grows with the square of the turns: about
  // -3.1e38 at 7 still fits a single, -4e38 at 8 does not. Being negative, it never reaches the
  // needed value and ends the search early.
  values.geometry_.secondary_diameter_ = -1e38f;
  EXPECT_THROW(
      {
        try {
          spiral_turn_search(s.con(), values);
        } catch (const NumericFault& fault) {
          EXPECT_EQ(fault.kind(), NumericFault::Kind::Overflow);
          // Rethrown so that the enclosing EXPECT_THROW still sees the exception after its kind
          // was checked.
          throw;
        }
      },
      NumericFault);
  // lines for 3 to 7 turns after the two rows of the needs and the blank line
  EXPECT_EQ(last_screen_rows(s.transcript()).size(), 3u + 5u);
}

}  // namespace
}  // namespace korvex::testing
