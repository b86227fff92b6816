/*
 * Sorts a secondary voltage as below, within or above the shared limits; both bounds count as in
 * range.
 */
#include "gaps/transformer_voltage.h"

namespace korvex {

TransformerVoltage check_transformer_voltage(float rms_volts) {
  if (rms_volts < kLeastSecondaryVolts.bound) return TransformerVoltage::TooLow;
  if (rms_volts > kMostSecondaryVolts.bound) return TransformerVoltage::TooHigh;
  return TransformerVoltage::InRange;
}

}  // namespace korvex
