/*
 * Turns a designed bank into text at three lengths, the report, the capital-letter sheet and the
 * one-line summary, and words the refusal of one that failed. Little is calculated here beyond
 * rounding and changes of scale: the figures come from `results`, and the inputs they are printed
 * against from `used`. NaN marks a figure the design did not reach or an input without a value,
 * and the report tests for it to know where to stop. The sheet and the summary make no such test
 * of the counts, so they need a bank whose design was completed.
 */
#include "mmc/mmc_bank_report.h"

#include <cctype>
#include <cmath>

#include "command/data_format.h"
#include "drawing/drawing_parts.h"

namespace korvex::mmc {
namespace {

// Tests for NaN alone: zero and infinity count as given and are printed.
bool given(float value) { return !std::isnan(value); }

std::string shortest(float value) {
  std::string text;
  append_shortest(text, value);
  return text;
}

// "(rated 150)" after a figure checked against a unit's rating, or nothing.
std::string rated(float rating) { return given(rating) ? " (unit rated " + report_figure(rating) + ")" : ""; }

// A figure to three significant digits, for a value a builder buys by.
std::string three_digits(float value) {
  // Zero, negative and infinite values have no usable logarithm, and the negated comparison
  // catches NaN as well; they go to the formatter unrounded.
  if (!(value > 0) || !std::isfinite(value)) return report_figure(value);
  // The size of the third significant digit. For 0.01234 the logarithm's floor is -2, so the unit
  // is 0.0001; 123.4 units round to 123, which gives 0.0123.
  const double unit = std::pow(10.0, std::floor(std::log10(double(value))) - 2);
  return report_figure(static_cast<float>(std::round(value / unit) * unit));
}

}  // namespace

// The larger threshold is tested first, so 470000 fails the first test and becomes 470 kilohms.
// NaN fails both comparisons and falls through to plain ohms.
std::string mmc_resistance(float ohms) {
  if (ohms >= 1e6f) return report_figure(static_cast<float>(double(ohms) / 1e6)) + " megohms";
  if (ohms >= 1e3f) return report_figure(static_cast<float>(double(ohms) / 1e3)) + " kilohms";
  return report_figure(ohms) + " ohms";
}

namespace {

// Called once the report knows that the bank has a tank. The unit's three ratings are optional
// even then: `rated` adds its bracket for a given rating and nothing for NaN, so a missing rating
// leaves the line whole.
void write_tank(LineOutput& out, const MmcBank& bank) {
  const MmcBankResults& r = bank.results;
  const MmcBankInputs& u = bank.used;
  out.line();
  out.line("The tank rings at", r.frequency_khz, "kHz with", r.inductance_uh, "uH,");
  out.line("its impedance sqrt(L/C) is", r.impedance_ohm, "ohms.");
  out.line("Peak current:", r.peak_current_a, "amperes,", r.string_peak_current_a, "per string",
           rated(u.unit_peak_current));
  out.line("RMS current:", r.rms_current_a, "amperes,", r.string_rms_current_a, "per string",
           rated(u.unit_rms_current));
  out.line("(estimated for", u.break_rate,
           "breaks per second, the tank ringing down with a Q of " + report_figure(static_cast<float>(kTankQ)) + ")");
  out.line("dv/dt on each unit:", r.dvdt_v_per_us, "volts per microsecond", rated(u.unit_dvdt));
}

}  // namespace

void write_mmc_bank_report(LineOutput& out, const MmcBank& bank) {
  const MmcBankResults& r = bank.results;
  const MmcBankInputs& u = bank.used;
  // The series count is the first figure the report needs. Without it even the wanted values stay
  // unprinted, which leaves a refusal's message to stand alone.
  if (!given(r.series_count)) return;
  out.line("Wanted:", u.wanted_capacitance, "u.f.d. at", u.peak_volts, "volts peak");
  out.line("Unit:", u.unit_capacitance, "u.f.d.,", u.unit_voltage, "volts D.C.; the bank rated", u.safety,
           "times the peak");
  out.line();
  out.line("Units in series per string:", r.series_count);
  // A design can stop between the counts and the capacitance. The strings are still shown if
  // known, and the lines below may then rely on both figures.
  if (!given(r.parallel_count) || !given(r.capacitance_uf)) {
    if (given(r.parallel_count)) out.line("Strings in parallel:", r.parallel_count);
    return;
  }
  out.line("Strings in parallel:", r.parallel_count);
  // The difference is never above 0: no string is added past the wanted.
  out.line("The bank is", r.capacitance_uf, "u.f.d.,", std::abs(r.difference_pct), "% below the wanted,");
  out.line("rated", r.rating_vdc, "volts D.C.");
  if (given(r.cost)) {
    out.line("Units in all:", r.capacitor_count, " Cost:", r.cost);
  } else {
    out.line("Units in all:", r.capacitor_count);
  }
  out.line();
  out.line("A bleeder of " + mmc_resistance(r.bleeder_ohm) + " across each unit drains the bank");
  out.line("from", u.peak_volts, "to", u.safe_volts, "volts within", u.bleed_seconds, "seconds. It dissipates");
  // The dissipation is rounded for reading, 0.33333 to 0.333, while the wattage to buy is printed
  // as the design chose it.
  out.line(three_digits(r.bleeder_watts) + " watts at " + report_figure(r.unit_share_volts) +
           " volts, each unit's share of the peak:");
  out.line("buy " + report_figure(r.bleeder_rated_watts) + " watt resistors rated for at least " +
           report_figure(r.unit_share_volts) + " volts.");
  if (bank.has_tank()) write_tank(out, bank);
}

// The counts, capacitance and bleeder are printed without a test, so the caller must pass an
// accepted bank. The tank and the cost depend on optional inputs and are tested.
void print_mmc_bank_sheet(LineOutput& out, const MmcBank& bank) {
  const MmcBankResults& r = bank.results;
  const MmcBankInputs& u = bank.used;
  out.line("MMC TANK CAPACITOR SPECIFICATIONS:");
  out.line("THE BANK IS", r.parallel_count, "STRINGS OF", r.series_count, "UNITS IN SERIES,", r.capacitor_count,
           "UNITS IN ALL");
  out.line("EACH UNIT IS", u.unit_capacitance, "UFD. RATED", u.unit_voltage, "VOLTS D.C.");
  out.line("THE BANK'S CAPACITANCE IS", r.capacitance_uf, "UFD., RATED", r.rating_vdc, "VOLTS D.C.");
  out.line("THE PEAK VOLTAGE IS", u.peak_volts, "VOLTS,", r.unit_share_volts, "VOLTS ON EACH UNIT");
  std::string bleeder = mmc_resistance(r.bleeder_ohm);
  // `toupper` is undefined for a negative char, hence the step through unsigned char.
  for (char& ch : bleeder) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  out.line("EACH UNIT HAS A BLEEDER OF " + bleeder + ", " + report_figure(r.bleeder_rated_watts) + " WATT, RATED " +
           report_figure(r.unit_share_volts) + " VOLTS");
  if (bank.has_tank()) {
    out.line("THE PEAK CURRENT IS", r.peak_current_a, "AMPERES, THE RMS CURRENT", r.rms_current_a, "AMPERES");
    out.line("THE DV/DT ON EACH UNIT IS", r.dvdt_v_per_us, "VOLTS PER MICROSECOND");
  }
  if (given(r.cost)) out.line("THE COST OF THE UNITS IS", r.cost);
  end_sheet(out);
}

// Each case reads the figures its own check compared, so the design must have stored them before
// it set the verdict.
std::string mmc_bank_refusal(const MmcBank& bank) {
  const MmcBankResults& r = bank.results;
  const MmcBankInputs& u = bank.used;
  switch (bank.verdict) {
    case MmcBankVerdict::Accepted: return {};
    case MmcBankVerdict::Fault: return std::string(fault_message(bank.fault));
    case MmcBankVerdict::SafetyBelowOne:
      return "A safety factor of " + report_figure(u.safety) + " rates the bank below its peak voltage.";
    case MmcBankVerdict::SafeVoltsNotBelowPeak:
      return "The safe voltage, " + report_figure(u.safe_volts) + " V, is not below the peak of " +
             report_figure(u.peak_volts) + " V.";
    case MmcBankVerdict::TooManyCapacitors:
      return "The bank would need more than " + report_figure(static_cast<float>(kMostCapacitors)) + " units.";
    case MmcBankVerdict::StringExceedsCapacitance:
      // Equal units in series divide their capacitance by their number: 12 units of 0.15 uF make a
      // string of 0.0125 uF. One such string is the least a bank can have, so the refusal compares
      // it with the wanted value.
      return "One string of " + report_figure(r.series_count) + (r.series_count == 1 ? " unit is " : " units is ") +
             report_figure(static_cast<float>(double(u.unit_capacitance) / r.series_count)) + " uF, more than the " +
             report_figure(u.wanted_capacitance) + " uF wanted.";
    case MmcBankVerdict::PeakCurrentExceedsRating:
      return "Each string carries " + report_figure(r.string_peak_current_a) + " A peak, more than the unit's " +
             report_figure(u.unit_peak_current) + " A peak current rating.";
    case MmcBankVerdict::RmsCurrentExceedsRating:
      return "Each string carries " + report_figure(r.string_rms_current_a) + " A RMS, more than the unit's " +
             report_figure(u.unit_rms_current) + " A RMS current rating.";
    case MmcBankVerdict::DvdtExceedsRating:
      return "Each unit sees " + report_figure(r.dvdt_v_per_us) + " V/us, more than the unit's " +
             report_figure(u.unit_dvdt) + " V/us dv/dt rating.";
  }
  // Reached only by a value that has no case above. With no default label, a compiler that checks
  // enumerations can point out a new verdict left without a text.
  return {};
}

std::string mmc_figure(float value) {
  // Same guard as in `three_digits`: what has no logarithm to round by is written as it is.
  if (!(value > 0) || !std::isfinite(value)) return shortest(value);
  // One digit finer than `three_digits`. For 0.0033333334 the unit is 0.000001, and 3333.3 units
  // round to 3333. Narrowing to a single before formatting keeps the double's rounding noise out
  // of the shortest form.
  const double unit = std::pow(10.0, std::floor(std::log10(double(value))) - 3);
  return shortest(static_cast<float>(std::round(value / unit) * unit));
}

std::string mmc_strings(float strings, float series) {
  return mmc_figure(strings) + (strings == 1 ? " string of " : " strings of ") + mmc_figure(series);
}

std::string mmc_bank_summary(const MmcBank& bank) {
  const MmcBankResults& r = bank.results;
  const MmcBankInputs& u = bank.used;
  return mmc_strings(r.parallel_count, r.series_count) + " x " + mmc_figure(u.unit_capacitance) + " uF " +
         mmc_figure(u.unit_voltage) + " V, " + mmc_figure(r.capacitance_uf) + " uF, " +
         mmc_figure(static_cast<float>(double(r.rating_vdc) / 1000)) + " kV DC";
}

}  // namespace korvex::mmc
