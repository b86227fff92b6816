#include "reference/lc_resonance_calc.h"

#include <array>

namespace korvex {
namespace {

// The constants (6.28, 1000000, 1000) are written into the formulas, not stored
// working values, so they enter at their decimal value (double), not rounded to
// single first. Two pi is 6.28 as in the other formulas of the program (the
// secondary's reactance too), so that the calculator agrees with the design
// sections; 6.2832 would move the results.
constexpr double kTwoPi = 6.28;

}  // namespace

LcCircuit design_lc_circuit(const LcCircuitInputs& inputs) {
  LcCircuit circuit{.inputs = inputs};
  Steps s;
  const float capacitance_f = s.store(double(inputs.capacitance_uf) / 1000000);
  const float inductance_h = s.store(double(inputs.inductance_uh) / 1000000);
  const float product = s.store(double(inductance_h) * capacitance_f);
  const float root = s.store(s.square_root(product));
  const float frequency_hz = s.store(s.divide(1, kTwoPi * root));
  const float frequency_khz = s.store(double(frequency_hz) / 1000);
  if (s.faulted()) {
    circuit.verdict = LcCircuitVerdict::Fault;
    circuit.fault = s.fault();
    return circuit;
  }
  circuit.results.resonant_frequency_khz = frequency_khz;
  return circuit;
}

std::string_view lc_circuit_verdict_key(LcCircuitVerdict verdict) {
  switch (verdict) {
    case LcCircuitVerdict::Accepted: return "accepted";
    case LcCircuitVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage lc_circuit_message(LcCircuitVerdict) { return {}; }

std::span<const ResultField<LcCircuit>> lc_circuit_fields() {
  using F = ResultField<LcCircuit>;
  static constexpr std::array kFields{
      F{"resonant_frequency_khz", [](const LcCircuit& c) { return c.results.resonant_frequency_khz; }},
  };
  return kFields;
}

}  // namespace korvex
