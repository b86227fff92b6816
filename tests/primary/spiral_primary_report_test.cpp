#include "primary/spiral_primary_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "primary/primary_transcript.h"
#include "primary/spiral_values.h"
#include "rules/line_output.h"
#include "rules/number_format.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

SpiralPrimary design(float frequency, float capacitance, SpiralGeometry geometry = kWorkedGeometry) {
  return design_spiral_primary({frequency, capacitance, geometry});
}

Rows report_rows(const SpiralPrimary& primary) {
  TextOutput out;
  write_spiral_primary_report(out, primary);
  return rows_of(out.text());
}

TEST(SpiralPrimaryReport, WorkedExample) {
  EXPECT_EQ(
      report_rows(design(200, 0.01f)),
      (Rows{"With a primary capacitance of .01  u.f.d.", "you will need  63.3 uh. to resonate at 200 Khz.", "",
            "The inductance at turn  3 is approximately   3.5 uh.",
            "The inductance at turn  4 is approximately   6.1 uh.",
            "The inductance at turn  5 is approximately   9.3 uh.",
            "The inductance at turn  6 is approximately  13.3 uh.",
            "The inductance at turn  7 is approximately  18.0 uh.",
            "The inductance at turn  8 is approximately  23.5 uh.",
            "The inductance at turn  9 is approximately  29.8 uh.",
            "The inductance at turn 10 is approximately  37.1 uh.",
            "The inductance at turn 11 is approximately  45.2 uh.",
            "The inductance at turn 12 is approximately  54.4 uh.",
            "The inductance at turn 13 is approximately  64.5 uh.", "",
            "The primary o.d. is 20 inches, the primary i.d. is 7.5 inches.",
            "It will have 13 turns of .25 inch diameter conductor", "The turn to turn spacing will be .25 inch(s)",
            "The approximate primary tap point will be between turns 12 and 13 "}));
}

TEST(SpiralPrimaryReport, TurnLinesFillTheirMask) {
  const SpiralPrimary primary = design(100, 0.02f);
  const Rows rows = report_rows(primary);
  ASSERT_EQ(rows.size(), 3 + primary.turn_lines().size());
  for (std::size_t i = 0; i < primary.turn_lines().size(); ++i) {
    const SpiralTurnLine& line = primary.turn_lines()[i];
    EXPECT_EQ(rows[3 + i], format_masked(kTurnLineMask, {static_cast<float>(line.turns), line.inductance}));
  }
  EXPECT_EQ(rows.back(), "The inductance at turn 15 is approximately  88.2 uh.");
}

struct FrequencyFieldCase {
  float frequency;
  float capacitance;
  const char* row;
};

TEST(SpiralPrimaryReport, FrequencyOverflowsItsFieldFrom999Point5) {
  const FrequencyFieldCase cases[] = {
      {16.f, 0.5f, "you will need 197.9 uh. to resonate at  16 Khz."},
      {999.4f, 0.002f, "you will need  12.7 uh. to resonate at 999 Khz."},
      {999.5f, 0.002f, "you will need  12.7 uh. to resonate at %1000 Khz."},
      {1500.f, 0.002f, "you will need   5.6 uh. to resonate at %1500 Khz."},
  };
  for (const FrequencyFieldCase& c : cases) {
    SCOPED_TRACE(c.frequency);
    const SpiralPrimary primary = design(c.frequency, c.capacitance);
    EXPECT_EQ(format_masked(kNeededInductanceMask, {primary.needed_inductance, c.frequency}), c.row);
    const Rows rows = report_rows(primary);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], c.row);
  }
}

// The report stops where the search did, and a design whose inputs were
// refused never reached the results screen.
TEST(SpiralPrimaryReport, StopsWhereTheDesignStopped) {
  struct Case {
    const char* what;
    SpiralPrimary primary;
    std::size_t rows;
  };
  const Case cases[] = {
      {"too much at 3 turns: the needs only", design(1500, 0.5f), 3},
      {"too little at 15 turns: every line", design(100, 0.02f), 3 + 13},
      {"a fault at 5 turns: the lines before it", design(200, 0.01f, {-9.f, 0.25f, 0.25f, 0.28125f}), 3 + 2},
      {"frequency refused", design(15.9f, 0.01f), 0},
      {"capacitance refused", design(200, 0.6f), 0},
      {"too much inductance needed", design(100, 0.0125f), 0},
      {"spacing refused", design(200, 0.01f, {6.f, 0.25f, 0.2f, 0.75f}), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Rows rows = report_rows(c.primary);
    EXPECT_EQ(rows.size(), c.rows);
    if (!rows.empty()) {
      EXPECT_EQ(rows.front().rfind("With a primary capacitance of", 0), 0u);
    }
  }
}

const std::vector<std::string> kWorkedSheet = {
    "PRIMARY COIL/CIRCUIT SPECIFICATIONS:",
    "THE SPIRAL PRIMARY INDUCTOR I.D. IS 7.5 INCHES",
    "THE SPIRAL PRIMARY INDUCTOR O.D. IS 20 INCHES",
    "THE TOTAL PRIMARY INDUCTOR INDUCTANCE IS 64.54861 UH.",
    "THE TOTAL NUMBER OF PRIMARY INDUCTOR TURNS IS 13 ",
    "THE TURN TO TURN SPACING WILL BE .25 INCH",
    "THE RESONANT FREQUENCY WITH A PRIMARY CAPACITANCE OF .01 UFD. WILL BE 200 KHZ.",
    "THE NEEDED INDUCTANCE ( AT THE PROPER TAP POINT) IS 63.33925 UH.",
    "THE PRIMARY CONDUCTOR OUTSIDE DIAMETER IS .25 INCH",
    "THE APPROXIMATE TAP POINT WILL BE BETWEEN TURNS 12 AND 13 ",
    std::string(kSheetEnd),
};

TEST(SpiralPrimarySheet, ElevenLinesAsTextAndOnThePrinter) {
  const SpiralPrimary primary = design(200, 0.01f);
  TextOutput out;
  print_spiral_primary_sheet(out, primary);
  EXPECT_EQ(rows_of(out.text()), kWorkedSheet);

  Session s("");
  print_spiral_primary_sheet(s.con().printer(), primary);
  EXPECT_EQ(s.printed_lines(), kWorkedSheet);
  EXPECT_EQ(s.transcript(), "");
}

}  // namespace
}  // namespace korvex::testing
