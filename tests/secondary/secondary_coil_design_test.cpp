#include "secondary/secondary_coil_design.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The section's whole sessions (the aborts, each refusal and limit, the low
// inductance, the hard copy answers, the faults) are recorded in
// tests/golden/secondary_coil_design/; these tests follow the recorded
// program runs of tests/e2e/examples/ and check colours and the printer.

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

// An accepted aspect ratio goes on to the gauge question.
TEST(SecondaryCoilDesign, AspectRatioEndsAreAccepted) {
  for (const char* input : {"18\n4\n", "5\n4\n"}) {
    const std::vector<std::string> rows = testing::rows_of(run_until_input_ends(input));
    ASSERT_GE(rows.size(), 2u) << input;
    EXPECT_EQ(rows[rows.size() - 2], "Input desired wire gauge (enameled): 10,12,14,16,18,20,22,24,26,28,30") << input;
    EXPECT_EQ(rows.back(), "? ") << input;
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
    run_section(s);
    if (c.printed) {
      EXPECT_EQ(s.printed(), example("secondary-KORVEX.PRN")) << c.answer;
    } else {
      EXPECT_TRUE(s.printed().empty()) << c.answer;
      EXPECT_EQ(s.printer_device.opens, 0) << c.answer;
    }
  }
}

}  // namespace
}  // namespace korvex
