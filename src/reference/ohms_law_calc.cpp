/*
 * Solves a circuit for its one unknown and describes the outcome for data output. A numeric
 * failure is collected while calculating and becomes the verdict only at the end.
 */
#include "reference/ohms_law_calc.h"

#include <array>

namespace korvex {

OhmsLawCircuit solve_ohms_law(const OhmsLawInputs& inputs) {
  OhmsLawCircuit circuit{.inputs = inputs};
  OhmsLawResults& r = circuit.results;
  // The unknown's own input is copied too, but both exits below overwrite it, so a leftover value
  // there does not reach the results.
  r = {inputs.voltage, inputs.current, inputs.resistance};
  Steps s;
  float* unknown = nullptr;
  float value = 0;
  switch (inputs.unknown) {
    case OhmsLawUnknown::Voltage:
      unknown = &r.voltage;
      // The product of two floats is exact in double, so rounding waits until the value becomes a
      // single.
      value = s.store(double(inputs.current) * inputs.resistance);
      break;
    case OhmsLawUnknown::Current:
      unknown = &r.current;
      value = s.store(s.divide(inputs.voltage, inputs.resistance));
      break;
    case OhmsLawUnknown::Resistance:
      unknown = &r.resistance;
      value = s.store(s.divide(inputs.voltage, inputs.current));
      break;
  }
  if (s.faulted()) {
    *unknown = kNotComputed;
    circuit.verdict = OhmsLawVerdict::Fault;
    circuit.fault = s.fault();
    return circuit;
  }
  *unknown = value;
  return circuit;
}

std::string_view ohms_law_verdict_key(OhmsLawVerdict verdict) {
  switch (verdict) {
    case OhmsLawVerdict::Accepted: return "accepted";
    case OhmsLawVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage ohms_law_message(OhmsLawVerdict) { return {}; }

std::span<const ResultField<OhmsLawCircuit>> ohms_law_fields() {
  using F = ResultField<OhmsLawCircuit>;
  // Static storage keeps the array alive after the return; the span only points into it.
  static constexpr std::array kFields{
      F{"voltage_volts", [](const OhmsLawCircuit& c) { return c.results.voltage; }},
      F{"current_amps", [](const OhmsLawCircuit& c) { return c.results.current; }},
      F{"resistance_ohms", [](const OhmsLawCircuit& c) { return c.results.resistance; }},
  };
  return kFields;
}

}  // namespace korvex
