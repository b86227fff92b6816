#include "program/coil_steps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace korvex {
namespace {

TEST(CoilSteps, TerminalFromTheToroidChart) {
  // The worked secondary needs 9.389954 pF: the 3 x 12 in. torus is the
  // first to reach it, and only its 4 - 6 in. range holds a 5 in. form.
  const TerminalStep step = choose_terminal(9.389954f, 5);
  ASSERT_EQ(step.toroid_count, 3);
  EXPECT_EQ(step.toroids[0].capacitance_pf, 12.95f);
  EXPECT_EQ(step.toroids[1].capacitance_pf, 16.08f);
  EXPECT_EQ(step.toroids[2].capacitance_pf, 21.58f);
  EXPECT_TRUE(step.toroids[0].fits_secondary);
  EXPECT_FALSE(step.toroids[1].fits_secondary);
  EXPECT_EQ(step.toroids[0].minor_diameter_in, 3.f);
  EXPECT_EQ(step.toroids[0].power_max_watts, 1500.f);
  // A row whose capacitance equals the need reaches it; beyond the chart's
  // largest torus there is none, and near its end fewer than three.
  EXPECT_EQ(choose_terminal(5.10f, 3).toroids[0].capacitance_pf, 5.10f);
  EXPECT_EQ(choose_terminal(63.33f, 24).toroid_count, 2);
  EXPECT_EQ(choose_terminal(70.f, 24).toroid_count, 0);
}

TEST(CoilSteps, SparkFromTheSparkChart) {
  struct Case {
    float watts;
    SparkPosition position;
    float from, to;
  };
  const Case cases[] = {
      {900, SparkPosition::InChart, 12, 18},  // the largest power not above 900 is 700
      {300, SparkPosition::InChart, 6, 8},    // the first row itself
      {10000, SparkPosition::InChart, 130, 140},
      {20000, SparkPosition::AboveChart, 130, 140},
  };
  for (const Case& c : cases) {
    const SparkStep step = expect_spark(c.watts);
    EXPECT_EQ(step.position, c.position) << c.watts;
    EXPECT_EQ(step.spark_length_min_in, c.from) << c.watts;
    EXPECT_EQ(step.spark_length_max_in, c.to) << c.watts;
  }
  const SparkStep below = expect_spark(299);
  EXPECT_EQ(below.position, SparkPosition::BelowChart);
  EXPECT_TRUE(std::isnan(below.spark_length_min_in));
  EXPECT_EQ(spark_position_key(SparkPosition::AboveChart), "above-chart");
}

TEST(CoilSteps, CapacitanceInPlaceOfAMeasurement) {
  // 24.3071 mH resonates at 200 kHz with 1 / (200^2 x 39.47 x 0.0243071) uF.
  const double total_pf = 1e6 / (200.0 * 200.0 * 39.47 * double(static_cast<float>(24.3071 / 1000)));
  EXPECT_NEAR(capacitance_in_place(200, 24.3071f, 9.389954f), total_pf - 9.389954, 1e-3);
  EXPECT_TRUE(std::isnan(capacitance_in_place(0, 24.3071f, 9.39f)));  // no frequency: division by zero
}

TEST(CoilSteps, StreamersPullTheFrequencyDown) {
  EXPECT_EQ(running_frequency(235.6719f, 18.78f, 0), 235.6719f);
  // 24 inches of spark add 2 pF to 18 pF: the frequency falls by sqrt(18/20).
  EXPECT_NEAR(running_frequency(200, 18, 24), 200 * std::sqrt(18.0 / 20.0), 1e-3);
  EXPECT_LT(running_frequency(200, 18, 60), running_frequency(200, 18, 24));
}

}  // namespace
}  // namespace korvex
