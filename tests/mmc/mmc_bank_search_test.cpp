// What a refused bank suggests: for every refusal, each suggestion names an
// option of the command, and the bank with that one value changed passes the
// check that refused it; a rating suggested is the least that passes at its
// three digits (one step less in its last digit is refused again).

#include "mmc/mmc_bank_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace korvex::mmc {
namespace {

// The bank each case starts from, accepted as it stands: 2 x 11312 V needs 12 units of 2000 V, and
// 3 strings of 0.15 / 12 = 0.0125 uF make 0.0375 uF. The frequency must be set, since without it
// there are no tank currents or dv/dt for the last three cases to refuse.
MmcBankInputs worked() {
  MmcBankInputs in;
  in.wanted_capacitance = 0.04f;
  in.peak_volts = 11312;
  in.unit_capacitance = 0.15f;
  in.unit_voltage = 2000;
  in.frequency = 200;
  return in;
}

// Points into the caller's inputs, so a write changes that bank. An option not listed here gives
// null, which fails the test.
float* field_of(MmcBankInputs& in, std::string_view option) {
  if (option == "unit-capacitance") return &in.unit_capacitance;
  if (option == "unit-voltage") return &in.unit_voltage;
  if (option == "unit-peak-current") return &in.unit_peak_current;
  if (option == "unit-rms-current") return &in.unit_rms_current;
  if (option == "unit-dvdt") return &in.unit_dvdt;
  if (option == "safety") return &in.safety;
  if (option == "safe-volts") return &in.safe_volts;
  return nullptr;
}

// Relies on the verdicts being declared in the order of the checks: a refusal by a later check
// still means this one was passed. Reordering the enum would change what this accepts.
bool passes(MmcBankVerdict verdict, MmcBankVerdict refused) {
  return verdict != refused && verdict != MmcBankVerdict::Fault &&
         (verdict == MmcBankVerdict::Accepted || static_cast<int>(verdict) > static_cast<int>(refused));
}

TEST(MmcBankSearch, EverySuggestionPassesItsRefusal) {
  struct Case {
    const char* name;
    void (*change)(MmcBankInputs&);
    MmcBankVerdict verdict;
    std::set<std::string> options;  // what the refusal suggests
  };
  // Each change trips one check. A 2 V unit, for instance, needs 11312 in series, and a string of
  // 0.0125 uF is over 0.005 uF. Safety can cure dv/dt because more units share the peak: 12 see
  // 1184.6 V/us each, 15 see 947.7.
  const Case cases[] = {
      {"safety below one", [](MmcBankInputs& in) { in.safety = 0.5f; }, MmcBankVerdict::SafetyBelowOne, {"safety"}},
      {"safe volts",
       [](MmcBankInputs& in) { in.safe_volts = 20000; },
       MmcBankVerdict::SafeVoltsNotBelowPeak,
       {"safe-volts"}},
      {"too many",
       [](MmcBankInputs& in) { in.unit_capacitance = 0.00001f; },
       MmcBankVerdict::TooManyCapacitors,
       {"unit-capacitance"}},
      {"too many in series",
       [](MmcBankInputs& in) { in.unit_voltage = 2; },
       MmcBankVerdict::TooManyCapacitors,
       {"unit-voltage"}},
      {"string exceeds",
       [](MmcBankInputs& in) { in.wanted_capacitance = 0.005f; },
       MmcBankVerdict::StringExceedsCapacitance,
       {"unit-capacitance"}},
      {"peak current",
       [](MmcBankInputs& in) { in.unit_peak_current = 150; },
       MmcBankVerdict::PeakCurrentExceedsRating,
       {"unit-capacitance", "unit-peak-current"}},
      {"rms current",
       [](MmcBankInputs& in) { in.unit_rms_current = 3; },
       MmcBankVerdict::RmsCurrentExceedsRating,
       {"unit-capacitance", "unit-rms-current"}},
      {"dv/dt",
       [](MmcBankInputs& in) { in.unit_dvdt = 1000; },
       MmcBankVerdict::DvdtExceedsRating,
       {"safety", "unit-dvdt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MmcBankInputs in = worked();
    c.change(in);
    const MmcBank bank = design_mmc_bank(in);
    ASSERT_EQ(bank.verdict, c.verdict);
    std::set<std::string> options;
    for (const Suggestion& s : suggest_mmc_bank(bank)) {
      SCOPED_TRACE(std::string(s.option));
      options.insert(std::string(s.option));
      EXPECT_FALSE(s.reason.empty());
      // A fresh copy for each suggestion, so that each must pass by itself.
      MmcBankInputs changed = in;
      float* field = field_of(changed, s.option);
      ASSERT_NE(field, nullptr);
      *field = s.value;
      EXPECT_TRUE(passes(design_mmc_bank(changed).verdict, c.verdict)) << s.value;
      // A rating found by the search: one step below in its third digit fails again.
      if (s.option.starts_with("unit-") && s.option != "unit-capacitance" && s.option != "unit-voltage") {
        // One unit of the third digit: 178 gives 10^(2 - 2) = 1, so 177 is tried; 1190 gives 10,
        // so 1180.
        const double step = std::pow(10.0, std::floor(std::log10(double(s.value))) - 2);
        *field = static_cast<float>(s.value - step);
        EXPECT_EQ(design_mmc_bank(changed).verdict, c.verdict) << *field;
      }
    }
    // Compared as whole sets, so a missing suggestion fails as well as an extra one.
    EXPECT_EQ(options, c.options);
  }
}

TEST(MmcBankSearch, AnAcceptedBankSuggestsNothing) { EXPECT_TRUE(suggest_mmc_bank(design_mmc_bank(worked())).empty()); }

TEST(MmcBankSearch, RoundsUpToThreeDigits) {
  EXPECT_EQ(up_to_three_digits(177.6885), 178.f);
  EXPECT_EQ(up_to_three_digits(178), 178.f);
  EXPECT_EQ(up_to_three_digits(0.012341), 0.0124f);
  EXPECT_EQ(up_to_three_digits(1184.59), 1190.f);
  // Compared as doubles, so that a float rounded below the input would show.
  EXPECT_GE(double(up_to_three_digits(3.8826651)), 3.8826651);
}

}  // namespace
}  // namespace korvex::mmc
