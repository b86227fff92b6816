#include "gaps/transformer_voltage.h"

namespace korvex {
namespace {

// The neon and pole transformers the designs are made for.
constexpr float kLeastSecondaryVolts = 5000.f;
constexpr float kMostSecondaryVolts = 50000.f;

}  // namespace

TransformerVoltage check_transformer_voltage(float rms_volts) {
  if (rms_volts < kLeastSecondaryVolts) return TransformerVoltage::TooLow;
  if (rms_volts > kMostSecondaryVolts) return TransformerVoltage::TooHigh;
  return TransformerVoltage::InRange;
}

}  // namespace korvex
