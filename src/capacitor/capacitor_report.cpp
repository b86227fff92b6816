/*
 * Turns a finished design into lines of text, either a report or a printed sheet, without
 * calculating anything itself. The reports read NaN in a result as a step that was not reached and
 * stop there, so one function serves refused, faulted and accepted designs. The sheets make no
 * such checks and rely on the caller to pass an accepted design.
 */
#include "capacitor/capacitor_report.h"

#include <cmath>

#include "rules/number_format.h"

namespace korvex::capacitor {
namespace {

void write_total_capacitance(LineOutput& out, float capacitance) {
  out.line(format_masked(kTotalCapacitanceMask, {capacitance}));
}

// False for a fault as well, so the reports test for NaN separately.
bool out_of_band(FlatPlateVerdict verdict) {
  return verdict == FlatPlateVerdict::CapacitanceTooLow || verdict == FlatPlateVerdict::CapacitanceTooHigh;
}

bool out_of_band(RolledPlateVerdict verdict) {
  return verdict == RolledPlateVerdict::CapacitanceTooLow || verdict == RolledPlateVerdict::CapacitanceTooHigh;
}

}  // namespace

void write_flat_plate_report(LineOutput& out, const FlatPlateDesign& design) {
  const FlatPlateResults& r = design.results;
  // Must come before anything is formatted, since a fault is not out of band and would otherwise
  // print NaN as the total.
  if (std::isnan(r.capacitance)) return;
  if (out_of_band(design.verdict)) {
    // The verdict's text is itself the mask that the capacitance fills. The beep that follows in
    // the dialogue is the caller's.
    out.line(format_masked(flat_plate_message(design.verdict).text, {r.capacitance}));
    return;
  }
  write_total_capacitance(out, r.capacitance);
  // A capacitance without a rating means the rating faulted; the dialogue shows the fault's
  // message after this line.
  if (std::isnan(r.rated_voltage)) return;
  out.line();
  out.line("This unit should be good for", r.rated_voltage, "volts in Tesla Coil service.");
  out.line();
  out.line(" It is wise not to exceed .0625 inch on the dielectric thickness,");
  out.line("if you need a higher voltage rating, build two or more capacitors at");
  out.line("a higher capacitance level and connect them in series.");
}

void print_flat_plate_sheet(LineOutput& out, const FlatPlateDesign& design) {
  const FlatPlateInputs& in = design.inputs;
  out.line("OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS");
  out.line("THE PLATE OVERLAPPING LENGTH IS", in.overlap_length, "INCHES");
  out.line("THE PLATE OVERLAPPING WIDTH IS", in.overlap_width, "INCHES");
  out.line("THE DIELECTRIC THICKNESS IS", in.dielectric_thickness, "INCH");
  out.line("THE NUMBER OF PLATES IS", in.plate_count);
  // Printed unchecked: the dialogue returns on a fault before it offers the sheet.
  out.line("THE RATED VOLTAGE WILL BE", design.results.rated_voltage, "VOLTS");
  write_total_capacitance(out, design.results.capacitance);
  end_sheet(out);
}

void write_rolled_plate_report(LineOutput& out, const RolledPlateDesign& design) {
  const RolledPlateResults& r = design.results;
  if (std::isnan(r.capacitance)) return;
  if (out_of_band(design.verdict)) {
    out.line(format_masked(rolled_plate_message(design.verdict).text, {r.capacitance}));
    return;
  }
  write_total_capacitance(out, r.capacitance);
  // As in the flat report, the total stays on show when only the rating faulted.
  if (std::isnan(r.rated_voltage)) return;
  out.line();
  // Lower-case "coil" and no full stop: the rolled line is worded apart from
  // the flat plate one.
  out.line("This unit should be good for", r.rated_voltage, "volts in Tesla coil service");
}

void print_rolled_plate_sheet(LineOutput& out, const RolledPlateDesign& design) {
  const RolledPlateInputs& in = design.inputs;
  out.line("OIL FILLED ROLLED CAPACITOR SPECIFICATIONS:");
  out.line("THE OVERLAPPING LENGTH OF THE PLATES IS", in.overlap_length, "INCHES");
  out.line("THE OVERLAPPING WIDTH OF THE PLATES IS", in.overlap_width, "INCHES");
  out.line("THE DIELECTRIC THICKNESS IS", in.dielectric_thickness, "INCH");
  write_total_capacitance(out, design.results.capacitance);
  end_sheet(out);
}

}  // namespace korvex::capacitor
