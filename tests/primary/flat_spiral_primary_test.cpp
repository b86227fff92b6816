#include "primary/flat_spiral_primary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "frame/console.h"
#include "primary/primary_transcript.h"
#include "primary/spiral_primary_calc.h"
#include "primary/spiral_values.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

const std::string kCalculationTitle = "FLAT SPIRAL PRIMARY CALCULATION";

/// The section's rows for `input`, which must end with the answer that leaves it.
Rows run_section(Session& s) {
  FlatSpiralPrimary(s.con());
  return rows_of(s.transcript());
}

bool has_rows(const Rows& all, const Rows& part) {
  return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

bool ends_with_rows(const Rows& all, const Rows& part) {
  return all.size() >= part.size() && std::equal(part.rbegin(), part.rend(), all.rbegin());
}

TEST(FlatSpiralPrimary, NoHardCopyPrintsNothing) {
  Session s("200\n.01\n6\n.25\n.25\n.75\nn\nn\n");
  EXPECT_TRUE(ends_with_rows(run_section(s), joined({{"DO YOU WANT A HARD COPY Y OR N", "? n"}, closing_rows("n")})));
  EXPECT_TRUE(s.printed().empty());
  EXPECT_EQ(s.printer_device.opens, 0);
}

TEST(FlatSpiralPrimary, TitleInYellowAtColumn24AndTheQuestionsInLightCyan) {
  Session s("0\nn\n");
  FlatSpiralPrimary(s.con());
  // Rows 1 to 6: blank, title, two blanks, the blank before the question, the question.
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_text(2).find(kCalculationTitle), 23u);
  EXPECT_EQ(screen.at(2, 24).foreground, kYellow);
  EXPECT_EQ(screen.at(2, 24).background, kBlue);
  EXPECT_EQ(screen.row_text(6).rfind("Enter the frequency in Khz.", 0), 0u);
  EXPECT_EQ(screen.at(6, 1).foreground, kLightCyan);
  EXPECT_EQ(screen.at(6, 1).background, kBlue);
}

struct LimitCase {
  const char* what;
  const char* input;  // accepted up to a question that is answered 0
  Rows accepted;      // the accepted answer at the limit and the question that follows it
};

TEST(FlatSpiralPrimary, LimitsThemselvesAreAccepted) {
  const Rows capacitance_question = {"", "Enter in u.f.d. the value of the primary capacitor", "? 0"};
  const Rows geometry_screen = {"\fEnter the diameter of the secondary coil in inches", "? 0"};
  const std::string clearance_question =
      "Enter the spacing in inches between the secondary and the primary inside turn";
  const LimitCase cases[] = {
      {"lowest frequency", "16\n0\nn\n", joined({{"? 16"}, capacitance_question})},
      {"highest frequency", "1500\n0\nn\n", joined({{"? 1500"}, capacitance_question})},
      {"largest capacitance", "200\n.5\n0\nn\n", joined({{"? .5"}, geometry_screen})},
      {"smallest capacitance", "1500\n.002\n0\nn\n", joined({{"? .002"}, geometry_screen})},
      {"narrowest spacing", "200\n.01\n6\n.25\n.25\n0\nn\n", {"? .25", clearance_question}},
      {"widest spacing", "200\n.01\n6\n.25\n1\n0\nn\n", {"? 1", clearance_question}},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(c.input);
    EXPECT_TRUE(has_rows(run_section(s), c.accepted)) << s.transcript();
    EXPECT_EQ(s.beeps(), 0);
  }
}

// The capacitance that needs exactly 200 uH at 16 kHz goes on to the second
// screen; the next smaller single needs a little more and is refused.
TEST(FlatSpiralPrimary, ExactlyTwoHundredMicrohenriesIsAccepted) {
  float capacitance = 0.49f;
  while (needed_inductance(16, capacitance) > 200) capacitance = std::nextafter(capacitance, 1.f);
  ASSERT_EQ(needed_inductance(16, capacitance), 200.f);
  const float smaller = std::nextafter(capacitance, 0.f);
  char exact[32];
  char below[32];
  std::snprintf(exact, sizeof exact, "%.9g", double(capacitance));
  std::snprintf(below, sizeof below, "%.9g", double(smaller));

  Session accepted("16\n" + std::string(exact) + "\n0\nn\n");
  EXPECT_TRUE(has_rows(run_section(accepted),
                       joined({capacitance_rows(exact), {"\fEnter the diameter of the secondary coil in inches"}})));

  Session refused("16\n" + std::string(below) + "\n0\nn\n");
  EXPECT_TRUE(
      has_rows(run_section(refused),
               joined({capacitance_rows(below),
                       {"EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.", "\a"},
                       frequency_rows("0"),
                       {"ABORTED"}})));
}

