#pragma once
// The resonant frequency of an inductance and a capacitance, from microfarads
// and microhenries to kilohertz. Pure; no I/O.

#include <span>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/design_fields.h"

namespace korvex {

struct LcCircuitInputs {
  float capacitance_uf = 0;  ///< microfarad
  float inductance_uh = 0;   ///< microhenry
};

struct LcCircuitResults {
  float resonant_frequency_khz = kNotComputed;  ///< kilohertz
};

enum class LcCircuitVerdict {
  Accepted,
  Fault,  ///< a step was not a finite single (LcCircuit::fault)
};

struct LcCircuit {
  LcCircuitInputs inputs;
  LcCircuitVerdict verdict = LcCircuitVerdict::Accepted;
  Fault fault = Fault::None;
  LcCircuitResults results{};
};

/// f = 1 / (6.28 sqrt(L C)), each step stored: the farads, the henries, L x C,
/// its square root, the hertz, the kilohertz. A negative L x C (one value
/// negative) is an Illegal function call, a product that comes out as 0 a
/// Division by zero, a step beyond the range of a single an Overflow.
LcCircuit design_lc_circuit(const LcCircuitInputs& inputs);

/// "accepted" or "numeric-fault", for data output.
std::string_view lc_circuit_verdict_key(LcCircuitVerdict verdict);

/// Empty text for Accepted and Fault: nothing is refused.
VerdictMessage lc_circuit_message(LcCircuitVerdict verdict);

/// The design's values for JSON and CSV, in the report's order.
std::span<const ResultField<LcCircuit>> lc_circuit_fields();

}  // namespace korvex
