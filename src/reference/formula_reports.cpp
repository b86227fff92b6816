/*
 * Writes a calculator's result as a single line through a LineOutput, or nothing when the design's
 * verdict is Fault; both coil reports go through write_inductance, which keeps their wording the
 * same.
 */
#include "reference/formula_reports.h"

#include "rules/number_format.h"

namespace korvex {
namespace {

// The label and the unit the two coil calculators share.
void write_inductance(LineOutput& out, float inductance_uh) {
  out.line("The inductance of this coil is", inductance_uh, "U.H.");
}

}  // namespace

// The too_long warning is not written here: a coil past the limit still gets its plain result
// line.
void write_solenoid_coil_report(LineOutput& out, const SolenoidCoil& coil) {
  if (coil.verdict == SolenoidCoilVerdict::Fault) return;
  write_inductance(out, coil.results.inductance_uh);
}

void write_spiral_coil_report(LineOutput& out, const SpiralCoil& coil) {
  if (coil.verdict == SpiralCoilVerdict::Fault) return;
  write_inductance(out, coil.results.inductance_uh);
}

// inputs.unknown picks the one solved quantity to print; the given two are not repeated.
void write_ohms_law_report(LineOutput& out, const OhmsLawCircuit& circuit) {
  if (circuit.verdict == OhmsLawVerdict::Fault) return;
  const OhmsLawResults& r = circuit.results;
  switch (circuit.inputs.unknown) {
    case OhmsLawUnknown::Voltage: out.line("The voltage is", r.voltage, "volt(s)"); return;
    case OhmsLawUnknown::Current: out.line("The current level is", r.current, "amp(s)"); return;
    case OhmsLawUnknown::Resistance: out.line("The resistance is", r.resistance, "ohm(s)"); return;
  }
}

void write_lc_circuit_report(LineOutput& out, const LcCircuit& circuit) {
  if (circuit.verdict == LcCircuitVerdict::Fault) return;
  // A result of 212.34 reads 212.3.
  out.line(format_masked(kLcFrequencyMask, {circuit.results.resonant_frequency_khz}));
}

}  // namespace korvex
