/*
 * Turns a design into lines of text and computes nothing itself. The report goes as far as the
 * design's verdict allows: the turn line, then the values, then the terminal suggestion. The
 * printed sheet is a separate path without those tests, so its caller must pass a design whose
 * results and wire row are filled in. Both write to the line writer they are given and leave the
 * coil unchanged.
 */
#include "secondary/secondary_coil_report.h"

#include <cmath>

namespace korvex {
namespace {

void write_values(LineOutput& out, const SecondaryCoil& coil) {
  const SecondaryCoilResults& r = coil.results;
  out.line("The secondary winding length is", coil.inputs.length, "inches");
  out.line("The secondary winding diameter is", coil.inputs.diameter, "inches");
  out.line("The resonant frequency is approximately", r.resonant_frequency, "Khz.");
  out.line("The required wire length is", r.wire_length, "feet");
  out.line("The winding aspect ratio (L/D) is", r.aspect_ratio);
  out.line("The RF resistance of the secondary conductor is approximately", r.rf_resistance, "ohms.");
  // Reactance and Q hold at one frequency, so this line and the next repeat the resonant frequency
  // beside them.
  out.line("The inductive reactance (XL) is", r.reactance, "ohms at", r.resonant_frequency, "Khz.");
  out.line("The maximum UNloaded Q is", r.unloaded_q, "at", r.resonant_frequency, "Khz.");
  out.line("The secondary inductance is approximately", r.inductance_mh, "millihenry");
  out.line("The secondary distributed/stray capacitance is approximately", r.self_capacitance_pf, "p.f.");
  out.line();
  // One print line longer than a row: the line writer breaks it before the
  // text that no longer fits, which leaves the number's blank at the end of the row.
  out.line("The estimated LOADed Q will be approx.", r.loaded_q, "depending on the coupling and coil form losses,");
  out.line("the size of the discharge terminal, and other factors.");
}

void write_terminal_suggestion(LineOutput& out, const SecondaryCoilResults& r) {
  out.line();
  out.line("The terminal capacitance should at a minimum, be large enough to");
  out.line("cause the resonant frequency to drop to approximately", r.lowered_frequency, "Khz.");
  // The least terminal capacitance is the coil's own self-capacitance.
  out.line("This will require a terminal capacity of at least", r.self_capacitance_pf, "p.f.");
  out.line("The power to the coil must be considered in choosing the size of the terminal.");
  out.line("See the toroid chart for guidelines.");
}

}  // namespace

void write_secondary_report(LineOutput& out, const SecondaryCoil& coil) {
  // NaN turns mark a design refused before its turns were computed. This return must stay ahead of
  // the next line, which reads through coil.wire, a pointer that can be null when no table row was
  // found.
  if (std::isnan(coil.results.turns)) return;
  out.line("The number of turns is:", coil.results.turns, "closewound with", coil.wire->gauge, "gauge wire");
  switch (coil.verdict) {
    case SecondaryCoilVerdict::Accepted:
      write_values(out, coil);
      write_terminal_suggestion(out, coil.results);
      return;
    // The values are still shown for a design refused for low inductance, but without the terminal
    // suggestion, which belongs to an accepted one.
    case SecondaryCoilVerdict::NotEnoughInductance: write_values(out, coil); return;
    // Any other verdict that comes with a turn count ends after the turn line above.
    default: return;
  }
}

// Needs a non-null coil.wire and computed results: unlike the report, it looks at neither the
// verdict nor NaN.
void print_secondary_sheet(LineOutput& out, const SecondaryCoil& coil) {
  const SecondaryCoilResults& r = coil.results;
  out.line("THE SECONDARY COIL SPECIFICATIONS ARE:");
  out.line("THE WINDING LENGTH IS", coil.inputs.length, "INCHES");
  out.line("THE WINDING DIAMETER IS", coil.inputs.diameter, "INCHES");
  out.line("THE NUMBER OF SECONDARY COIL TURNS IS", r.turns);
  out.line("THE WIRE GAUGE USED WILL BE", coil.wire->gauge);
  out.line("THE REQUIRED WIRE LENGTH IS", r.wire_length, "FEET");
  out.line("THE RESONANT FREQUENCY (NO TERMINAL CAPACITANCE) IS", r.resonant_frequency, "KHZ.");
  out.line("THE RECOMMENDED RESONANT FREQUENCY WITH TERMINAL IS", r.lowered_frequency, "KHZ.");
  out.line("THE INDUCTIVE REACTANCE IS", r.reactance, "OHMS");
  out.line("THE APPROXIMATE LOADED Q IS", r.loaded_q);
  out.line("THE MAXIMUM POSSIBLE UNLOADED Q IS", r.unloaded_q);
  out.line("THE INDUCTANCE IS", r.inductance_mh, "MILLIHENRY");
  out.line("THE WINDING ASPECT RATIO (L/D) IS", r.aspect_ratio);
  out.line("THE APPROXIMATE CONDUCTOR RF RESISTANCE IS", r.rf_resistance, "OHMS");
  out.line("THE SECONDARY COIL DISTRIBUTED/STRAY CAPACITANCE IS", r.self_capacitance_pf, "PF.");
  out.line("THE RECOMMENDED TERMINAL CAPACITY IS AT LEAST", r.self_capacitance_pf, "P.F.");
  // Closes the sheet, so a new value line belongs above this call.
  end_sheet(out);
}

}  // namespace korvex
