/*
 * Turns a finished spiral design into text lines on a LineOutput, in two forms: a report that
 * follows the turn search and a sheet of specifications. Both only read the design and compute
 * nothing, so the figures are those the design stored. The report picks its parts by the verdict,
 * while the sheet prints whatever the coil holds.
 */
#include "primary/spiral_primary_report.h"

#include "rules/number_format.h"

namespace korvex {
namespace {

// True for the verdicts the turn search itself sets; the others are refusals made before it, which
// leave no turn lines and no coil.
bool reached_the_search(SpiralPrimaryVerdict verdict) {
  switch (verdict) {
    case SpiralPrimaryVerdict::Accepted:
    case SpiralPrimaryVerdict::TooMuchInductanceAtThreeTurns:
    case SpiralPrimaryVerdict::TooLittleInductanceAtFifteenTurns:
    case SpiralPrimaryVerdict::Fault: return true;
    default: return false;
  }
}

void write_needs(LineOutput& out, const SpiralPrimary& primary) {
  // The unit text begins with a blank of its own, so two blanks follow the
  // number, whose free format ends with one. A frequency of 999.5 kHz or
  // more rounds to four digits and overflows its three-digit field ("%1000").
  out.line("With a primary capacitance of", primary.inputs.capacitance, " u.f.d.");
  out.line(format_masked(kNeededInductanceMask, {primary.needed_inductance, primary.inputs.frequency}));
  out.line();
}

// Needs an accepted design, since the coil's values are kNotComputed otherwise. The tap falls in
// the last turn: a search that stops at 9 turns found 8 too few, so it prints 8 and 9.
void write_coil(LineOutput& out, const SpiralPrimary& primary) {
  const PrimaryCoil& coil = primary.coil;
  const SpiralGeometry& geometry = primary.inputs.geometry;
  out.line();
  out.line("The primary o.d. is", coil.outer_diameter, "inches, the primary i.d. is", coil.inner_diameter, "inches.");
  out.line("It will have", coil.turns, "turns of", geometry.conductor_diameter, "inch diameter conductor");
  out.line("The turn to turn spacing will be", geometry.turn_spacing, "inch(s)");
  out.line("The approximate primary tap point will be between turns", coil.tap_after_turn, "and", coil.turns);
}

}  // namespace

void write_spiral_primary_report(LineOutput& out, const SpiralPrimary& primary) {
  if (!reached_the_search(primary.verdict)) return;
  write_needs(out, primary);
  // Empty when 3 turns already exceed the need, 13 lines when 15 turns fall short, and after a
  // fault only the turn counts before it.
  for (const SpiralTurnLine& line : primary.turn_lines()) {
    out.line(format_masked(kTurnLineMask, {static_cast<float>(line.turns), line.inductance}));
  }
  if (primary.verdict == SpiralPrimaryVerdict::Accepted) write_coil(out, primary);
}

// Does not test the verdict, so call it for an accepted design only.
void print_spiral_primary_sheet(LineOutput& out, const SpiralPrimary& primary) {
  const PrimaryCoil& coil = primary.coil;
  const SpiralPrimaryInputs& inputs = primary.inputs;
  out.line("PRIMARY COIL/CIRCUIT SPECIFICATIONS:");
  out.line("THE SPIRAL PRIMARY INDUCTOR I.D. IS", coil.inner_diameter, "INCHES");
  out.line("THE SPIRAL PRIMARY INDUCTOR O.D. IS", coil.outer_diameter, "INCHES");
  out.line("THE TOTAL PRIMARY INDUCTOR INDUCTANCE IS", coil.inductance, "UH.");
  out.line("THE TOTAL NUMBER OF PRIMARY INDUCTOR TURNS IS", coil.turns);
  out.line("THE TURN TO TURN SPACING WILL BE", inputs.geometry.turn_spacing, "INCH");
  out.line("THE RESONANT FREQUENCY WITH A PRIMARY CAPACITANCE OF", inputs.capacitance, "UFD. WILL BE", inputs.frequency,
           "KHZ.");
  out.line("THE NEEDED INDUCTANCE ( AT THE PROPER TAP POINT) IS", primary.needed_inductance, "UH.");
  out.line("THE PRIMARY CONDUCTOR OUTSIDE DIAMETER IS", inputs.geometry.conductor_diameter, "INCH");
  out.line("THE APPROXIMATE TAP POINT WILL BE BETWEEN TURNS", coil.tap_after_turn, "AND", coil.turns);
  end_sheet(out);
}

}  // namespace korvex
