/*
 * Sizes a capacitor bank in one pass: units in series for the voltage, strings in parallel for the
 * capacitance, then a bleeder for each unit and, when a frequency or inductance is known, the
 * tank's currents and voltage slope. Arithmetic runs in double and is rounded to single precision
 * as each figure is stored through a shared Steps object, which is asked for faults after each
 * group of steps. The chain stops at the first refusal or fault, and the figures reached so far
 * are returned with the verdict. NaN means "not given" in the inputs and "not reached" in the
 * results.
 */
#include "mmc/mmc_bank_calc.h"

#include <array>
#include <cmath>
#include <numbers>

#include "mmc/preferred_values.h"

namespace korvex::mmc {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kFourPiSquared = 4 * std::numbers::pi * std::numbers::pi;
// Takes microfarads to farads for the bleeder, and volts per second to volts per microsecond for
// the slope.
constexpr double kMicro = 1e-6;
constexpr double kHertzPerKilohertz = 1000;

// The order matters twice: it is the order of the checks, and two entries are picked out by index
// below. The keys must stay spelled as in mmc_bank_verdict_key.
constexpr DesignLimit kLimits[] = {
    {.key = "safety-below-one",
     .quantity = "safety factor (DC rating over the peak voltage)",
     .side = LimitSide::AtLeast,
     .bound = 1},
    {.key = "safe-volts-not-below-peak", .quantity = "safe voltage", .rule = "below the peak voltage"},
    {.key = "too-many-capacitors",
     .quantity = "units in the bank",
     .side = LimitSide::AtMost,
     .bound = kMostCapacitors},
    {.key = "string-exceeds-capacitance", .quantity = "strings", .rule = "one string at most the capacitance wanted"},
    {.key = "peak-current-exceeds-rating",
     .quantity = "peak current per string",
     .rule = "at most the unit's --unit-peak-current"},
    {.key = "rms-current-exceeds-rating",
     .quantity = "RMS current per string",
     .rule = "at most the unit's --unit-rms-current"},
    {.key = "dvdt-exceeds-rating", .quantity = "dv/dt per unit", .rule = "at most the unit's --unit-dvdt"},
};
// Tied to the position in kLimits; moving an entry there would silently test another limit.
constexpr const DesignLimit& kSafetyLimit = kLimits[0];
constexpr const DesignLimit& kCountLimit = kLimits[2];

// Only NaN counts as left out, so a given zero is kept.
float or_default(float value, float fallback) { return std::isnan(value) ? fallback : value; }

// Price, datasheet ratings, frequency and inductance get no default: there NaN means that the
// figure or check is skipped.
MmcBankInputs with_defaults(const MmcBankInputs& inputs) {
  MmcBankInputs used = inputs;
  used.safety = or_default(inputs.safety, kDefaultSafety);
  used.break_rate = or_default(inputs.break_rate, kDefaultBreakRate);
  used.bleed_seconds = or_default(inputs.bleed_seconds, kDefaultBleedSeconds);
  used.safe_volts = or_default(inputs.safe_volts, kDefaultSafeVolts);
  used.unit_length = or_default(inputs.unit_length, kDefaultUnitLength);
  used.unit_width = or_default(inputs.unit_width, kDefaultUnitWidth);
  return used;
}

// The bank is taken by value and returned whole, so a refusal still carries the figures computed
// before it.
MmcBank refused(MmcBank bank, MmcBankVerdict verdict) {
  bank.verdict = verdict;
  return bank;
}

MmcBank faulted(MmcBank bank, const Steps& s) {
  bank.verdict = MmcBankVerdict::Fault;
  bank.fault = s.fault();
  return bank;
}

// The bank's capacitance with `strings` strings of `series` units, stored.
float bank_capacitance(Steps& s, double strings, float unit_capacitance, double series) {
  return s.store(s.divide(strings * unit_capacitance, series));
}

// The most strings whose stored capacitance is not above the wanted one: the
// quotient, then moved by the stored values, which decide.
double parallel_count(float wanted, float unit_capacitance, double series) {
  // With 0.025 uF wanted from 0.15 uF units, 15 in series, the quotient 2.5 gives 2 strings; 2
  // store 0.02 uF and 3 would store 0.03, so neither loop moves it.
  double strings = std::floor(double(wanted) * series / unit_capacitance);
  // Trial values go through their own Steps, so a fault in a trial does not mark the design as
  // faulted.
  Steps probe;
  while (strings > 0 && bank_capacitance(probe, strings, unit_capacitance, series) > wanted) strings -= 1;
  while (bank_capacitance(probe, strings + 1, unit_capacitance, series) <= wanted) strings += 1;
  return strings;
}

// The bleeder across each unit: the largest E12 value with which R C, the
// time constant of every unit, takes the bank from its peak to the safe
// voltage within the bleed time; its power at the unit's share of the peak,
// and the rating to buy.
void design_bleeder(Steps& s, const MmcBankInputs& used, MmcBankResults& r) {
  // Solves V = peak x exp(-t / RC) for R. For 0.15 uF units, 14140 V down to 50 V in 10 s, the
  // logarithm is about 5.64 and R at most about 11.8 megohms, so the E12 value is 10 megohms.
  const double most_ohm = s.divide(
      used.bleed_seconds, double(used.unit_capacitance) * kMicro * std::log(double(used.peak_volts) / used.safe_volts));
  r.bleeder_ohm = s.store(e12_at_most(most_ohm));
  r.bleeder_watts = s.store(s.divide(double(r.unit_share_volts) * r.unit_share_volts, r.bleeder_ohm));
  r.bleeder_rated_watts = s.store(resistor_rating_at_least(kBleederDerating * r.bleeder_watts));
}

// The tank: the frequency and the inductance (one from the other where only
// one is given), sqrt(L/C), the peak current, the RMS current of a damped
// ring per break, and each unit's dv/dt.
void design_tank(Steps& s, const MmcBankInputs& used, MmcBankResults& r) {
  const double c = r.capacitance_uf;
  // With kHz and uF the powers of ten cancel to leave henries, and 1e6 makes them uH: 100 kHz and
  // 0.02 uF give about 126.7 uH. If both inputs are given, both are kept as they are, even if they
  // do not resonate with the bank.
  r.inductance_uh = std::isnan(used.primary_inductance)
                        ? s.store(s.divide(1e6, kFourPiSquared * double(used.frequency) * used.frequency * c))
                        : used.primary_inductance;
  r.frequency_khz = std::isnan(used.frequency)
                        ? s.store(s.divide(1e3, kTwoPi * s.square_root(double(r.inductance_uh) * c)))
                        : used.frequency;
  // Micro over micro: sqrt(uH / uF) is ohms.
  r.impedance_ohm = s.store(s.square_root(s.divide(r.inductance_uh, c)));
  r.peak_current_a = s.store(s.divide(used.peak_volts, r.impedance_ohm));
  // i = I sin(wt) exp(-wt / 2Q) rings for each break; its square integrates
  // to I^2 Q / 2w, so the mean square over a second is that times the breaks.
  const double hertz = double(r.frequency_khz) * kHertzPerKilohertz;
  // The divisor is 2w. At 120 breaks, Q 10 and 100 kHz the ratio is about 0.00095, so the RMS
  // current is about 3% of the peak.
  const double ring = s.divide(double(used.break_rate) * kTankQ, 2 * kTwoPi * hertz);
  r.rms_current_a = s.store(double(r.peak_current_a) * s.square_root(ring));
  // Strings share the bank's current equally, and units in series carry their string's whole
  // current.
  r.string_peak_current_a = s.store(s.divide(r.peak_current_a, r.parallel_count));
  r.string_rms_current_a = s.store(s.divide(r.rms_current_a, r.parallel_count));
  // The peak slope of each unit's sine, w times its share, in volts per microsecond.
  r.dvdt_v_per_us = s.store(kTwoPi * hertz * r.unit_share_volts * kMicro);
}

// A rating left out refuses nothing, and a figure equal to its rating passes.
bool exceeds(float figure, float rating) { return !std::isnan(rating) && figure > rating; }

}  // namespace

