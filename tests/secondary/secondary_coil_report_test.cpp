#include "secondary/secondary_coil_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "frame/console.h"
#include "rules/line_output.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::Session;

std::string recorded_sheet() {
  std::ifstream file(std::string(KORVEX_SOURCE_DIR) + "/tests/e2e/examples/secondary-KORVEX.PRN", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SecondaryCoilReport, SheetIsSeventeenLines) {
  Session s("");
  print_secondary_sheet(s.con().printer(), design_secondary_coil({20.f, 5.f, 24.f}));
  EXPECT_EQ(s.printed(), recorded_sheet());
  const auto lines = s.printed_lines();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[14], "THE SECONDARY COIL DISTRIBUTED/STRAY CAPACITANCE IS 9.389954 PF.");
  EXPECT_EQ(lines[15], "THE RECOMMENDED TERMINAL CAPACITY IS AT LEAST 9.389954 P.F.");
  EXPECT_EQ(lines[16], std::string(67, '*'));
  EXPECT_EQ(s.transcript(), "");
}

// The worked example's report, kept in
// tests/golden/reports/secondary_coil_report/. The LOADed Q line is broken
// where its text no longer fits, after the number's own blank.
TEST(SecondaryCoilReport, WritesWhatWasRecorded) {
  TextOutput out;
  write_secondary_report(out, design_secondary_coil({20.f, 5.f, 24.f}));
  EXPECT_TRUE(testing::matches_golden_outputs("secondary_coil_report", {{"worked_example.text", out.text()}}));
}

// The report stops where the design did: at the turn line for a refused turn
// count, before the terminal suggestion for a low inductance, and writes
// nothing for a design refused before its turns.
TEST(SecondaryCoilReport, StopsWhereTheDesignStopped) {
  const auto report = [](SecondaryCoilInputs inputs) {
    TextOutput out;
    write_secondary_report(out, design_secondary_coil(inputs));
    return out.text();
  };
  EXPECT_EQ(report({20.f, 5.f, 10.f}), "The number of turns is: 192.123 closewound with 10 gauge wire\n");
  const std::string low = report({26.3264f, 6.1f, 14.f});
  EXPECT_NE(low.find("millihenry"), std::string::npos);
  EXPECT_EQ(low.find("terminal capacitance"), std::string::npos);
  EXPECT_EQ(report({40.f, 5.f, 24.f}), "");
  EXPECT_EQ(report({1e38f, 3e37f, 10.f}), "");
}

}  // namespace
}  // namespace korvex
