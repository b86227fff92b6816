// The bank of film capacitors against a second computation of its figures:
// the counts by counting (units added until their ratings reach the needed
// DC volts, strings added while the bank stays within the wanted
// capacitance), the bleeder from the whole E12 series, the tank's currents
// and dv/dt from w = 2 pi f, for a table of banks a builder would make and
// a few hundred random ones.

#include "mmc/mmc_bank_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace korvex::mmc {
namespace {

constexpr double kPi = std::numbers::pi;

MmcBankInputs bank_of(float wanted, float peak, float unit_uf, float unit_vdc) {
  MmcBankInputs inputs;
  inputs.wanted_capacitance = wanted;
  inputs.peak_volts = peak;
  inputs.unit_capacitance = unit_uf;
  inputs.unit_voltage = unit_vdc;
  return inputs;
}

// ---- The second computation -------------------------------------------------

struct Expected {
  double series = 0;
  double strings = 0;
  float capacitance = 0;
  double bleeder_ohm = 0;
  double peak_current = 0;
  double rms_current = 0;
  double dvdt = 0;
};

// Every E12 value from 1 ohm to 1 teraohm, ascending.
const std::vector<double>& every_e12() {
  static const std::vector<double> values = [] {
    const double mantissas[] = {10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
    std::vector<double> made;
    for (int decade = -1; decade <= 11; ++decade) {
      for (const double m : mantissas) made.push_back(m * std::pow(10.0, decade));
    }
    return made;
  }();
  return values;
}

Expected expected(const MmcBankInputs& in) {
  Expected e;
  const float safety = std::isnan(in.safety) ? 2.f : in.safety;
  const float needed = static_cast<float>(double(safety) * in.peak_volts);
  while (e.series * in.unit_voltage < needed) e.series += 1;
  while (static_cast<float>((e.strings + 1) * in.unit_capacitance / e.series) <= in.wanted_capacitance) e.strings += 1;
  e.capacitance = static_cast<float>(e.strings * in.unit_capacitance / e.series);
  // The bank falls as exp(-t / RC) from its peak to 50 V within 10 s.
  const double most = 10 / (in.unit_capacitance * 1e-6 * std::log(in.peak_volts / 50.0));
  for (const double r : every_e12()) {
    if (r <= most * (1 + 1e-9)) e.bleeder_ohm = r;
  }
  if (!std::isnan(in.frequency)) {
    const double w = 2 * kPi * in.frequency * 1000;
    const double c = e.capacitance * 1e-6;
    e.peak_current = in.peak_volts * w * c;  // V / sqrt(L / C) with L = 1 / (w^2 C)
    e.rms_current = e.peak_current * std::sqrt(120 * 10 / (2 * w));
    e.dvdt = w * in.peak_volts / e.series / 1e6;
  }
  return e;
}

void expect_agrees(const MmcBankInputs& in) {
  const MmcBank bank = design_mmc_bank(in);
  const Expected e = expected(in);
  const MmcBankResults& r = bank.results;
  ASSERT_EQ(r.series_count, e.series);
  ASSERT_EQ(r.parallel_count, e.strings);
  if (e.strings == 0) {
    EXPECT_EQ(bank.verdict, MmcBankVerdict::StringExceedsCapacitance);
    return;
  }
  if (e.series * e.strings > 10000) {
    EXPECT_EQ(bank.verdict, MmcBankVerdict::TooManyCapacitors);
    return;
  }
  ASSERT_EQ(bank.verdict, MmcBankVerdict::Accepted);
  EXPECT_EQ(r.capacitance_uf, e.capacitance);
  EXPECT_LE(r.capacitance_uf, in.wanted_capacitance);
  EXPECT_NEAR(r.difference_pct, (double(e.capacitance) / in.wanted_capacitance - 1) * 100, 1e-4);
  EXPECT_FLOAT_EQ(r.rating_vdc, static_cast<float>(e.series * in.unit_voltage));
  EXPECT_EQ(r.capacitor_count, e.series * e.strings);
  EXPECT_FLOAT_EQ(r.bleeder_ohm, static_cast<float>(e.bleeder_ohm));
  const double share = in.peak_volts / e.series;
  EXPECT_NEAR(r.bleeder_watts, share * share / e.bleeder_ohm, 1e-5 * r.bleeder_watts);
  EXPECT_GE(r.bleeder_rated_watts, 2 * r.bleeder_watts);
  if (!std::isnan(in.frequency)) {
    EXPECT_NEAR(r.peak_current_a, e.peak_current, 1e-5 * e.peak_current);
    EXPECT_NEAR(r.rms_current_a, e.rms_current, 1e-5 * e.rms_current);
    EXPECT_NEAR(r.dvdt_v_per_us, e.dvdt, 1e-5 * e.dvdt);
    EXPECT_NEAR(r.string_peak_current_a, e.peak_current / e.strings, 1e-5 * e.peak_current);
  } else {
    EXPECT_TRUE(std::isnan(r.peak_current_a));
    EXPECT_TRUE(std::isnan(r.rms_current_a));
    EXPECT_TRUE(std::isnan(r.dvdt_v_per_us));
  }
}

// ---- A table ---------------------------------------------------------------

TEST(MmcBank, BanksBuildersMake) {
  struct Case {
    const char* name;
    MmcBankInputs inputs;
    float series, strings, capacitance, rating;
  };
  const Case cases[] = {
      // 8 kV neon, 0.04 uF wanted: 22624 V needs 12 units of 2000 V.
      {"three strings", bank_of(0.04f, 11312, 0.15f, 2000), 12, 3, 0.0375f, 24000},
      // Exactly the wanted capacitance: 3 strings of 12 are 0.0375, not passed.
      {"exactly wanted", bank_of(0.0375f, 11312, 0.15f, 2000), 12, 3, 0.0375f, 24000},
      // 2 x 12000 is exactly 12 units of 2000 V: no thirteenth.
      {"exact rating", bank_of(0.0375f, 12000, 0.15f, 2000), 12, 3, 0.0375f, 24000},
      // 15 kV neon, matching's 0.0075 uF: 22 units in one string.
      {"one string", bank_of(0.0075f, 21210, 0.15f, 2000), 22, 1, 0.0068181823f, 44000},
      {"small units", bank_of(0.0075f, 21210, 0.1f, 1600), 27, 2, 0.0074074077f, 43200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MmcBank bank = design_mmc_bank(c.inputs);
    EXPECT_EQ(bank.verdict, MmcBankVerdict::Accepted);
    EXPECT_EQ(bank.results.series_count, c.series);
    EXPECT_EQ(bank.results.parallel_count, c.strings);
    EXPECT_EQ(bank.results.capacitance_uf, c.capacitance);
    EXPECT_EQ(bank.results.rating_vdc, c.rating);
    EXPECT_EQ(bank.results.capacitor_count, c.series * c.strings);
    EXPECT_TRUE(std::isnan(bank.results.cost));
    expect_agrees(c.inputs);
  }
}

TEST(MmcBank, CostBleederAndTankOfTheWorkedBank) {
  MmcBankInputs in = bank_of(0.04f, 11312, 0.15f, 2000);
  in.price = 1.5f;
  in.frequency = 200;
  const MmcBank bank = design_mmc_bank(in);
  ASSERT_EQ(bank.verdict, MmcBankVerdict::Accepted);
  EXPECT_EQ(bank.results.cost, 54.f);
  // 10 s / (0.15 uF ln(11312 / 50)) = 12.25 megohms: 12 megohms of E12.
  EXPECT_EQ(bank.results.bleeder_ohm, 12e6f);
  EXPECT_EQ(bank.results.bleeder_rated_watts, 0.25f);
  // L = 1 / (w^2 C) = 16.887 uH; sqrt(L / C) = 21.22 ohms.
  EXPECT_NEAR(bank.results.inductance_uh, 16.887, 1e-3);
  EXPECT_NEAR(bank.results.impedance_ohm, 21.2207, 1e-3);
  expect_agrees(in);

  // The inductance alone gives the same tank: f = 1 / (2 pi sqrt(LC)).
  MmcBankInputs by_inductance = in;
  by_inductance.frequency = kNotComputed;
  by_inductance.primary_inductance = bank.results.inductance_uh;
  const MmcBank same = design_mmc_bank(by_inductance);
  EXPECT_NEAR(same.results.frequency_khz, 200, 1e-3);
  EXPECT_NEAR(same.results.peak_current_a, bank.results.peak_current_a, 1e-3);
}

TEST(MmcBank, RandomBanksAgreeWithTheSecondComputation) {
  std::mt19937 random(28);
  std::uniform_real_distribution<float> wanted(0.003f, 0.2f);
  std::uniform_real_distribution<float> peak(7000, 40000);
  std::uniform_int_distribution<int> unit(0, 11);
  std::uniform_real_distribution<float> frequency(50, 500);
  const float unit_uf[] = {0.033f, 0.047f, 0.068f, 0.1f, 0.15f, 0.22f};
  const float unit_vdc[] = {1000, 1250, 1600, 2000, 3000, 630};
  int accepted = 0;
  for (int i = 0; i < 400; ++i) {
    MmcBankInputs in = bank_of(wanted(random), peak(random), unit_uf[unit(random) % 6], unit_vdc[unit(random) % 6]);
    if (i % 2 == 0) in.frequency = frequency(random);
    SCOPED_TRACE(testing::Message() << in.wanted_capacitance << " uF " << in.peak_volts << " V, unit "
                                    << in.unit_capacitance << " uF " << in.unit_voltage << " V");
    expect_agrees(in);
    accepted += design_mmc_bank(in).verdict == MmcBankVerdict::Accepted ? 1 : 0;
  }
  EXPECT_GT(accepted, 300);  // the table is mostly of banks that are built
}

// ---- The refusals ------------------------------------------------------------

TEST(MmcBank, EachRefusalOnce) {
  struct Case {
    const char* name;
    void (*change)(MmcBankInputs&);
    MmcBankVerdict verdict;
  };
  const Case cases[] = {
      {"safety below one", [](MmcBankInputs& in) { in.safety = 0.9f; }, MmcBankVerdict::SafetyBelowOne},
      {"safe volts at the peak", [](MmcBankInputs& in) { in.safe_volts = 11312; },
       MmcBankVerdict::SafeVoltsNotBelowPeak},
      {"too many units", [](MmcBankInputs& in) { in.unit_capacitance = 0.00001f; }, MmcBankVerdict::TooManyCapacitors},
      {"one string too much", [](MmcBankInputs& in) { in.wanted_capacitance = 0.01f; },
       MmcBankVerdict::StringExceedsCapacitance},
      {"peak current", [](MmcBankInputs& in) { in.unit_peak_current = 177; }, MmcBankVerdict::PeakCurrentExceedsRating},
      {"rms current", [](MmcBankInputs& in) { in.unit_rms_current = 3.8f; }, MmcBankVerdict::RmsCurrentExceedsRating},
      {"dv/dt", [](MmcBankInputs& in) { in.unit_dvdt = 1184; }, MmcBankVerdict::DvdtExceedsRating},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MmcBankInputs in = bank_of(0.04f, 11312, 0.15f, 2000);
    in.frequency = 200;
    c.change(in);
    EXPECT_EQ(design_mmc_bank(in).verdict, c.verdict);
  }
  // Ratings just met are accepted: 177.69 A per string, 3.88 A, 1184.6 V/us.
  MmcBankInputs in = bank_of(0.04f, 11312, 0.15f, 2000);
  in.frequency = 200;
  in.unit_peak_current = 178;
  in.unit_rms_current = 3.9f;
  in.unit_dvdt = 1185;
  EXPECT_EQ(design_mmc_bank(in).verdict, MmcBankVerdict::Accepted);
}

}  // namespace
}  // namespace korvex::mmc
