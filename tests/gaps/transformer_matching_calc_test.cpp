#include "gaps/transformer_matching_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "rules/arithmetic.h"
#include "rules/number_format.h"

namespace korvex {
namespace {

using Verdict = TransformerMatchVerdict;

TransformerMatchInputs neon(float volts, float milliamperes, SparkGapKind gap = SparkGapKind::Fixed,
                            bool fast_break = false) {
  return {volts, TransformerKind::Neon, milliamperes, gap, fast_break};
}

TransformerMatchInputs pole(float volts, float volt_amperes, SparkGapKind gap = SparkGapKind::Fixed,
                            bool fast_break = false) {
  return {volts, TransformerKind::Pole, volt_amperes, gap, fast_break};
}

/// A single rounding of a step, as the calculation stores it.
float single(double value) { return static_cast<float>(value); }

/// The capacitance worked independently from the peak voltage and the
/// current: impedance, farads, microfarads, each stored.
float capacitance_from(float peak_volts, float amperes, double angular_frequency = 376.8f) {
  const float impedance = single(double(peak_volts) / amperes);
  const float farads = single(1.0 / (double(impedance) * angular_frequency));
  return single(double(farads) * 1000000.f);
}

TEST(TransformerMatchCalc, NeonWorkedExample) {
  const TransformerMatch match = design_transformer_match(neon(10000, 30));
  EXPECT_EQ(match.verdict, Verdict::Accepted);
  EXPECT_EQ(match.fault, Fault::None);
  const TransformerMatchResults& r = match.results;
  EXPECT_EQ(r.peak_volts, 14140.f);
  // Z = 14140 / 0.03 = 471333.3 ohms, C = 1 / (Z x 376.8) = 0.00563068 uF.
  EXPECT_NEAR(r.capacitance_uf, 0.00563068f, 0.00000001f);
  EXPECT_EQ(format_masked(kCapacitanceMask, {r.capacitance_uf}),
            "The maximum primary capacitance you can use is 0.0056 u.f.d.");
  EXPECT_EQ(r.rating_volts_ac, 25000.f);
  EXPECT_TRUE(std::isnan(r.short_period_watts));
}

TEST(TransformerMatchCalc, PoleTransformerFromItsVoltAmperes) {
  // 1000 V.A. at 10000 V: 3250 W for short periods, I = 3250 / 14140.
  const TransformerMatch match = design_transformer_match(pole(10000, 1000));
  EXPECT_EQ(match.verdict, Verdict::Accepted);
  const TransformerMatchResults& r = match.results;
  EXPECT_EQ(r.short_period_watts, 3250.f);
  EXPECT_EQ(r.capacitance_uf, capacitance_from(14140.f, single(3250.0 / 14140.0)));
  EXPECT_NEAR(r.capacitance_uf, 0.0431393f, 0.0000002f);
  EXPECT_EQ(r.rating_volts_ac, 25000.f);
}

TEST(TransformerMatchCalc, NegativeVoltAmperesGiveANegativeCapacitance) {
  const TransformerMatch match = design_transformer_match(pole(10000, -1000));
  EXPECT_EQ(match.verdict, Verdict::Accepted);
  EXPECT_EQ(match.results.short_period_watts, -3250.f);
  EXPECT_NEAR(match.results.capacitance_uf, -0.0431393f, 0.0000002f);
}

TEST(TransformerMatchCalc, ConstantsAreTheSingleValues) {
  // 1.414 as a single is 1.41400003: 5004 V gives 7075.65625 where the exact
  // constant would give 7075.65576.
  EXPECT_EQ(design_transformer_match(neon(5004, 30)).results.peak_volts, 7075.65625f);
  EXPECT_NE(design_transformer_match(neon(5004, 30)).results.peak_volts, single(5004 * 1.414));
  // 376.8 as a single is 376.800018: at 21 mA it shows in the last digit.
  const float capacitance = design_transformer_match(neon(10000, 21)).results.capacitance_uf;
  EXPECT_EQ(capacitance, capacitance_from(14140.f, single(21 / 1000.0), 376.8f));
  EXPECT_NE(capacitance, capacitance_from(14140.f, single(21 / 1000.0), 376.8));
}

TEST(TransformerMatchCalc, CapacitanceIsStoredInTwoSteps) {
  // At 17 mA the farads are rounded to single before the scaling to
  // microfarads; one rounding of the whole expression would differ.
  const float capacitance = design_transformer_match(neon(10000, 17)).results.capacitance_uf;
  const float impedance = single(14140.0 / double(single(17 / 1000.0)));
  EXPECT_EQ(capacitance, capacitance_from(14140.f, single(17 / 1000.0)));
  EXPECT_NE(capacitance, single(1.0 / (double(impedance) * 376.8f) * 1e6));
}

TEST(TransformerMatchCalc, OnlyAFastRotaryGapTakesEightTenths) {
  const float slow = design_transformer_match(neon(10000, 30)).results.capacitance_uf;
  const float fast = single(double(slow) * 0.8f);
  EXPECT_EQ(design_transformer_match(neon(10000, 30, SparkGapKind::Rotary, true)).results.capacitance_uf, fast);
  EXPECT_EQ(design_transformer_match(neon(10000, 30, SparkGapKind::Rotary, false)).results.capacitance_uf, slow);
  // The break rate of a fixed gap means nothing: no factor.
  EXPECT_EQ(design_transformer_match(neon(10000, 30, SparkGapKind::Fixed, true)).results.capacitance_uf, slow);
  // The factor is a step of its own on the stored capacitance.
  const float pole_slow = design_transformer_match(pole(10000, 1000)).results.capacitance_uf;
  EXPECT_EQ(design_transformer_match(pole(10000, 1000, SparkGapKind::Rotary, true)).results.capacitance_uf,
            single(double(pole_slow) * 0.8f));
}

struct VerdictCase {
  const char* what;
  TransformerMatchInputs inputs;
  Verdict verdict;
  Fault fault;
  /// Whether the pole transformer's watts were reached.
  bool watts_shown;
  friend void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.what; }
};

class TransformerMatchVerdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(TransformerMatchVerdicts, ChainStopsAtItsFirstRefusalOrFault) {
  const VerdictCase& c = GetParam();
  const TransformerMatch match = design_transformer_match(c.inputs);
  EXPECT_EQ(match.verdict, c.verdict);
  EXPECT_EQ(match.fault, c.fault);
  EXPECT_EQ(!std::isnan(match.results.short_period_watts), c.watts_shown);
  // Only an accepted design has its capacitor.
  const bool accepted = c.verdict == Verdict::Accepted;
  EXPECT_EQ(std::isfinite(match.results.capacitance_uf), accepted);
  EXPECT_EQ(std::isfinite(match.results.rating_volts_ac), accepted);
  EXPECT_EQ(std::isnan(match.results.peak_volts),
            c.verdict == Verdict::VoltageTooLow || c.verdict == Verdict::VoltageTooHigh);
}

constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kTiniest = std::numeric_limits<float>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Limits, TransformerMatchVerdicts,
    ::testing::Values(
        VerdictCase{"least_volts", neon(5000, 30), Verdict::Accepted, Fault::None, false},
        VerdictCase{"most_volts", neon(50000, 30), Verdict::Accepted, Fault::None, false},
        VerdictCase{"volts_4999", neon(4999, 30), Verdict::VoltageTooLow, Fault::None, false},
        VerdictCase{"volts_negative", pole(-10000, 1000), Verdict::VoltageTooLow, Fault::None, false},
        VerdictCase{"volts_50001", pole(50001, 1000), Verdict::VoltageTooHigh, Fault::None, false},
        VerdictCase{"volts_50000_01", neon(50000.01f, 30), Verdict::VoltageTooHigh, Fault::None, false},
        // The voltage is tested before the current.
        VerdictCase{"volts_before_current", neon(4999, 1), Verdict::VoltageTooLow, Fault::None, false},
        VerdictCase{"least_current", neon(10000, 15), Verdict::Accepted, Fault::None, false},
        VerdictCase{"current_14_9", neon(10000, 14.9f), Verdict::CurrentTooLow, Fault::None, false},
        VerdictCase{"current_zero", neon(10000, 0), Verdict::CurrentTooLow, Fault::None, false},
        VerdictCase{"current_negative", neon(10000, -30), Verdict::CurrentTooLow, Fault::None, false},
        // A neon current of 3.4E+38 mA and a V.A. rating of 1E+38 still fit.
        VerdictCase{"current_huge", neon(5000, kHuge), Verdict::Accepted, Fault::None, false},
        VerdictCase{"volt_amperes_1e38", pole(5000, 1e38f), Verdict::Accepted, Fault::None, true},
        // The pole transformer has no least rating.
        VerdictCase{"volt_amperes_small", pole(10000, 0.001f), Verdict::Accepted, Fault::None, true},
        // 3.4E+38 V.A. times 3.25 does not fit a single: no watts either.
        VerdictCase{"volt_amperes_huge", pole(10000, kHuge), Verdict::Fault, Fault::Overflow, false},
        VerdictCase{"volt_amperes_huge_negative", pole(10000, -kHuge), Verdict::Fault, Fault::Overflow, false},
        // 1E-40 V.A.: the watts fit, the current is so small that the
        // impedance overflows.
        VerdictCase{"volt_amperes_tiny", pole(10000, 1e-40f), Verdict::Fault, Fault::Overflow, true},
        // The smallest single: the current rounds to zero.
        VerdictCase{"volt_amperes_tiniest", pole(10000, kTiniest), Verdict::Fault, Fault::DivisionByZero, true},
        VerdictCase{"volt_amperes_zero", pole(10000, 0), Verdict::Fault, Fault::DivisionByZero, true}),
    [](const auto& test_case) { return std::string(test_case.param.what); });

