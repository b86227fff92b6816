#include "gaps/transformer_matching_report.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "rules/line_output.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::GoldenOutput;
using testing::matches_golden_outputs;

std::string report_of(const TransformerMatchInputs& inputs) {
  TextOutput out;
  write_transformer_match_report(out, design_transformer_match(inputs));
  return out.text();
}

std::string sheet_of(const TransformerMatchInputs& inputs) {
  TextOutput out;
  print_transformer_match_sheet(out, design_transformer_match(inputs));
  return out.text();
}

std::string printed_sheet_of(const TransformerMatchInputs& inputs) {
  testing::Session s("");
  print_transformer_match_sheet(s.con().printer(), design_transformer_match(inputs));
  return s.printed();
}

// Kept in tests/golden/reports/transformer_matching_report/: a neon shows the
// capacitor only, a pole transformer its power first; a fault after the
// watts leaves the power and its advice.
TEST(TransformerMatchReport, WritesWhatWasRecorded) {
  const std::vector<GoldenOutput> outputs = {
      {"neon_worked_example.text", report_of({10000, TransformerKind::Neon, 30})},
      {"neon_worked_example_sheet.printed", printed_sheet_of({10000, TransformerKind::Neon, 30})},
      {"pole.text", report_of({10000, TransformerKind::Pole, 1000})},
      {"pole_tiny_volt_amperes.text", report_of({10000, TransformerKind::Pole, 1e-40f})},
      {"pole_negative_volt_amperes_sheet.text", sheet_of({10000, TransformerKind::Pole, -1000})},
  };
  EXPECT_TRUE(matches_golden_outputs("transformer_matching_report", outputs));
}

TEST(TransformerMatchReport, PrintingWritesNothingOnTheScreen) {
  testing::Session s("");
  print_transformer_match_sheet(s.con().printer(), design_transformer_match({10000, TransformerKind::Neon, 30}));
  EXPECT_FALSE(s.printed().empty());
  EXPECT_EQ(s.transcript(), "");
  EXPECT_EQ(kSheetEnd, std::string(67, '*'));
}

// The report stops where the design did: a refusal or a fault before the
// watts leaves nothing.
TEST(TransformerMatchReport, StopsWhereTheDesignStopped) {
  EXPECT_EQ(report_of({10000, TransformerKind::Pole, std::numeric_limits<float>::max()}), "");
  EXPECT_EQ(report_of({4999, TransformerKind::Neon, 30}), "");
  EXPECT_EQ(report_of({10000, TransformerKind::Neon, 14}), "");
}

}  // namespace
}  // namespace korvex