MmcBank design_mmc_bank(const MmcBankInputs& inputs) {
  MmcBank bank;
  bank.inputs = inputs;
  bank.used = with_defaults(inputs);
  const MmcBankInputs& u = bank.used;
  MmcBankResults& r = bank.results;
  if (!kSafetyLimit.holds(u.safety)) return refused(bank, MmcBankVerdict::SafetyBelowOne);
  // Equal voltages are refused too: the bleeder divides by the logarithm of peak over safe volts,
  // which must be positive.
  if (u.safe_volts >= u.peak_volts) return refused(bank, MmcBankVerdict::SafeVoltsNotBelowPeak);

  Steps s;
  const float needed_vdc = s.store(double(u.safety) * u.peak_volts);
  // Rounded up so the string reaches the needed rating: 2 x 14140 V over 2000 V units is 14.14, so
  // 15 units.
  const double series = std::ceil(s.divide(needed_vdc, u.unit_voltage));
  if (s.faulted()) return faulted(bank, s);
  r.series_count = s.store(series);
  if (!kCountLimit.holds(series)) return refused(bank, MmcBankVerdict::TooManyCapacitors);
  const double rough_strings = std::floor(double(u.wanted_capacitance) * series / u.unit_capacitance);
  // Bounds the count before parallel_count, whose loops move one string at a time and could not
  // move a huge double at all. Twice the limit leaves room for that correction, and the negated
  // test also catches NaN.
  if (!(rough_strings * series <= 2 * kMostCapacitors)) {
    r.parallel_count = s.store(rough_strings);
    if (s.faulted()) return faulted(bank, s);
    return refused(bank, MmcBankVerdict::TooManyCapacitors);
  }
  const double strings = parallel_count(u.wanted_capacitance, u.unit_capacitance, series);
  r.parallel_count = s.store(strings);
  r.capacitor_count = s.store(series * strings);
  // Even one string is above the wanted value: 15 units of 0.15 uF make 0.01 uF, too much when
  // 0.005 is wanted.
  if (strings == 0) return refused(bank, MmcBankVerdict::StringExceedsCapacitance);
  // The exact test, on the corrected count; the earlier one let through up to twice the limit.
  if (!kCountLimit.holds(series * strings)) return refused(bank, MmcBankVerdict::TooManyCapacitors);

  r.capacitance_uf = bank_capacitance(s, strings, u.unit_capacitance, series);
  r.difference_pct = s.store(s.divide(double(r.capacitance_uf) - u.wanted_capacitance, u.wanted_capacitance) * 100);
  r.rating_vdc = s.store(series * u.unit_voltage);
  if (!std::isnan(u.price)) r.cost = s.store(double(r.capacitor_count) * u.price);
  r.unit_share_volts = s.store(s.divide(u.peak_volts, series));
  design_bleeder(s, u, r);
  if (s.faulted()) return faulted(bank, s);

  // Without either figure the bank is accepted here, and the tank results stay NaN, which has_tank
  // reads.
  if (std::isnan(u.frequency) && std::isnan(u.primary_inductance)) return bank;
  design_tank(s, u, r);
  // Faults come before the ratings, because a comparison with NaN is false and would let the
  // figure pass.
  if (s.faulted()) return faulted(bank, s);
  if (exceeds(r.string_peak_current_a, u.unit_peak_current))
    return refused(bank, MmcBankVerdict::PeakCurrentExceedsRating);
  if (exceeds(r.string_rms_current_a, u.unit_rms_current))
    return refused(bank, MmcBankVerdict::RmsCurrentExceedsRating);
  if (exceeds(r.dvdt_v_per_us, u.unit_dvdt)) return refused(bank, MmcBankVerdict::DvdtExceedsRating);
  return bank;
}

