/*
 * Looks for changes of one input that would get a refused bank through. The verdict picks which
 * inputs to vary; catalogue values are tried in order of distance from the unit's own, while
 * ratings and the dv/dt safety factor are worked out from the bank's figures and rounded up. Both
 * kinds are confirmed by designing the bank again and asking `mmc_bank_mends` whether the new
 * verdict is progress. The refused bank itself is not altered.
 */
#include "mmc/mmc_bank_search.h"

#include <cmath>
#include <span>

#include "drawing/drawing_parts.h"
#include "mmc/mmc_bank_report.h"
#include "mmc/preferred_values.h"

namespace korvex::mmc {
namespace {

using Field = float MmcBankInputs::*;

// Starts from `inputs`, not `used`, so that options left out are still left out in the trial and
// take their defaults again.
MmcBank redesigned(const MmcBank& bank, Field field, float value) {
  MmcBankInputs inputs = bank.inputs;
  inputs.*field = value;
  return design_mmc_bank(inputs);
}

// Sets the checks against the unit's ratings apart from those on the counts and voltages, because
// `mmc_bank_mends` accepts a rating refusal as progress.
bool is_rating(MmcBankVerdict verdict) {
  return verdict == MmcBankVerdict::PeakCurrentExceedsRating || verdict == MmcBankVerdict::RmsCurrentExceedsRating ||
         verdict == MmcBankVerdict::DvdtExceedsRating;
}

}  // namespace

// The bank the suggestion makes is sound in its counts; a rating it then
// breaks has its own refusal and suggestions.
bool mmc_bank_mends(const MmcBank& changed, MmcBankVerdict refused) {
  if (changed.verdict == MmcBankVerdict::Accepted) return true;
  if (!is_rating(changed.verdict)) return false;
  // Compares the enumerators' numbers, so the three ratings must be declared in the order the
  // design checks them. Moving from one rating's refusal to a later one is progress; the same or
  // an earlier one is not, which rules out a change that merely trades one failure for a previous
  // one.
  return !is_rating(refused) || static_cast<int>(changed.verdict) > static_cast<int>(refused);
}

namespace {

std::string bank_words(const MmcBank& b) {
  return mmc_strings(b.results.parallel_count, b.results.series_count) + ", " + mmc_figure(b.results.capacitance_uf) +
         " uF";
}

// The nearest catalogue value past the unit's own, upwards or downwards,
// that mends the refusal.
void first_accepted(std::vector<Suggestion>& out, const MmcBank& bank, std::string_view option, Field field,
                    std::span<const double> values, bool upwards, std::string_view why) {
  const float own = bank.inputs.*field;
  const auto consider = [&](double candidate) {
    // Narrowed before it is compared, as the input is a single. The double 0.15 lies slightly
    // below the single 0.15, so a downward search would otherwise offer the unit's own value as a
    // smaller one.
    const float value = static_cast<float>(candidate);
    // The negated comparison skips the unit's own value and also rejects everything when `own` is
    // NaN.
    if (upwards ? !(value > own) : !(value < own)) return false;
    const MmcBank changed = redesigned(bank, field, value);
    if (!mmc_bank_mends(changed, bank.verdict)) return false;
    out.push_back({option, value, std::string(why) + ": " + bank_words(changed)});
    return true;
  };
  // The catalogue must be in ascending order: walking away from the unit's own value, from the
  // front or from the back, makes the first hit the nearest.
  if (upwards) {
    for (const double candidate : values) {
      if (consider(candidate)) return;
    }
  } else {
    for (auto at = values.rbegin(); at != values.rend(); ++at) {
      if (consider(*at)) return;
    }
  }
}

// A rating or a factor at `needed` (rounded up), kept when it mends the check.
void at_least(std::vector<Suggestion>& out, const MmcBank& bank, std::string_view option, Field field, double needed,
              const std::string& why) {
  const float value = up_to_three_digits(needed);
  // A NaN or infinite need passes through the rounding unchanged and is dropped here before a
  // trial design is made with it.
  if (!std::isfinite(value) || !mmc_bank_mends(redesigned(bank, field, value), bank.verdict)) return;
  out.push_back({option, value, why});
}

}  // namespace

float up_to_three_digits(double value) {
  if (!(value > 0) || !std::isfinite(value)) return static_cast<float>(value);
  const double unit = std::pow(10.0, std::floor(std::log10(value)) - 2);
  // Dividing can leave a value that already has three digits a hair above a whole number, and
  // `ceil` would then lift 0.0124 to 0.0125. The tiny reduction absorbs that. 178.21 has a unit of
  // 1 and still becomes 179.
  float rounded = static_cast<float>(std::ceil(value / unit * (1 - 1e-12)) * unit);
  // The reduction and the narrowing to a single can each land just below `value`; one step up
  // restores the promise that the result is not below it.
  if (double(rounded) < value) rounded = std::nextafter(rounded, INFINITY);
  return rounded;
}

std::vector<Suggestion> suggest_mmc_bank(const MmcBank& bank) {
  std::vector<Suggestion> out;
  const MmcBankResults& r = bank.results;
  switch (bank.verdict) {
    case MmcBankVerdict::Accepted:
    case MmcBankVerdict::Fault: break;
    case MmcBankVerdict::SafetyBelowOne:
      out.push_back(
          {"safety", kDefaultSafety, "the builders' rule for spark gap coils: a DC rating of twice the peak"});
      break;
    case MmcBankVerdict::SafeVoltsNotBelowPeak: {
      // With a peak of 40 V the default of 50 V would be refused again, so a hundredth of the peak
      // is offered instead: 0.4 V.
      const float safe = kDefaultSafeVolts < bank.inputs.peak_volts
                             ? kDefaultSafeVolts
                             : up_to_three_digits(bank.inputs.peak_volts / 100.0);
      out.push_back({"safe-volts", safe, "a voltage below the peak for the bleeders to drain the bank to"});
      break;
    }
    case MmcBankVerdict::TooManyCapacitors:
      // A larger unit needs fewer strings for the same capacitance, and a higher voltage fewer
      // units in each string; either lowers the total.
      first_accepted(out, bank, "unit-capacitance", &MmcBankInputs::unit_capacitance, film_capacitances_uf(), true,
                     "a larger unit");
      first_accepted(out, bank, "unit-voltage", &MmcBankInputs::unit_voltage, film_voltages_vdc(), true,
                     "a unit of a higher voltage");
      break;
    case MmcBankVerdict::StringExceedsCapacitance:
      first_accepted(out, bank, "unit-capacitance", &MmcBankInputs::unit_capacitance, film_capacitances_uf(), false,
                     "a smaller unit");
      break;
    case MmcBankVerdict::PeakCurrentExceedsRating:
      // Smaller units need more strings for the wanted capacitance, which divides the tank's
      // current further. This change is listed before the one that asks for a better rated unit.
      first_accepted(out, bank, "unit-capacitance", &MmcBankInputs::unit_capacitance, film_capacitances_uf(), false,
                     "more strings of a smaller unit with the same ratings");
      at_least(out, bank, "unit-peak-current", &MmcBankInputs::unit_peak_current, r.string_peak_current_a,
               "a unit rated for the peak current each string carries");
      break;
    case MmcBankVerdict::RmsCurrentExceedsRating:
      first_accepted(out, bank, "unit-capacitance", &MmcBankInputs::unit_capacitance, film_capacitances_uf(), false,
                     "more strings of a smaller unit with the same ratings");
      at_least(out, bank, "unit-rms-current", &MmcBankInputs::unit_rms_current, r.string_rms_current_a,
               "a unit rated for the RMS current each string carries");
      break;
    case MmcBankVerdict::DvdtExceedsRating: {
      // More units in series share the slope: the fewest that bring each
      // unit's dv/dt within its rating, as the safety factor that asks for them.
      // A factor just above (series - 1) x unit volts / peak asks for `series`.
      const double series = std::ceil(double(r.dvdt_v_per_us) * r.series_count / bank.inputs.unit_dvdt);
      // The small margin matters when the quotient is exact: for 13 units of 2000 V at a 12000 V
      // peak it is 2, which asks for just 12. The margin makes the rounding go up to 2.01, which
      // asks for 13.
      const double safety = (series - 1) * bank.inputs.unit_voltage / bank.inputs.peak_volts * (1 + 1e-7);
      at_least(out, bank, "safety", &MmcBankInputs::safety, safety,
               report_figure(static_cast<float>(series)) + " units in series share the dv/dt");
      at_least(out, bank, "unit-dvdt", &MmcBankInputs::unit_dvdt, r.dvdt_v_per_us,
               "a unit rated for the dv/dt each unit sees");
      break;
    }
  }
  return out;
}

}  // namespace korvex::mmc
