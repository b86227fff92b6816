#pragma once
// The result lines of the formula sub-menu's calculators, written from their
// designs. No questions and no console: the dialogue and a command write
// through the same code. Each writes nothing for a design that faulted.

#include <string_view>

#include "reference/coil_inductance_calc.h"
#include "reference/lc_resonance_calc.h"
#include "reference/ohms_law_calc.h"
#include "rules/line_output.h"

namespace korvex {

/// The L-C result line: the frequency rounded to one decimal in "####.#".
inline constexpr std::string_view kLcFrequencyMask = "The resonate frequency of this L-C combination is ####.# khz.";

/// "The inductance of this coil is ... U.H."
void write_solenoid_coil_report(LineOutput& out, const SolenoidCoil& coil);
void write_spiral_coil_report(LineOutput& out, const SpiralCoil& coil);

/// The solved quantity: "The voltage is ... volt(s)", "The current level is
/// ... amp(s)" or "The resistance is ... ohm(s)".
void write_ohms_law_report(LineOutput& out, const OhmsLawCircuit& circuit);

/// The frequency in kLcFrequencyMask.
void write_lc_circuit_report(LineOutput& out, const LcCircuit& circuit);

}  // namespace korvex