std::span<const DesignLimit> mmc_bank_limits() { return kLimits; }

std::string_view mmc_bank_verdict_key(MmcBankVerdict verdict) {
  switch (verdict) {
    case MmcBankVerdict::Accepted: return "accepted";
    case MmcBankVerdict::SafetyBelowOne: return "safety-below-one";
    case MmcBankVerdict::SafeVoltsNotBelowPeak: return "safe-volts-not-below-peak";
    case MmcBankVerdict::TooManyCapacitors: return "too-many-capacitors";
    case MmcBankVerdict::StringExceedsCapacitance: return "string-exceeds-capacitance";
    case MmcBankVerdict::PeakCurrentExceedsRating: return "peak-current-exceeds-rating";
    case MmcBankVerdict::RmsCurrentExceedsRating: return "rms-current-exceeds-rating";
    case MmcBankVerdict::DvdtExceedsRating: return "dvdt-exceeds-rating";
    case MmcBankVerdict::Fault: return "numeric-fault";
  }
  return "";
}

std::span<const ResultField<MmcBank>> mmc_bank_fields() {
  using F = ResultField<MmcBank>;
  // Static, so the returned span stays valid after the call. The unit's share, the per-string
  // currents and the tank's frequency, inductance and impedance are not listed.
  static constexpr std::array kFields{
      F{"series_count", [](const MmcBank& b) { return b.results.series_count; }},
      F{"parallel_count", [](const MmcBank& b) { return b.results.parallel_count; }},
      F{"capacitance_uf", [](const MmcBank& b) { return b.results.capacitance_uf; }},
      F{"difference_pct", [](const MmcBank& b) { return b.results.difference_pct; }},
      F{"rating_vdc", [](const MmcBank& b) { return b.results.rating_vdc; }},
      F{"capacitor_count", [](const MmcBank& b) { return b.results.capacitor_count; }},
      F{"cost", [](const MmcBank& b) { return b.results.cost; }},
      F{"bleeder_ohm", [](const MmcBank& b) { return b.results.bleeder_ohm; }},
      F{"bleeder_watts", [](const MmcBank& b) { return b.results.bleeder_watts; }},
      F{"bleeder_rated_watts", [](const MmcBank& b) { return b.results.bleeder_rated_watts; }},
      F{"peak_current_a", [](const MmcBank& b) { return b.results.peak_current_a; }},
      F{"rms_current_a", [](const MmcBank& b) { return b.results.rms_current_a; }},
      F{"dvdt_v_per_us", [](const MmcBank& b) { return b.results.dvdt_v_per_us; }},
  };
  return kFields;
}

}  // namespace korvex::mmc
