#pragma once
// Ohm's law solved for the voltage, the current or the resistance from the
// other two, in volts, amperes and ohms. Values keep their sign as entered.
// Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"

namespace korvex {

/// The quantity to be solved for.
enum class OhmsLawUnknown { Voltage, Current, Resistance };

/// The unknown and the two known quantities; the unknown's own field is not
/// read.
struct OhmsLawInputs {
  OhmsLawUnknown unknown = OhmsLawUnknown::Voltage;
  float voltage = 0;     ///< volt
  float current = 0;     ///< ampere
  float resistance = 0;  ///< ohm
};

/// The whole circuit: the two known quantities as entered and the unknown one
/// worked out (kNotComputed after a fault).
struct OhmsLawResults {
  float voltage = kNotComputed;
  float current = kNotComputed;
  float resistance = kNotComputed;
};

enum class OhmsLawVerdict {
  Accepted,
  Fault,  ///< the result was not a finite single (OhmsLawCircuit::fault)
};

struct OhmsLawCircuit {
  OhmsLawInputs inputs;
  OhmsLawVerdict verdict = OhmsLawVerdict::Accepted;
  Fault fault = Fault::None;
  OhmsLawResults results{};
};

/// voltage = current x resistance, current = voltage / resistance, or
/// resistance = voltage / current, stored once. A result beyond the range of
/// a single is an Overflow fault, a divisor of 0 a Division by zero fault (the
/// dialogue never lets a 0 through).
OhmsLawCircuit solve_ohms_law(const OhmsLawInputs& inputs);

/// "accepted" or "numeric-fault", for data output.
std::string_view ohms_law_verdict_key(OhmsLawVerdict verdict);

/// Empty text for Accepted and Fault: nothing is refused.
VerdictMessage ohms_law_message(OhmsLawVerdict verdict);

/// The circuit's three values for JSON and CSV.
std::span<const ResultField<OhmsLawCircuit>> ohms_law_fields();

}  // namespace korvex