TEST(TransformerMatchCalc, StageChecksAreTheDesignsLimits) {
  EXPECT_EQ(check_secondary_volts(5000), Verdict::Accepted);
  EXPECT_EQ(check_secondary_volts(50000), Verdict::Accepted);
  EXPECT_EQ(check_secondary_volts(4999.99f), Verdict::VoltageTooLow);
  EXPECT_EQ(check_secondary_volts(1e30f), Verdict::VoltageTooHigh);
  EXPECT_EQ(check_neon_current(15), Verdict::Accepted);
  EXPECT_EQ(check_neon_current(14.99f), Verdict::CurrentTooLow);
  for (const float volts : {4999.f, 5000.f, 50000.f, 50001.f}) {
    EXPECT_EQ(check_secondary_volts(volts), design_transformer_match(neon(volts, 30)).verdict) << volts;
  }
}

TEST(TransformerMatchCalc, VerdictKeysAndMessages) {
  struct Row {
    Verdict verdict;
    const char* key;
    const char* text;
  };
  const Row rows[] = {
      {Verdict::Accepted, "accepted", ""},
      {Verdict::VoltageTooLow, "voltage-too-low", "VOLTAGE MUST BE 5000 OR GREATER"},
      {Verdict::VoltageTooHigh, "voltage-too-high", "MUST BE LESS THAN 50000 VOLTS !!!"},
      {Verdict::CurrentTooLow, "current-too-low",
       "NOT ENOUGH CURRENT FOR TESLA COIL WORK, THIS PROGRAM REQUIRES AT LEAST 15 MA."},
      {Verdict::Fault, "numeric-fault", ""},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(transformer_match_verdict_key(row.verdict), row.key);
    EXPECT_EQ(transformer_match_message(row.verdict).text, row.text);
    EXPECT_TRUE(transformer_match_message(row.verdict).advice.empty());
  }
}

TEST(TransformerMatchCalc, FieldsInTheReportsOrder) {
  const TransformerMatch match = design_transformer_match(pole(10000, 1000));
  const auto fields = transformer_match_fields();
  ASSERT_EQ(fields.size(), 4u);
  const std::string keys[] = {"peak_volts", "short_period_watts", "capacitance_uf", "rating_volts_ac"};
  const float values[] = {match.results.peak_volts, match.results.short_period_watts, match.results.capacitance_uf,
                          match.results.rating_volts_ac};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].key, keys[i]);
    EXPECT_EQ(fields[i].value(match), values[i]) << keys[i];
  }
  // A neon design has no watts: the field says so rather than showing 0.
  EXPECT_TRUE(std::isnan(fields[1].value(design_transformer_match(neon(10000, 30)))));
}

}  // namespace
}  // namespace korvex
