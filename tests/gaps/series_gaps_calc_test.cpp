/*
 * Checks the series gap calculation, which is one division and a verdict on the voltage. The table
 * runs voltages inside, at and just past the limits through the design, then formats the stored
 * count with the mask. Separate tests cover NaN and infinity, which end in a fault instead of a
 * refusal, and the lookups of key, message and field.
 */
#include "gaps/series_gaps_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "rules/number_format.h"
#include "support/case_name.h"

namespace korvex {
namespace {

using Verdict = SeriesGapStackVerdict;

struct StackCase {
  float volts;
  Verdict verdict;
  float count;       ///< about
  const char* line;  ///< the result line's field, as shown
  friend void PrintTo(const StackCase& c, std::ostream* os) { *os << c.volts << " V"; }
};

class SeriesGapStackTable : public ::testing::TestWithParam<StackCase> {};

TEST_P(SeriesGapStackTable, OneGapPer1800Volts) {
  const StackCase& c = GetParam();
  const SeriesGapStack stack = design_series_gap_stack({c.volts});
  EXPECT_EQ(stack.verdict, c.verdict);
  // A refusal is a verdict and not a fault, so the rows below 5000 V and above 50000 V expect None
  // here too.
  EXPECT_EQ(stack.fault, Fault::None);
  EXPECT_NEAR(stack.results.gap_count, c.count, 0.005f);
  // Stored once as a single.
  EXPECT_EQ(stack.results.gap_count, static_cast<float>(double(c.volts) / 1800.0));
  // The count is shown as a whole number, and the 0 after the point is the same in each row: 9900
  // V gives 5.5 and reads 6.0.
  EXPECT_EQ(format_masked(kGapCountMask, {stack.results.gap_count}),
            std::string("This series gap system should be built with ") + c.line + "0 gaps");
}

// The count is worked out before the voltage is tested, so a refused voltage
// still has one.
INSTANTIATE_TEST_SUITE_P(Examples, SeriesGapStackTable,
                         ::testing::Values(StackCase{15000, Verdict::Accepted, 8.33f, " 8."},
                                           StackCase{5000, Verdict::Accepted, 2.78f, " 3."},
                                           StackCase{50000, Verdict::Accepted, 27.78f, "28."},
                                           StackCase{9900, Verdict::Accepted, 5.5f, " 6."},
                                           StackCase{4999, Verdict::VoltageTooLow, 2.777f, " 3."},
                                           StackCase{-1800, Verdict::VoltageTooLow, -1.f, "-1."},
                                           StackCase{50001, Verdict::VoltageTooHigh, 27.78f, "28."}),
                         [](const auto& test_case) {
                           // The cast drops the fraction, so two rows that differ only after the
                           // decimal point would pass the same text here, and googletest needs
                           // unique names within a suite.
                           return testing::typed_case_name(std::to_string(static_cast<int>(test_case.param.volts)));
                         });

TEST(SeriesGapStackCalc, NotAFiniteVoltageIsAFault) {
  EXPECT_EQ(design_series_gap_stack({std::numeric_limits<float>::quiet_NaN()}).fault, Fault::IllegalFunctionCall);
  // Infinity divided by 1800 is still infinity, so the design reports Overflow and leaves the
  // count as NaN.
  const SeriesGapStack stack = design_series_gap_stack({std::numeric_limits<float>::infinity()});
  EXPECT_EQ(stack.verdict, Verdict::Fault);
  EXPECT_EQ(stack.fault, Fault::Overflow);
  EXPECT_TRUE(std::isnan(stack.results.gap_count));
  // The largest single still fits divided by 1800; it is only too high.
  EXPECT_EQ(design_series_gap_stack({std::numeric_limits<float>::max()}).verdict, Verdict::VoltageTooHigh);
}

TEST(SeriesGapStackCalc, VerdictKeysMessagesAndFields) {
  struct Row {
    Verdict verdict;
    const char* key;
    const char* text;
  };
  const Row rows[] = {
      {Verdict::Accepted, "accepted", ""},
      {Verdict::VoltageTooLow, "voltage-too-low", "MUST BE 5000 VOLTS OR GREATER"},
      {Verdict::VoltageTooHigh, "voltage-too-high", "MUST BE LESS THAN 50000 VOLTS !!!"},
      {Verdict::Fault, "numeric-fault", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(series_gap_stack_verdict_key(row.verdict), row.key);
    EXPECT_EQ(series_gap_stack_message(row.verdict).text, row.text);
    EXPECT_TRUE(series_gap_stack_message(row.verdict).advice.empty());
  }
  const auto fields = series_gap_stack_fields();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].key, "gap_count");
  // 9900 / 1800 is exactly 5.5, which a single holds without rounding, so an exact comparison
  // works.
  EXPECT_EQ(fields[0].value(design_series_gap_stack({9900})), 5.5f);
}

}  // namespace
}  // namespace korvex
