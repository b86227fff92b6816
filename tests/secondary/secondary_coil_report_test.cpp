#include "secondary/secondary_coil_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frame/console.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::Session;

// The values of the section once it has accepted a winding and a gauge.
SecondaryCoilValues accepted(float length, float diameter, float gauge, float wire_diameter) {
  SecondaryCoilValues values{};
  values.length = length;
  values.diameter = diameter;
  values.gauge = gauge;
  values.gauge_number = gauge;
  values.wire_diameter = wire_diameter;
  return values;
}

std::string recorded_sheet() {
  std::ifstream file(std::string(KORVEX_SOURCE_DIR) + "/tests/e2e/examples/secondary-KORVEX.PRN", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SecondaryCoilReport, SheetIsSeventeenLinesAndNothingOnTheScreen) {
  Session s("");
  SecondaryCoilValues values = accepted(20.f, 5.f, 24.f, 0.0215f);
  values.results = compute_secondary_coil(values.length, values.diameter, values.wire_diameter);
  print_secondary_sheet(s.con().printer(), values);
  EXPECT_EQ(s.printed(), recorded_sheet());
  const auto lines = s.printed_lines();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[14], "THE SECONDARY COIL DISTRIBUTED/STRAY CAPACITANCE IS 9.389954 PF.");
  EXPECT_EQ(lines[15], "THE RECOMMENDED TERMINAL CAPACITY IS AT LEAST 9.389954 P.F.");
  EXPECT_EQ(lines[16], std::string(67, '*'));
  EXPECT_EQ(s.transcript(), "");
}

TEST(SecondaryCoilReport, WorkedExampleOnTheScreen) {
  Session s("n\n");
  SecondaryCoilValues values = accepted(20.f, 5.f, 24.f, 0.0215f);
  EXPECT_EQ(show_secondary_report(s.con(), values), ReportEnd::ClosingPrompt);
  EXPECT_EQ(values.hard_copy_answer, "n");
  EXPECT_TRUE(s.printed().empty());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(1), "The number of turns is: 930.2325 closewound with 24 gauge wire");
  EXPECT_EQ(screen.row_trimmed(10), "The secondary inductance is approximately 24.3071 millihenry");
  // The LOADed Q line is broken where its text no longer fits, after the
  // number's own blank.
  EXPECT_EQ(screen.row_text(13), "The estimated LOADed Q will be approx. 50.94894 " + std::string(32, ' '));
  EXPECT_EQ(screen.row_trimmed(14), "depending on the coupling and coil form losses,");
  EXPECT_EQ(screen.row_trimmed(18), "cause the resonant frequency to drop to approximately 235.6719 Khz.");
  EXPECT_EQ(screen.row_trimmed(19), "This will require a terminal capacity of at least 9.389954 p.f.");
  EXPECT_EQ(screen.row_trimmed(22), "DO YOU WISH A HARD COPY Y OR N");
  EXPECT_EQ(screen.row_trimmed(23), "? n");
}

TEST(SecondaryCoilReport, WaysOut) {
  {
    // 20 inches of gauge 10 is 192 turns: refused after the first line.
    Session s("");
    SecondaryCoilValues values = accepted(20.f, 5.f, 10.f, 0.1041f);
    EXPECT_EQ(show_secondary_report(s.con(), values), ReportEnd::BackToLength);
    EXPECT_EQ(s.transcript(),
              "The number of turns is: 192.123 closewound with 10 gauge wire\n"
              "LESS THAN 350 TURNS, USE SMALLER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 500 A\n"
              "ND 800 TURNS.\n\a");
  }
  for (const char* answer : {"y", "N"}) {
    Session s(std::string(answer) + "\n");
    SecondaryCoilValues values = accepted(26.3264f, 6.1f, 14.f, 0.0666f);
    const ReportEnd expected = std::string(answer) == "y" ? ReportEnd::Restart : ReportEnd::MainMenu;
    EXPECT_EQ(show_secondary_report(s.con(), values), expected) << answer;
    EXPECT_EQ(values.low_inductance_answer, answer);
  }
}

}  // namespace
}  // namespace korvex
