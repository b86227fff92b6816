#include <gtest/gtest.h>

#include "gaps/series_gaps.h"

namespace korvex {
namespace {

struct GapCountCase {
  float volts;
  float expected;
};

class SeriesGapCount : public ::testing::TestWithParam<GapCountCase> {};

TEST_P(SeriesGapCount, IsOneGapPer1800Volts) {
  EXPECT_NEAR(series_gap_count(GetParam().volts), GetParam().expected, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Examples, SeriesGapCount,
                         ::testing::Values(GapCountCase{15000, 8.33f}, GapCountCase{5000, 2.78f},
                                           GapCountCase{50000, 27.78f}, GapCountCase{9900, 5.5f},
                                           GapCountCase{1800, 1.f}, GapCountCase{-1800, -1.f}));

TEST(SeriesGapCount, IsStoredAsASingle) {
  EXPECT_EQ(series_gap_count(15000), static_cast<float>(15000.0 / 1800.0));
  EXPECT_EQ(series_gap_count(9900), 5.5f);
}

}  // namespace
}  // namespace korvex
