#include "primary/flat_spiral_primary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "program/main_menu.h"
#include "primary/primary_transcript.h"
#include "primary/spiral_primary_calc.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

const std::string kCalculationTitle = "FLAT SPIRAL PRIMARY CALCULATION";

TEST(FlatSpiralPrimary, WorkedExampleFindsThirteenTurnsAndPrintsTheSheet) {
  Session s("200\n.01\n6\n.25\n.25\n.75\ny\nn\n");
  FlatSpiralPrimary(s.con());
  EXPECT_EQ(s.transcript(),
            title_rows() + frequency_rows("200") + "\n" + capacitance_rows(".01") +
                geometry_rows("6", ".25", ".25", ".75") +
                rows({"\fWith a primary capacitance of .01  u.f.d.",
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
                      "? y"}) +
                closing_rows("n"));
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

TEST(FlatSpiralPrimary, TitleInYellowAtColumn24AndTheQuestionsInLightCyan) {
  Session s("0\nn\n");
  FlatSpiralPrimary(s.con());
  // Rows 1 to 6: blank, title, two blanks, the blank before the question, the question.
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_text(2).find(kCalculationTitle), 23u);
  EXPECT_EQ(screen.at(2, 24).foreground, 14);
  EXPECT_EQ(screen.at(2, 24).background, 1);
  EXPECT_EQ(screen.row_text(6).rfind("Enter the frequency in Khz.", 0), 0u);
  EXPECT_EQ(screen.at(6, 1).foreground, 11);
  EXPECT_EQ(screen.at(6, 1).background, 1);
}

TEST(FlatSpiralPrimary, FifteenTurnsTooFewRefusedWithTheBeepBetweenItsLines) {
  Session s("100\n.02\n6\n.25\n.25\n.75\nn\n");
  FlatSpiralPrimary(s.con());
  EXPECT_EQ(s.transcript(),
            title_rows() + frequency_rows("100") + "\n" + capacitance_rows(".02") +
                geometry_rows("6", ".25", ".25", ".75") +
                rows({"\fWith a primary capacitance of .02  u.f.d.",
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
                      "\aINCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY."}) +
                closing_rows("n"));
  EXPECT_EQ(s.beeps(), 1);
  EXPECT_TRUE(s.printed().empty());
}

TEST(FlatSpiralPrimary, ThreeTurnsTooManyRefusedBeforeAnyTurnLine) {
  Session s("1500\n.5\n6\n.25\n.25\n.75\nn\n");
  FlatSpiralPrimary(s.con());
  // 1500 does not fit the three-digit field of the frequency.
  EXPECT_EQ(s.transcript(),
            title_rows() + frequency_rows("1500") + "\n" + capacitance_rows(".5") +
                geometry_rows("6", ".25", ".25", ".75") +
                rows({"\fWith a primary capacitance of .5  u.f.d.",
                      "you will need   0.0 uh. to resonate at %1500 Khz.",
                      "",
                      "CANNOT RESONATE WITH AT LEAST 3 TURNS REDUCE CAPACITANCE OR REDUCE SECONDARY COI",
                      "L FREQUENCY",
                      "\a"}) +
                "DO ANOTHER? Y OR N\n? n\n");
  EXPECT_EQ(s.beeps(), 1);
}

// Every refusal of the two input screens in one visit: each asks again only
// its own question, except the excessive inductance, which goes back to the
// frequency. 16 kHz with 0.5 uF needs 197.9 uH, more than 15 turns of this
// widely spaced spiral give.
TEST(FlatSpiralPrimary, RefusalsAskAgainFromTheirOwnQuestion) {
  Session s("15.9\n1500.1\n100\n.6\n.001\n.0125\n16\n.5\n6\n.25\n.2\n1.5\n1\n.75\nn\n");
  FlatSpiralPrimary(s.con());
  const std::string spacing_question =
      "Enter the turn to turn spacing of the primary in inches\n"
      "(usually equal to the conductor diameter)\n";
  EXPECT_EQ(
      s.transcript(),
      title_rows() + frequency_rows("15.9") + rows({"", "UNREASONABLE FREQUENCY", "\a"}) +
          frequency_rows("1500.1") + rows({"", "UNREASONABLE FREQUENCY", "\a"}) +
          frequency_rows("100") + "\n" + capacitance_rows(".6") +
          "THIS PROGRAM WON'T ACCEPT OVER .5 U.F.D.\n\a" + capacitance_rows(".001") +
          "THIS PROGRAM WON'T ACCEPT UNDER .002 U.F.D.\n\a" + capacitance_rows(".0125") +
          rows({"EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.",
                "\a"}) +
          frequency_rows("16") + "\n" + capacitance_rows(".5") +
          "\fEnter the diameter of the secondary coil in inches\n? 6\n"
          "Enter the diameter of the primary conductor in inches\n? .25\n" +
          spacing_question + "? .2\nSPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH.\n\a" +
          spacing_question + "? 1.5\nSPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH.\n\a" +
          spacing_question +
          "? 1\n"
          "Enter the spacing in inches between the secondary and the primary inside turn\n"
          "(usually 2-3 times the primary conductor diameter)\n? .75\n" +
          rows({"\fWith a primary capacitance of .5  u.f.d.",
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
                "\aINCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY."}) +
          closing_rows("n"));
  EXPECT_EQ(s.beeps(), 8);
}

