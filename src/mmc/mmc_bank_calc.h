#pragma once
// The tank capacitor as a bank of film capacitors (a "multi-mini capacitor",
// MMC): strings of units in series for the voltage, strings in parallel for
// the capacitance, a bleeder resistor across every unit, and, with the
// primary's frequency or inductance, the currents and the dv/dt each unit
// sees against its datasheet ratings. Every value is a single-precision
// working value, rounded once when its step stores it. Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex::mmc {

/// The builders' rule for spark gap coils: a DC rating of twice the peak.
inline constexpr float kDefaultSafety = 2;
/// A static gap fires twice per cycle of 60 Hz mains.
inline constexpr float kDefaultBreakRate = 120;
/// The bleeders take the bank down to a voltage safe to touch within this time.
inline constexpr float kDefaultBleedSeconds = 10;
inline constexpr float kDefaultSafeVolts = 50;
/// A common body of a 0.1 to 0.22 uF, 2000 V polypropylene unit, for the drawing.
inline constexpr float kDefaultUnitLength = 1.25f;  ///< inch
inline constexpr float kDefaultUnitWidth = 0.5f;    ///< inch
/// The most units a bank may have: beyond, a larger unit is the answer.
inline constexpr double kMostCapacitors = 10000;
/// The quality factor a spark-gap tank rings down with (the gap's losses
/// dominate), for the RMS current estimate.
inline constexpr double kTankQ = 10;
/// The bleeder's rated power over what it dissipates.
inline constexpr double kBleederDerating = 2;

/// The inputs, in the command's order. A value that may be left out is
/// kNotComputed when it is; the design then takes its default.
struct MmcBankInputs {
  float wanted_capacitance = 0;             ///< uF
  float peak_volts = 0;                     ///< volt, the bank's peak
  float unit_capacitance = 0;               ///< uF
  float unit_voltage = 0;                   ///< volt DC, the unit's rating
  float unit_peak_current = kNotComputed;   ///< A, datasheet
  float unit_rms_current = kNotComputed;    ///< A, datasheet
  float unit_dvdt = kNotComputed;           ///< V/us, datasheet
  float price = kNotComputed;               ///< per unit
  float safety = kNotComputed;              ///< DC rating over the peak volts
  float frequency = kNotComputed;           ///< kHz, the primary's
  float primary_inductance = kNotComputed;  ///< uH, the tank's
  float break_rate = kNotComputed;          ///< breaks per second
  float bleed_seconds = kNotComputed;       ///< s
  float safe_volts = kNotComputed;          ///< V
  float unit_length = kNotComputed;         ///< inch, the body, for the drawing
  float unit_width = kNotComputed;          ///< inch
};

/// A value the design did not reach (or has no input for) is kNotComputed.
struct MmcBankResults {
  float series_count = kNotComputed;    ///< units in series per string
  float parallel_count = kNotComputed;  ///< strings in parallel
  float capacitance_uf = kNotComputed;  ///< the bank's
  float difference_pct = kNotComputed;  ///< bank against wanted, per cent (0 or less)
  float rating_vdc = kNotComputed;      ///< the bank's DC rating
  float capacitor_count = kNotComputed;
  float cost = kNotComputed;                 ///< with a price only
  float unit_share_volts = kNotComputed;     ///< each unit's share of the peak volts
  float bleeder_ohm = kNotComputed;          ///< across each unit, an E12 value
  float bleeder_watts = kNotComputed;        ///< dissipated at the unit's share
  float bleeder_rated_watts = kNotComputed;  ///< the rating to buy
  /// The tank's figures, with the primary's frequency or inductance.
  float frequency_khz = kNotComputed;
  float inductance_uh = kNotComputed;
  float impedance_ohm = kNotComputed;   ///< sqrt(L/C)
  float peak_current_a = kNotComputed;  ///< the bank's
  float rms_current_a = kNotComputed;   ///< the bank's, estimated
  float string_peak_current_a = kNotComputed;
  float string_rms_current_a = kNotComputed;
  float dvdt_v_per_us = kNotComputed;  ///< what each unit sees
};

/// Which check refused the bank, in the order the chain makes them.
enum class MmcBankVerdict {
  Accepted,
  SafetyBelowOne,            ///< a DC rating below the peak
  SafeVoltsNotBelowPeak,     ///< nothing to bleed down to
  TooManyCapacitors,         ///< more than kMostCapacitors
  StringExceedsCapacitance,  ///< one string already holds more than wanted
  PeakCurrentExceedsRating,  ///< per string, against the unit's peak current
  RmsCurrentExceedsRating,   ///< per string, against the unit's RMS current
  DvdtExceedsRating,         ///< per unit, against the unit's dv/dt
  Fault,                     ///< a step was not a finite single (see fault)
};

struct MmcBank {
  MmcBankInputs inputs;
  /// The inputs with the defaults in place of those left out.
  MmcBankInputs used;
  MmcBankVerdict verdict = MmcBankVerdict::Accepted;
  Fault fault = Fault::None;
  MmcBankResults results;

  /// The primary's figures were given (or set by the whole coil).
  bool has_tank() const { return !std::isnan(results.frequency_khz); }
};

/// The whole chain: the defaults, the series count (the fewest units whose
/// DC ratings reach safety x peak volts), the parallel count (the most
/// strings whose stored capacitance is not above the wanted one), the bank's
/// figures, the bleeder (the largest E12 value that drains the bank from its
/// peak to the safe voltage within the bleed time, its power at the unit's
/// share of the peak, and the rating to buy), then with a frequency or an
/// inductance the tank's currents and dv/dt against the unit's ratings.
/// Given only the frequency, the inductance is the one that resonates with
/// the bank there; given only the inductance, the frequency is.
MmcBank design_mmc_bank(const MmcBankInputs& inputs);

/// The bank's limits, each with the verdict key of its refusal, in the order
/// the chain checks them: what the design tests and --help lists.
std::span<const DesignLimit> mmc_bank_limits();

/// "accepted", "peak-current-exceeds-rating", ... for data output.
std::string_view mmc_bank_verdict_key(MmcBankVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<MmcBank>> mmc_bank_fields();

}  // namespace korvex::mmc
