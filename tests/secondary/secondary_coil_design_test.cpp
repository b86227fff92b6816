#include "secondary/secondary_coil_design.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frame/program_stop.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::Session;

std::string example(const std::string& name) {
  std::ifstream file(std::string(KORVEX_SOURCE_DIR) + "/tests/e2e/examples/" + name, std::ios::binary);
  EXPECT_TRUE(file) << name;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// What the section writes in a recorded program run: from the end of the
// main-menu choice 1 to the clear that brings the menu back.
std::string section_part(const std::string& transcript) {
  const std::string choice = "? 1\n";
  const std::size_t start = transcript.find(choice) + choice.size();
  const std::size_t end = transcript.find("\f                                * K O R V E X *", start);
  return transcript.substr(start, end - start);
}

// Runs the section on `input`, which must end with the answer that leaves it.
std::string run_section(Session& s) {
  EXPECT_NO_THROW(SecondaryCoilDesign(s.con()));
  return s.transcript();
}

std::string run_section(const std::string& input) {
  Session s(input);
  return run_section(s);
}

// Runs the section until its input runs out at a question.
std::string run_until_input_ends(const std::string& input) {
  Session s(input);
  EXPECT_THROW(SecondaryCoilDesign(s.con()), ProgramStop);
  return s.transcript();
}

const std::string kEntryScreen =
    "\f\n"
    "                           SECONDARY COIL DESIGN\n"
    "\n"
    "All inputs must be entered in inches:\n"
    "\n";
const std::string kLengthPrompt = "Input proposed length of secondary winding\n";
const std::string kDiameterPrompt = "Input proposed diameter of secondary winding\n";
const std::string kGaugePrompt = "Input desired wire gauge (enameled): 10,12,14,16,18,20,22,24,26,28,30\n";
const std::string kAbortedAndLeave = "ABORTED\nDO ANOTHER? Y OR N\n? n\n";

std::string winding(const std::string& length, const std::string& diameter) {
  return kLengthPrompt + "? " + length + "\n" + kDiameterPrompt + "? " + diameter + "\n";
}

TEST(SecondaryCoilDesign, ReproducesTheRecordedDesignSession) {
  Session s("20\n5\n24\ny\nn\n");
  EXPECT_EQ(run_section(s), section_part(example("secondary-transcript.txt")));
  EXPECT_EQ(s.printed(), example("secondary-KORVEX.PRN"));
  EXPECT_EQ(s.printed_lines().size(), 17u);
}

TEST(SecondaryCoilDesign, ReproducesTheRecordedRefusals) {
  EXPECT_EQ(run_section("20\n4\n16\n4\n2.5\n30\n0\nn\n"), section_part(example("refusals-transcript.txt")));
}

TEST(SecondaryCoilDesign, EntryScreenColours) {
  Session s("0\nn\n");
  run_section(s);
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(2), "                           SECONDARY COIL DESIGN");
  EXPECT_EQ(screen.at(2, 28).foreground, 14);
  EXPECT_EQ(screen.at(2, 48).foreground, 14);
  EXPECT_EQ(screen.at(4, 1).foreground, 11);
  EXPECT_EQ(screen.at(7, 1).foreground, 11);  // the length answer
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.at(row, 40).background, 1) << row;
}

TEST(SecondaryCoilDesign, ZeroLengthOrDiameterAborts) {
  EXPECT_EQ(run_section("0\nn\n"), kEntryScreen + kLengthPrompt + "? 0\n" + kAbortedAndLeave);
  EXPECT_EQ(run_section("20\n0\nN\n"), kEntryScreen + winding("20", "0") + "ABORTED\nDO ANOTHER? Y OR N\n? N\n");
  // A yes starts the section again at its entry screen.
  EXPECT_EQ(run_section("0\ny\n0\nn\n"), kEntryScreen + kLengthPrompt + "? 0\nABORTED\nDO ANOTHER? Y OR N\n? y\n" +
                                             kEntryScreen + kLengthPrompt + "? 0\n" + kAbortedAndLeave);
}

struct RatioCase {
  const char* length;
  const char* diameter;
  const char* message;  // nullptr: accepted
};