struct LimitCase {
  const char* what;
  const char* input;     // accepted up to a question that is answered 0
  const char* answered;  // the accepted answer at the limit
  const char* next;      // the question that follows it
};

TEST(FlatSpiralPrimary, LimitsThemselvesAreAccepted) {
  const LimitCase cases[] = {
      {"lowest frequency", "16\n0\nn\n", "? 16\n",
       "\nEnter in u.f.d. the value of the primary capacitor\n? 0\n"},
      {"highest frequency", "1500\n0\nn\n", "? 1500\n",
       "\nEnter in u.f.d. the value of the primary capacitor\n? 0\n"},
      {"largest capacitance", "200\n.5\n0\nn\n", "? .5\n",
       "\fEnter the diameter of the secondary coil in inches\n? 0\n"},
      {"smallest capacitance", "1500\n.002\n0\nn\n", "? .002\n",
       "\fEnter the diameter of the secondary coil in inches\n? 0\n"},
      {"narrowest spacing", "200\n.01\n6\n.25\n.25\n0\nn\n", "? .25\n",
       "Enter the spacing in inches between the secondary and the primary inside turn\n"},
      {"widest spacing", "200\n.01\n6\n.25\n1\n0\nn\n", "? 1\n",
       "Enter the spacing in inches between the secondary and the primary inside turn\n"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    Session s(c.input);
    FlatSpiralPrimary(s.con());
    const std::string transcript = s.transcript();
    EXPECT_NE(transcript.find(std::string(c.answered) + c.next), std::string::npos) << transcript;
    EXPECT_EQ(s.beeps(), 0);
  }
}

// The capacitance that needs exactly 200 uH at 16 kHz, found among the singles
// near 0.4948 uF, and the next smaller one, which needs a little more.
TEST(FlatSpiralPrimary, ExactlyTwoHundredMicrohenriesIsAccepted) {
  float capacitance = 0.49f;
  while (needed_inductance(16, capacitance) > 200) capacitance = std::nextafter(capacitance, 1.f);
  ASSERT_EQ(needed_inductance(16, capacitance), 200.f);
  const float smaller = std::nextafter(capacitance, 0.f);
  ASSERT_GT(needed_inductance(16, smaller), 200.f);
  char exact[32];
  char below[32];
  std::snprintf(exact, sizeof exact, "%.9g", double(capacitance));
  std::snprintf(below, sizeof below, "%.9g", double(smaller));

  Session accepted("16\n" + std::string(exact) + "\n0\nn\n");
  FlatSpiralPrimary(accepted.con());
  EXPECT_NE(accepted.transcript().find(capacitance_rows(exact) + "\fEnter the diameter"),
            std::string::npos);

  Session refused("16\n" + std::string(below) + "\n0\nn\n");
  FlatSpiralPrimary(refused.con());
  EXPECT_NE(refused.transcript().find(
                capacitance_rows(below) +
                "EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT "
                "FREQUENCY.\n\a\n" + frequency_rows("0") + "ABORTED\n"),
            std::string::npos);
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
    FlatSpiralPrimary(s.con());
    const std::string transcript = s.transcript();
    const std::string ending = "? 0\nABORTED\n" + closing_rows("n");
    ASSERT_GE(transcript.size(), ending.size());
    EXPECT_EQ(transcript.substr(transcript.size() - ending.size()), ending);
    EXPECT_EQ(transcript.find("With a primary capacitance"), std::string::npos);
    EXPECT_EQ(s.beeps(), 0);
  }
}

TEST(FlatSpiralPrimary, YesAtTheClosingPromptStartsAgainAtTheTitle) {
  Session s("0\ny\n0\nn\n");
  FlatSpiralPrimary(s.con());
  const std::string aborted_pass = title_rows() + frequency_rows("0") + "ABORTED\n";
  EXPECT_EQ(s.transcript(), aborted_pass + closing_rows("y") + aborted_pass + closing_rows("n"));
}

TEST(FlatSpiralPrimary, IsMainMenuChoiceFive) {
  Session s("5\n0\nn\n12\n");
  MainMenu(s.con());
  const std::string transcript = s.transcript();
  EXPECT_NE(transcript.find("? 5\n" + title_rows() + frequency_rows("0") + "ABORTED\n" +
                            closing_rows("n") + "\f"),
            std::string::npos);
}

}  // namespace
}  // namespace korvex::testing
