#include "gaps/series_gaps_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/line_output.h"
#include "support/session.h"

namespace korvex {
namespace {

TEST(SeriesGapReport, WorkedExampleAsText) {
  TextOutput out;
  write_series_gap_report(out, design_series_gap_stack({15000}));
  EXPECT_EQ(out.text(),
            "This series gap system should be built with  8.0 gaps\n"
            "each gap should be set at approximately .010 - .020 inch\n"
            "and cooled by an air blast at power levels above 1 kilowatt.\n"
            "\n"
            " If a rotary gap is also used, decrease the number of\n"
            "series gaps by two to insure reliable firing, or narrow the gaps.\n"
            "\n");
}

TEST(SeriesGapReport, NothingForARefusedVoltage) {
  for (const float volts : {4999.f, 50001.f}) {
    TextOutput out;
    write_series_gap_report(out, design_series_gap_stack({volts}));
    EXPECT_EQ(out.text(), "") << volts;
  }
}

TEST(SeriesGapReport, SheetEndsWithItsLongerRow) {
  testing::Session s("");
  print_series_gap_sheet(s.con().printer(), design_series_gap_stack({15000}));
  EXPECT_EQ(s.printed_lines(), (std::vector<std::string>{
                                   "SERIES GAP SPECIFICATIONS:",
                                   "THE TRANSFORMER SECONDARY VOLTAGE IS 15000 ",
                                   "This series gap system should be built with  8.0 gaps",
                                   "EACH GAP SHOULD TOTAL APPROXIMATELY .010-.020 INCH.",
                                   "IF A ROTARY GAP IS ALSO USED, DECREASE THE NUMBER OF",
                                   "SERIES GAPS BY TWO OR NARROW THE GAPS.",
                                   std::string(68, '*'),
                               }));
  EXPECT_EQ(kSeriesGapSheetEnd.size(), kSheetEnd.size() + 1);
  EXPECT_EQ(s.transcript(), "");
}

TEST(SeriesGapReport, SheetAsText) {
  TextOutput out;
  print_series_gap_sheet(out, design_series_gap_stack({50000}));
  const std::string& text = out.text();
  EXPECT_NE(text.find("\nTHE TRANSFORMER SECONDARY VOLTAGE IS 50000 \n"
                      "This series gap system should be built with 28.0 gaps\n"),
            std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 69), std::string(68, '*') + "\n");
}

}  // namespace
}  // namespace korvex