TEST(SecondaryCoilDesign, AspectRatioRefusalsGoBackToTheLength) {
  const char* high = "ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)";
  const char* low = "ASPECT RATIO (L/D) RATIO TOO LOW, (LESS THAN 1.25-1)";
  const RatioCase cases[] = {
      {"18", "4", nullptr}, {"5", "4", nullptr}, {"18.1", "4", high}, {"4.9", "4", low},       {"10", "-4", high},
      {"-10", "-4", high},  {"-20", "-4", low},  {"-10", "4", low},   {"0.495", "0.11", high}, {"0.0625", "0.05", low},
  };
  for (const RatioCase& c : cases) {
    const std::string typed = winding(c.length, c.diameter);
    if (c.message == nullptr) {
      EXPECT_EQ(run_until_input_ends(std::string(c.length) + "\n" + c.diameter + "\n"),
                kEntryScreen + typed + kGaugePrompt + "? ")
          << c.length << " / " << c.diameter;
    } else {
      EXPECT_EQ(run_section(std::string(c.length) + "\n" + c.diameter + "\n0\nn\n"),
                kEntryScreen + typed + c.message + "\n\aSUGGEST L/D RATIO BETWEEN 2-1 AND 4-1\n" + kLengthPrompt +
                    "? 0\n" + kAbortedAndLeave)
          << c.length << " / " << c.diameter;
    }
  }
}

TEST(SecondaryCoilDesign, GaugeChecksClearTheScreenAndAskOnlyTheGauge) {
  const std::string range = "INVALID INPUT WIRE GAUGE MUST BE 10-30 GA.\n\a";
  const std::string invalid = "INVALID INPUT\n\a";
  struct Case {
    const char* gauge;
    std::string refusal;
  };
  const Case refused[] = {{"9", range},    {"31", range},   {"0", range},      {"-24", range},     {"2.5", range},
                          {"11", invalid}, {"29", invalid}, {"24.5", invalid}, {"10.001", invalid}};
  for (const Case& c : refused) {
    Session s(std::string("20\n5\n") + c.gauge + "\n24\nn\nn\n");
    const std::string transcript = run_section(s);
    const std::string expected = kEntryScreen + winding("20", "5") + kGaugePrompt + "? " + c.gauge + "\n\f" +
                                 c.refusal + kGaugePrompt +
                                 "? 24\n\fThe number of turns is: 930.2325 closewound with 24 gauge wire\n";
    EXPECT_EQ(transcript.substr(0, expected.size()), expected) << c.gauge;
    EXPECT_EQ(s.beeps(), 1) << c.gauge;
  }
}

TEST(SecondaryCoilDesign, BothEndsOfTheGaugeRangeAreAccepted) {
  // Gauge 10 at 52.05 inches and gauge 30 at 8.8 inches: 500 and 800 turns.
  struct Case {
    const char* length;
    const char* diameter;
    const char* gauge;
    const char* first_line;
  };
  const Case cases[] = {
      {"52.05", "15", "10", "The number of turns is: 500 closewound with 10 gauge wire"},
      {"8.8", "2.2", "30", "The number of turns is: 800 closewound with 30 gauge wire"},
  };
  for (const Case& c : cases) {
    const std::string transcript = run_section(std::string(c.length) + "\n" + c.diameter + "\n" + c.gauge + "\nn\nn\n");
    const std::string start = kEntryScreen + winding(c.length, c.diameter) + kGaugePrompt + "? " + c.gauge + "\n\f" +
                              c.first_line + "\nThe secondary winding length is " + c.length + " inches\n";
    EXPECT_EQ(transcript.substr(0, start.size()), start) << c.gauge;
    EXPECT_NE(transcript.find("DO YOU WISH A HARD COPY Y OR N\n? n\nDO ANOTHER? Y OR N\n? n\n"), std::string::npos);
  }
}

TEST(SecondaryCoilDesign, TurnCountLimits) {
  const std::string too_many =
      "EXCEEDS 1000 TURNS, USE LARGER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 400 AND\n 800 TURNS.\n\a";
  const std::string too_few =
      "LESS THAN 350 TURNS, USE SMALLER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 500 A\nND 800 TURNS.\n\a";
  struct Case {
    const char* length;
    const char* diameter;
    const char* turns;
    std::string refusal;  // empty: accepted
  };
  const Case cases[] = {
      {"11", "4", "1000", ""},
      {"3.85", "2", "350", ""},
      {"11.0055", "4", "1000.5", too_many},
      {"3.8489", "2", "349.9", too_few},
  };
  for (const Case& c : cases) {
    const std::string first = kEntryScreen + winding(c.length, c.diameter) + kGaugePrompt + "? 30\n\f" +
                              "The number of turns is: " + c.turns + " closewound with 30 gauge wire\n";
    if (c.refusal.empty()) {
      const std::string transcript = run_until_input_ends(std::string(c.length) + "\n" + c.diameter + "\n30\n");
      const std::string expected = first + "The secondary winding length is " + c.length + " inches\n";
      EXPECT_EQ(transcript.substr(0, expected.size()), expected) << c.turns;
    } else {
      // Back to the length before any other value is shown.
      EXPECT_EQ(run_section(std::string(c.length) + "\n" + c.diameter + "\n30\n0\nn\n"),
                first + c.refusal + kLengthPrompt + "? 0\n" + kAbortedAndLeave)
          << c.turns;
    }
  }
}

