#include "capacitor/flat_plate_capacitor.h"

#include <cmath>
#include <optional>

#include "capacitor/capacitor_calc.h"
#include "capacitor/capacitor_dialogue.h"
#include "capacitor/capacitor_report.h"
#include "capacitor/dielectric_table.h"
#include "frame/console.h"
#include "frame/dialogue.h"

namespace korvex {
namespace capacitor {
namespace {

// Asks for the wanted capacitance until it is enough; false when 0 abandons
// the calculation.
bool ask_wanted_capacitance(Console& con, FlatPlateInputs& in) {
  for (;;) {
    con.line();
    con.line("Enter the recommended maximum capacitance (u.f.d.) your transformer");
    con.line("can handle according to program 2 or the desired value.");
    if (!ask_number_or_abort(con, in.wanted_capacitance, AfterAnswer::BlankLine)) return false;
    const FlatPlateVerdict verdict = check_wanted_capacitance(in);
    if (verdict == FlatPlateVerdict::Accepted) return true;
    // The refusal's second beep sounds after a blank line of its own.
    show_refusal(con, flat_plate_message(verdict));
    con.line();
    con.warning_beep();
  }
}

// The dielectric menu, shown until a listed choice is typed. 0 is no abort
// here, and a fraction between 1 and 6 is refused like any unlisted choice.
void ask_dielectric(Console& con, FlatPlateInputs& in) {
  for (;;) {
    con.line("Enter type of dielectric:   (polyethlene/polypropylene recommended)");
    con.line();
    for (const Dielectric& dielectric : dielectric_table()) con.line(dielectric.menu_line);
    in.dielectric_choice = con.ask_number();
    const FlatPlateVerdict verdict = check_dielectric(in);
    if (verdict == FlatPlateVerdict::Accepted) return;
    show_refusal(con, flat_plate_message(verdict));
  }
}

// Everything before the plate count; false when the calculation ended on the
// way ("ABORTED" or the plate area's fault).
bool ask_stack(Console& con, FlatPlateInputs& in) {
  if (!ask_wanted_capacitance(con, in)) return false;
  if (!ask_overlap(con, in.overlap_length, in.overlap_width)) return false;
  if (const Fault fault = plate_area_fault(in); fault != Fault::None) {
    show_fault(con, fault);
    return false;
  }
  con.line();
  ask_dielectric(con, in);
  con.line();
  return ask_dielectric_thickness(con, in.dielectric_thickness);
}

// Asks for the plate count until the stack comes within the band; only the
// plate count is asked again, area, dielectric and thickness stay. Nothing
// when 0 abandons the calculation or the capacitance itself faults.
std::optional<FlatPlateDesign> ask_plate_count(Console& con, FlatPlateInputs& in) {
  for (;;) {
    con.line("ENTER NUMBER OF PLATES");
    if (!ask_number_or_abort(con, in.plate_count)) return std::nullopt;
    const FlatPlateDesign design = design_flat_plate_capacitor(in);
    switch (design.verdict) {
      case FlatPlateVerdict::TooFewPlates: show_refusal(con, flat_plate_message(design.verdict)); continue;
      case FlatPlateVerdict::CapacitanceTooLow:
      case FlatPlateVerdict::CapacitanceTooHigh:
        write_flat_plate_report(con, design);
        con.warning_beep();
        continue;
      case FlatPlateVerdict::Fault:
        if (!std::isnan(design.results.capacitance)) return design;  // the rating faulted
        show_fault(con, design.fault);
        return std::nullopt;
      default: return design;
    }
  }
}

// The accepted stack on a cleared screen (the colours stay, no title), then
// the hard copy offer; a fault in the rating ends it after the capacitance.
void show_result(Console& con, const FlatPlateDesign& design) {
  con.clear();
  write_flat_plate_report(con, design);
  if (design.verdict == FlatPlateVerdict::Fault) {
    show_fault(con, design.fault);
    return;
  }
  if (hard_copy_wanted(con)) print_flat_plate_sheet(con.printer(), design);
}

}  // namespace
}  // namespace capacitor

void FlatPlateCapacitor(Console& con) {
  show_section_title(con, 22, "FLAT PLATE CAPACITOR CALCULATION.");
  capacitor::FlatPlateInputs in;
  if (!capacitor::ask_stack(con, in)) return;
  if (const auto design = capacitor::ask_plate_count(con, in)) capacitor::show_result(con, *design);
}

}  // namespace korvex
