#include "gaps/transformer_voltage.h"

#include <gtest/gtest.h>

#include <utility>

namespace korvex {
namespace {

// The one range that the transformer matching and the series gap stack test.
TEST(TransformerVoltage, FiveToFiftyKilovoltsBothEndsAccepted) {
  const std::pair<float, TransformerVoltage> cases[] = {
      {5000, TransformerVoltage::InRange},       {50000, TransformerVoltage::InRange},
      {15000, TransformerVoltage::InRange},      {4999.999f, TransformerVoltage::TooLow},
      {0, TransformerVoltage::TooLow},           {-20000, TransformerVoltage::TooLow},
      {50000.004f, TransformerVoltage::TooHigh}, {1e38f, TransformerVoltage::TooHigh},
  };
  for (const auto& [volts, expected] : cases) EXPECT_EQ(check_transformer_voltage(volts), expected) << volts;
}

}  // namespace
}  // namespace korvex