// Diameter 6.1, gauge 14: length 26.3265 gives exactly 5 mH, 26.3264 just under.
TEST(SecondaryCoilDesign, FiveMillihenryShowsTheTerminalSuggestion) {
  const std::string transcript = run_section("26.3265\n6.1\n14\nn\nn\n");
  EXPECT_NE(transcript.find("The secondary inductance is approximately 5 millihenry\n"), std::string::npos);
  const std::string end =
      "the size of the discharge terminal, and other factors.\n"
      "\n"
      "The terminal capacitance should at a minimum, be large enough to\n";
  EXPECT_NE(transcript.find(end), std::string::npos);
  EXPECT_EQ(transcript.find("NOT ENOUGH"), std::string::npos);
}

TEST(SecondaryCoilDesign, LowInductanceAsksToTryAgain) {
  const std::string question =
      "the size of the discharge terminal, and other factors.\n"
      "\n"
      "\n"
      "NOT ENOUGH INDUCTANCE,<5 MH. TRY AGAIN Y OR N\n\a? ";
  {
    // No: straight back to the main menu, without the closing prompt.
    Session s("26.3264\n6.1\n14\nN\n");
    const std::string transcript = run_section(s);
    EXPECT_NE(transcript.find("The secondary inductance is approximately 4.999979 millihenry\n"), std::string::npos);
    const std::string end = question + "N\n";
    ASSERT_GE(transcript.size(), end.size());
    EXPECT_EQ(transcript.substr(transcript.size() - end.size()), end);
    EXPECT_EQ(s.beeps(), 1);
    EXPECT_TRUE(s.printed().empty());
  }
  {
    // Yes: the entry screen again.
    const std::string transcript = run_section("26.3264\n6.1\n14\ny\n0\nn\n");
    const std::string end = question + "y\n" + kEntryScreen + kLengthPrompt + "? 0\n" + kAbortedAndLeave;
    ASSERT_GE(transcript.size(), end.size());
    EXPECT_EQ(transcript.substr(transcript.size() - end.size()), end);
  }
}

TEST(SecondaryCoilDesign, HardCopyOnlyOnYes) {
  struct Case {
    const char* answer;
    bool printed;
  };
  const Case cases[] = {{"y", true}, {"Y", true}, {" y ", true}, {"n", false}, {"", false}, {"yes", false}};
  for (const Case& c : cases) {
    Session s(std::string("20\n5\n24\n") + c.answer + "\nn\n");
    const std::string transcript = run_section(s);
    const std::string end =
        std::string("DO YOU WISH A HARD COPY Y OR N\n? ") + c.answer + "\nDO ANOTHER? Y OR N\n? n\n";
    ASSERT_GE(transcript.size(), end.size());
    EXPECT_EQ(transcript.substr(transcript.size() - end.size()), end) << c.answer;
    if (c.printed) {
      EXPECT_EQ(s.printed(), example("secondary-KORVEX.PRN")) << c.answer;
    } else {
      EXPECT_TRUE(s.printed().empty()) << c.answer;
      EXPECT_EQ(s.printer_device.opens, 0) << c.answer;
    }
  }
}

TEST(SecondaryCoilDesign, AnotherDesignStartsFromTheEntryScreen) {
  Session s("20\n5\n24\nn\ny\n20\n5\n24\nn\nn\n");
  const std::string transcript = run_section(s);
  const std::string one = section_part(example("secondary-transcript.txt"));
  // The first pass as recorded, but without the hard copy.
  std::string without_copy = one;
  without_copy.replace(without_copy.find("? y\nDO ANOTHER"), 4, "? n\n");
  std::string first = without_copy;
  first.replace(first.rfind("? n\n"), 4, "? y\n");
  EXPECT_EQ(transcript, first + without_copy);
}

// A length so large that its turn count overflows single precision.
TEST(SecondaryCoilDesign, OverflowingTurnCountEndsTheDesign) {
  EXPECT_EQ(run_section("1E38\n3E37\n10\nn\n"),
            kEntryScreen + winding("1E38", "3E37") + kGaugePrompt + "? 10\n\fOverflow\nDO ANOTHER? Y OR N\n? n\n");
}

}  // namespace
}  // namespace korvex
