/*
 * Checks the text produced from a computed spiral primary design: the report for the screen and
 * the sheet for the printer. Each test computes a real design, writes it to a text output or a
 * session's printer, and compares the result with golden files, fixed rows or freshly formatted
 * masks. The number of report rows follows from how far the design got, so one test picks inputs
 * for different verdicts and counts the rows.
 */
#include "primary/spiral_primary_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "primary/spiral_values.h"
#include "rules/line_output.h"
#include "rules/number_format.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

using Rows = std::vector<std::string>;

SpiralPrimary design(float frequency, float capacitance, SpiralGeometry geometry = kWorkedGeometry) {
  return design_spiral_primary({frequency, capacitance, geometry});
}

std::string report_text(const SpiralPrimary& primary) {
  TextOutput out;
  write_spiral_primary_report(out, primary);
  return out.text();
}

Rows report_rows(const SpiralPrimary& primary) { return rows_of(report_text(primary)); }

std::string sheet_text(const SpiralPrimary& primary) {
  TextOutput out;
  print_spiral_primary_sheet(out, primary);
  return out.text();
}

// The report and the sheet of the worked example, kept in
// tests/golden/reports/spiral_primary_report/.
TEST(SpiralPrimaryReport, WritesWhatWasRecorded) {
  const std::vector<GoldenOutput> outputs = {
      {"worked_example.text", report_text(design(200, 0.01f))},
      {"worked_example_sheet.text", sheet_text(design(200, 0.01f))},
  };
  EXPECT_TRUE(matches_golden_outputs("spiral_primary_report", outputs));
}

// The printer receives the sheet's lines and the screen nothing.
TEST(SpiralPrimarySheet, PrintedAsWrittenAsText) {
  const SpiralPrimary primary = design(200, 0.01f);
  // The script is empty because writing the sheet asks nothing; the session keeps printer and
  // screen output apart.
  Session s("");
  print_spiral_primary_sheet(s.con().printer(), primary);
  EXPECT_EQ(s.printed_lines(), rows_of(sheet_text(primary)));
  EXPECT_EQ(s.transcript(), "");
}

TEST(SpiralPrimaryReport, TurnLinesFillTheirMask) {
  const SpiralPrimary primary = design(100, 0.02f);
  const Rows rows = report_rows(primary);
  // Two rows of needs and a blank one come before the turn lines. This design runs from 3 to 15
  // turns, so 3 + 13 = 16 rows are expected; the assertion also guards the indexing below.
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
  // The field holds three digits: 999.4 rounds to 999 and fits, while 999.5 rounds to 1000 and is
  // written in full behind a percent sign, making the row longer.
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
  // The last two refusals come after the needed inductance is known, yet they too must give no
  // rows. The fault case keeps the lines for 3 and 4 turns because its denominator first becomes
  // zero at 5.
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

}  // namespace
}  // namespace korvex::testing
