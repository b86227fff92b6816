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

TEST(FlatSpiralPrimary, WorkedExampleFindsThirteenTurnsAndPrintsTheSheet) {
  Session s("200\n.01\n6\n.25\n.25\n.75\ny\nn\n");
  EXPECT_EQ(run_section(s),
            joined({resonance_rows("200", ".01"), geometry_rows("6", ".25", ".25", ".75"),
                    {"\fWith a primary capacitance of .01  u.f.d.",
                     "you will need  63.3 uh. to resonate at 200 Khz.",
                     "",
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
                     "The inductance at turn 13 is approximately  64.5 uh.",
                     "",
                     "The primary o.d. is 20 inches, the primary i.d. is 7.5 inches.",
                     "It will have 13 turns of .25 inch diameter conductor",
                     "The turn to turn spacing will be .25 inch(s)",
                     "The approximate primary tap point will be between turns 12 and 13 ",
                     "DO YOU WANT A HARD COPY Y OR N",
                     "? y"},
                    closing_rows("n")}));
  EXPECT_EQ(s.beeps(), 0);
  EXPECT_EQ(s.printed(),
            "PRIMARY COIL/CIRCUIT SPECIFICATIONS:\r\n"
            "THE SPIRAL PRIMARY INDUCTOR I.D. IS 7.5 INCHES\r\n"
            "THE SPIRAL PRIMARY INDUCTOR O.D. IS 20 INCHES\r\n"
            "THE TOTAL PRIMARY INDUCTOR INDUCTANCE IS 64.54861 UH.\r\n"
            "THE TOTAL NUMBER OF PRIMARY INDUCTOR TURNS IS 13 \r\n"
            "THE TURN TO TURN SPACING WILL BE .25 INCH\r\n"
            "THE RESONANT FREQUENCY WITH A PRIMARY CAPACITANCE OF .01 UFD. WILL BE 200 KHZ.\r\n"
            "THE NEEDED INDUCTANCE ( AT THE PROPER TAP POINT) IS 63.33925 UH.\r\n"
            "THE PRIMARY CONDUCTOR OUTSIDE DIAMETER IS .25 INCH\r\n"
            "THE APPROXIMATE TAP POINT WILL BE BETWEEN TURNS 12 AND 13 \r\n"
            "*******************************************************************\r\n");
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

TEST(FlatSpiralPrimary, FifteenTurnsTooFewRefusedWithTheBeepBetweenItsLines) {
  Session s("100\n.02\n6\n.25\n.25\n.75\nn\n");
  EXPECT_EQ(run_section(s),
            joined({resonance_rows("100", ".02"), geometry_rows("6", ".25", ".25", ".75"),
                    {"\fWith a primary capacitance of .02  u.f.d.",
                     "you will need 126.7 uh. to resonate at 100 Khz.",
                     "",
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
                     "The inductance at turn 13 is approximately  64.5 uh.",
                     "The inductance at turn 14 is approximately  75.8 uh.",
                     "The inductance at turn 15 is approximately  88.2 uh.",
                     "",
                     "CANNOT RESONATE AT 15 TURNS OR LESS, ",
                     "\aINCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY."},
                    closing_rows("n")}));
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(s.printed().empty());
}

TEST(FlatSpiralPrimary, ThreeTurnsTooManyRefusedBeforeAnyTurnLine) {
  Session s("1500\n.5\n6\n.25\n.25\n.75\nn\n");
  // 1500 does not fit the three-digit field of the frequency, and the 91
  // characters of the refusal run on to a second row.
  EXPECT_EQ(run_section(s),
            joined({resonance_rows("1500", ".5"), geometry_rows("6", ".25", ".25", ".75"),
                    {"\fWith a primary capacitance of .5  u.f.d.",
                     "you will need   0.0 uh. to resonate at %1500 Khz.",
                     "",
                     "CANNOT RESONATE WITH AT LEAST 3 TURNS REDUCE CAPACITANCE OR REDUCE SECONDARY COI",
                     "L FREQUENCY"},
                    beeped(closing_rows("n"))}));
  EXPECT_EQ(s.beeps(), 1);
}

// Every refusal of the two input screens in one visit: each asks again only
// its own question, except the excessive inductance, which goes back to the
// frequency. 16 kHz with 0.5 uF needs 197.9 uH, more than 15 turns of this
// widely spaced spiral give.
TEST(FlatSpiralPrimary, RefusalsAskAgainFromTheirOwnQuestion) {
  Session s("15.9\n1500.1\n100\n.6\n.001\n.0125\n16\n.5\n6\n.25\n.2\n1.5\n1\n.75\nn\n");
  const Rows unreasonable = {"", "UNREASONABLE FREQUENCY", "\a"};
  const Rows spacing_refused = {"SPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH."};
  EXPECT_EQ(run_section(s),
            joined({title_rows(),
                    frequency_rows("15.9"), unreasonable,
                    frequency_rows("1500.1"), unreasonable,
                    frequency_rows("100"), {""},
                    capacitance_rows(".6"), {"THIS PROGRAM WON'T ACCEPT OVER .5 U.F.D."},
                    beeped(capacitance_rows(".001")), {"THIS PROGRAM WON'T ACCEPT UNDER .002 U.F.D."},
                    beeped(capacitance_rows(".0125")),
                    {"EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.", "\a"},
                    frequency_rows("16"), {""},
                    capacitance_rows(".5"),
                    {"\fEnter the diameter of the secondary coil in inches", "? 6",
                     "Enter the diameter of the primary conductor in inches", "? .25"},
                    spacing_rows(".2"), spacing_refused,
                    beeped(spacing_rows("1.5")), spacing_refused,
                    beeped(spacing_rows("1")),
                    clearance_rows(".75"),
                    {"\fWith a primary capacitance of .5  u.f.d.",
                     "you will need 197.9 uh. to resonate at  16 Khz.",
                     "",
                     "The inductance at turn  3 is approximately   3.3 uh.",
                     "The inductance at turn  4 is approximately   5.9 uh.",
                     "The inductance at turn  5 is approximately   9.3 uh.",
                     "The inductance at turn  6 is approximately  13.8 uh.",
                     "The inductance at turn  7 is approximately  19.5 uh.",
                     "The inductance at turn  8 is approximately  26.4 uh.",
                     "The inductance at turn  9 is approximately  34.7 uh.",
                     "The inductance at turn 10 is approximately  44.6 uh.",
                     "The inductance at turn 11 is approximately  56.1 uh.",
                     "The inductance at turn 12 is approximately  69.3 uh.",
                     "The inductance at turn 13 is approximately  84.5 uh.",
                     "The inductance at turn 14 is approximately 101.7 uh.",
                     "The inductance at turn 15 is approximately 121.1 uh.",
                     "",
                     "CANNOT RESONATE AT 15 TURNS OR LESS, ",
                     "\aINCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY."},
                    closing_rows("n")}));
  EXPECT_EQ(s.beeps(), 8);
}

struct LimitCase {
  const char* what;
  const char* input;  // accepted up to a question that is answered 0
  Rows accepted;      // the accepted answer at the limit and the question that follows it
};

TEST(FlatSpiralPrimary, LimitsThemselvesAreAccepted) {
  const Rows capacitance_question = {"", "Enter in u.f.d. the value of the primary capacitor", "? 0"};
  const Rows geometry_screen = {"\fEnter the diameter of the secondary coil in inches", "? 0"};
  const std::string clearance_question = "Enter the spacing in inches between the secondary and the primary inside turn";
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
  EXPECT_TRUE(has_rows(run_section(refused),
                       joined({capacitance_rows(below),
                               {"EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.",
                                "\a"},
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

// A negative secondary diameter reaches the search unchecked; with this one
// 8 x mean radius + 11 x width is 0 at 5 turns. The fault's message follows
// the lines computed before it, and the closing prompt follows as after
// "ABORTED".
TEST(FlatSpiralPrimary, AZeroDenominatorEndsWithTheFaultAfterTheLinesBeforeIt) {
  Session s("200\n.01\n-9\n.25\n.25\n.28125\nn\n");
  EXPECT_EQ(run_section(s),
            joined({resonance_rows("200", ".01"), geometry_rows("-9", ".25", ".25", ".28125"),
                    {"\fWith a primary capacitance of .01  u.f.d.",
                     "you will need  63.3 uh. to resonate at 200 Khz.",
                     "",
                     "The inductance at turn  3 is approximately  -7.7 uh.",
                     "The inductance at turn  4 is approximately -23.9 uh.",
                     "Division by zero"},
                    closing_rows("n")}));
  EXPECT_EQ(s.beeps(), 0);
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
      "0\n",
      "200\n0\n",
      "200\n.01\n0\n",
      "200\n.01\n6\n0\n",
      "200\n.01\n6\n.25\n0\n",
      "200\n.01\n6\n.25\n.25\n0\n",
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