// A secondary of about 113 inches makes 3 turns of the worked spiral exactly
// the 63.33925 uH that 200 kHz needs with 0.01 uF: the search ends on its first
// line and the tap lies between turns 2 and 3.
TEST(FlatSpiralPrimary, ExactlyTheNeededInductanceAtThreeTurns) {
  const float needed = needed_inductance(200, 0.01f);
  SpiralGeometry geometry = kWorkedGeometry;
  geometry.secondary_diameter = 113.f;
  while (inductance_at(geometry, 3) < needed) {
    geometry.secondary_diameter = std::nextafter(geometry.secondary_diameter, 200.f);
  }
  ASSERT_EQ(inductance_at(geometry, 3), needed);
  char diameter[32];
  std::snprintf(diameter, sizeof diameter, "%.9g", double(geometry.secondary_diameter));
  ASSERT_EQ(std::string(diameter), "113.191628");

  Session s("200\n.01\n" + std::string(diameter) + "\n.25\n.25\n.75\ny\nn\n");
  FlatSpiralPrimary(s.con());
  const Rows expected_screen = {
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

  const Rows sheet = {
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
  EXPECT_EQ(s.printed_lines(), sheet);
}

struct FaultCase {
  const char* what;
  const char* geometry;  // the four answers of the second screen
  std::size_t lines;     // turn lines shown before the fault
  const char* message;
};

TEST(FlatSpiralPrimary, EveryFaultOfTheSearchEndsThePassWithItsMessage) {
  const FaultCase cases[] = {
      {"zero denominator at 3 turns", "-20\n1\n1\n.625\n", 0, "Division by zero"},
      {"inductance too large for a single", "-1E38\n.25\n.25\n.75\n", 5, "Overflow"},
      {"width too wide for a single", "6\n3E38\n.25\n.75\n", 0, "Overflow"},
      {"outer diameter too large for a single", "6\n1E38\n.25\n.75\n", 0, "Overflow"},
      {"inner diameter too large for a single", "6\n-1E38\n.25\n1.8E38\n", 0, "Overflow"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s("200\n.01\n" + std::string(c.geometry) + "n\n");
    FlatSpiralPrimary(s.con());
    const Rows screen = last_screen_rows(s.transcript());
    // the capacitance, the needs and a blank row, the lines, the fault, the closing prompt
    ASSERT_EQ(screen.size(), 3 + c.lines + 1 + 3);
    EXPECT_EQ(screen[3 + c.lines], c.message);
    EXPECT_TRUE(ends_with_rows(screen, closing_rows("n")));
    EXPECT_EQ(s.beeps(), 0);
  }
}

TEST(FlatSpiralPrimary, ZeroAtAnyOfTheSixQuestionsAborts) {
  const char* const inputs[] = {
      "0\n", "200\n0\n", "200\n.01\n0\n", "200\n.01\n6\n0\n", "200\n.01\n6\n.25\n0\n", "200\n.01\n6\n.25\n.25\n0\n",
  };
  for (const char* input : inputs) {
    SCOPED_TRACE(input);
    Session s(std::string(input) + "n\n");
    const Rows rows = run_section(s);
    EXPECT_TRUE(ends_with_rows(rows, joined({{"? 0", "ABORTED"}, closing_rows("n")})));
    EXPECT_EQ(s.transcript().find("With a primary capacitance"), std::string::npos);
    EXPECT_EQ(s.beeps(), 0);
  }
}

TEST(FlatSpiralPrimary, YesAtTheClosingPromptStartsAgainAtTheTitle) {
  Session s("0\ny\n0\nn\n");
  const Rows aborted_pass = joined({title_rows(), frequency_rows("0"), {"ABORTED"}});
  EXPECT_EQ(run_section(s), joined({aborted_pass, closing_rows("y"), aborted_pass, closing_rows("n")}));
}

}  // namespace
}  // namespace korvex::testing
