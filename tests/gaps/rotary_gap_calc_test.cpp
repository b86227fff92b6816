#include "gaps/rotary_gap_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <set>
#include <string>

#include "rules/arithmetic.h"
#include "rules/number_format.h"

namespace korvex {
namespace {

using Verdict = RotaryGapVerdict;

constexpr float kHuge = std::numeric_limits<float>::max();

/// A single rounding of a step, as the calculation stores it.
float single(double value) { return static_cast<float>(value); }

struct BreakRateCase {
  const char* what;
  float rpm;
  float electrodes;
  Verdict verdict;
  float rate;  ///< kNotComputed where the chain stops before it
  Fault fault = Fault::None;
  friend void PrintTo(const BreakRateCase& c, std::ostream* os) { *os << c.what; }
};

class BreakRateTable : public ::testing::TestWithParam<BreakRateCase> {};

TEST_P(BreakRateTable, RotorSpeedOverSixtyTimesElectrodes) {
  const BreakRateCase& c = GetParam();
  const BreakRateDesign design = design_break_rate({c.rpm, c.electrodes});
  EXPECT_EQ(design.verdict, c.verdict);
  EXPECT_EQ(design.fault, c.fault);
  if (std::isnan(c.rate)) {
    EXPECT_TRUE(std::isnan(design.results.breaks_per_second));
  } else {
    EXPECT_EQ(design.results.breaks_per_second, c.rate);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, BreakRateTable,
    ::testing::Values(BreakRateCase{"worked_example", 3600, 8, Verdict::Accepted, 480},
                      BreakRateCase{"least_rate", 1800, 4, Verdict::Accepted, 120},
                      BreakRateCase{"rate_90", 1800, 3, Verdict::BreakRateTooLow, 90},
                      BreakRateCase{"most_rate", 6000, 20, Verdict::Accepted, 2000},
                      BreakRateCase{"rate_2100", 6000, 21, Verdict::BreakRateTooHigh, 2100},
                      // No electrodes is a break rate too low, not an abort.
                      BreakRateCase{"no_electrodes", 3600, 0, Verdict::BreakRateTooLow, 0},
                      // A negative rotor speed passes the speed limit and is too low.
                      BreakRateCase{"negative_rpm", -3600, 8, Verdict::BreakRateTooLow, -480},
                      BreakRateCase{"rpm_6001", 6001, 8, Verdict::RotorTooFast, kNotComputed},
                      BreakRateCase{"rpm_over_with_no_electrodes", 6001, 0, Verdict::RotorTooFast, kNotComputed},
                      BreakRateCase{"huge_count", 6000, kHuge, Verdict::Fault, kNotComputed, Fault::Overflow},
                      BreakRateCase{"huge_negative_count", 6000, -kHuge, Verdict::Fault, kNotComputed, Fault::Overflow},
                      BreakRateCase{"large_count_fits", 6000, 1e36f, Verdict::BreakRateTooHigh,
                                    single(6000.0 / 60.0 * 1e36f)}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

TEST(RotaryGapCalc, BreakRateIsRoundedOnceNotPerStep) {
  // 190 / 60 rounded to single first, then times 40, would give 126.666672;
  // the whole expression rounded once is 126.666664.
  const float rate = design_break_rate({190, 40}).results.breaks_per_second;
  EXPECT_EQ(rate, single(190.0 / 60.0 * 40.0));
  EXPECT_NE(rate, single(double(single(190.0 / 60.0)) * 40.0));
}

TEST(RotaryGapCalc, ElectrodeSpeedWorkedExamples) {
  // 12 inches at 3600 rpm: 37.68 inches round, 2260.8 inches and 188.4 feet
  // per second; 188.4 / 1.466 = 128.513 mph (with 1.4667 it would be 128.452).
  const ElectrodeSpeedDesign design = design_electrode_speed({12, 3600});
  EXPECT_EQ(design.verdict, Verdict::Accepted);
  EXPECT_NEAR(design.results.feet_per_second, 188.4f, 0.0001f);
  EXPECT_NEAR(design.results.miles_per_hour, 128.513f, 0.001f);

  EXPECT_NEAR(design_electrode_speed({14, 3600}).results.miles_per_hour, 149.93f, 0.01f);
  EXPECT_EQ(design_electrode_speed({14, 3600}).verdict, Verdict::Accepted);
  const ElectrodeSpeedDesign fast = design_electrode_speed({15, 3600});
  EXPECT_NEAR(fast.results.miles_per_hour, 160.64f, 0.01f);
  EXPECT_EQ(fast.verdict, Verdict::ElectrodeTooFast);
}

TEST(RotaryGapCalc, ElectrodeSpeedStepsAreEachStored) {
  const float circumference = single(14 * 3.14);
  const float inches_per_second = single(double(circumference) * 3600.0 / 60.0);
  const float feet_per_second = single(double(inches_per_second) / 12.0);
  const ElectrodeSpeedResults r = design_electrode_speed({14, 3600}).results;
  EXPECT_EQ(r.feet_per_second, feet_per_second);
  EXPECT_EQ(r.miles_per_hour, single(double(feet_per_second) / 1.466));
}

// 3.14 and 1.466 enter the steps at their decimal value; held as singles
// (3.1400001, 1.46599996) they would move the last shown digit of these.
TEST(RotaryGapCalc, ConstantsEnterAtTheirWrittenValue) {
  struct SpeedDigitsCase {
    float diameter;
    float rpm;
    const char* feet_per_second;  // as shown; with single constants in the comment
    const char* miles_per_hour;
  };
  const SpeedDigitsCase cases[] = {
      {10, 3000, " 130.8333 ", " 89.24511 "},  // single constants: 89.24512
      {5, 3600, " 78.5 ", " 53.54707 "},       // 78.50001
      {7, 3600, " 109.9 ", " 74.96589 "},      // 74.9659
      {10, 4000, " 174.4444 ", " 118.9935 "},  // 174.4445
      {5, 3000, " 65.41666 ", " 44.62255 "},   // 65.41667 and 44.62256
  };
  for (const SpeedDigitsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.diameter << " inches at " << c.rpm << " rpm");
    const ElectrodeSpeedResults r = design_electrode_speed({c.diameter, c.rpm}).results;
    EXPECT_EQ(format_free(r.feet_per_second), c.feet_per_second);
    EXPECT_EQ(format_free(r.miles_per_hour), c.miles_per_hour);
  }
}

struct SpeedCase {
  const char* what;
  ElectrodeSpeedInputs inputs;
  Verdict verdict;
  Fault fault = Fault::None;
  friend void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.what; }
};

class ElectrodeSpeedVerdicts : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(ElectrodeSpeedVerdicts, ChainStopsAtItsFirstRefusalOrFault) {
  const SpeedCase& c = GetParam();
  const ElectrodeSpeedDesign design = design_electrode_speed(c.inputs);
  EXPECT_EQ(design.verdict, c.verdict);
  EXPECT_EQ(design.fault, c.fault);
  // The speeds are there when the chain reached them.
  const bool reached = c.verdict == Verdict::Accepted || c.verdict == Verdict::ElectrodeTooFast;
  EXPECT_EQ(std::isfinite(design.results.feet_per_second), reached);
  EXPECT_EQ(std::isfinite(design.results.miles_per_hour), reached);
}

INSTANTIATE_TEST_SUITE_P(Limits, ElectrodeSpeedVerdicts,
                         ::testing::Values(
                             // At 3600 rpm a pattern of 14.00637 inches (the single 14.0063696)
                             // gives exactly 150 mph through the stored steps, and the next
                             // single diameter up the nearest speed above it.
                             SpeedCase{"exactly_150_mph", {14.00637f, 3600}, Verdict::Accepted},
                             SpeedCase{"just_over_150_mph", {14.0063705f, 3600}, Verdict::ElectrodeTooFast},
                             SpeedCase{"most_rpm", {8, 6000}, Verdict::Accepted},
                             SpeedCase{"rpm_6001", {12, 6001}, Verdict::RotorTooFast},
                             // A negative diameter gives a negative speed, which passes the limit.
                             SpeedCase{"negative_diameter", {-12, 3600}, Verdict::Accepted},
                             // The circumference overflows before the rotor speed is looked at.
                             SpeedCase{"huge_diameter", {3e38f, 6001}, Verdict::Fault, Fault::Overflow},
                             // The circumference fits; times the rotor speed it does not.
                             SpeedCase{"diameter_times_speed", {1e37f, 6000}, Verdict::Fault, Fault::Overflow}),
                         [](const auto& test_case) { return std::string(test_case.param.what); });

TEST(RotaryGapCalc, ExactlyOneHundredFiftyMph) {
  EXPECT_EQ(design_electrode_speed({14.00637f, 3600}).results.miles_per_hour, 150.f);
  EXPECT_LT(design_electrode_speed({-12, 3600}).results.miles_per_hour, 0.f);
}

TEST(RotaryGapCalc, StageChecks) {
  EXPECT_EQ(check_rotor_speed(6000), Verdict::Accepted);
  EXPECT_EQ(check_rotor_speed(6000.001f), Verdict::RotorTooFast);
  EXPECT_EQ(check_rotor_speed(-1e30f), Verdict::Accepted);
  EXPECT_EQ(pattern_diameter_fault(12), Fault::None);
  EXPECT_EQ(pattern_diameter_fault(1e37f), Fault::None);
  EXPECT_EQ(pattern_diameter_fault(3e38f), Fault::Overflow);
  EXPECT_EQ(pattern_diameter_fault(-kHuge), Fault::Overflow);
}

TEST(RotaryGapCalc, VerdictKeysAndMessages) {
  struct Row {
    Verdict verdict;
    const char* key;
    const char* text;
  };
  const Row rows[] = {
      {Verdict::Accepted, "accepted", ""},
      {Verdict::RotorTooFast, "rotor-too-fast", "DANGER! EXCESSIVE ROTOR SPEED - EXCEEDS 6000 RPM"},
      {Verdict::BreakRateTooHigh, "break-rate-too-high", "BREAK RATE TOO HIGH - EXCEEDS 2000 BPS"},
      {Verdict::BreakRateTooLow, "break-rate-too-low", "BREAK RATE TOO LOW - LESS THAN 120 BPS"},
      {Verdict::ElectrodeTooFast, "electrode-too-fast", "DANGER! EXCESSIVE ELECTRODE SPEED - EXCEEDS 150 MPH"},
      {Verdict::Fault, "numeric-fault", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(rotary_gap_verdict_key(row.verdict), row.key);
    EXPECT_EQ(rotary_gap_message(row.verdict).text, row.text);
    EXPECT_TRUE(rotary_gap_message(row.verdict).advice.empty());
  }
}

TEST(RotaryGapCalc, Fields) {
  const auto rate_fields = break_rate_fields();
  ASSERT_EQ(rate_fields.size(), 1u);
  EXPECT_EQ(rate_fields[0].key, "break_rate_bps");
  EXPECT_EQ(rate_fields[0].value(design_break_rate({3600, 8})), 480.f);

  const ElectrodeSpeedDesign design = design_electrode_speed({12, 3600});
  const auto speed_fields = electrode_speed_fields();
  ASSERT_EQ(speed_fields.size(), 2u);
  EXPECT_EQ(speed_fields[0].key, "electrode_speed_fps");
  EXPECT_EQ(speed_fields[0].value(design), design.results.feet_per_second);
  EXPECT_EQ(speed_fields[1].key, "electrode_speed_mph");
  EXPECT_EQ(speed_fields[1].value(design), design.results.miles_per_hour);
}

}  // namespace
}  // namespace korvex
