#include "capacitor/rolled_plate_capacitor.h"

#include <cmath>
#include <optional>

#include "capacitor/capacitor_calc.h"
#include "capacitor/capacitor_dialogue.h"
#include "capacitor/capacitor_report.h"
#include "frame/console.h"
#include "frame/dialogue.h"

namespace korvex {
namespace capacitor {
namespace {

void show_introduction(Console& con) {
  show_section_title(con, 25, "ROLLED CAPACITOR CALCULATION.");
  con.line();
  con.line(" Using only low density polyethylene");
  con.line("a rolled plate capacitor consists of");
  con.line("two plates and dielectric tightly rolled to");
  con.line("create a compact easy to build capacitor.");
  con.line(" The plates are made of aluminum flashing");
  con.line("and the unit must be submerged in");
  con.line("oil for proper operation.");
  con.line();
}

// Asks for the wanted capacitance until it is enough; false when 0 abandons
// the calculation. Every other answer clears the screen before it is tested,
// so the refusal and the result start on a clean screen.
bool ask_wanted_capacitance(Console& con, RolledPlateInputs& in) {
  for (;;) {
    con.line();
    con.line("Enter the maximum capacitance your");
    con.line("transformer can handle in u.f.d.");
    con.line("according to program 2 or the desired amount");
    if (!ask_number_or_abort(con, in.wanted_capacitance)) return false;
    con.clear();
    const RolledPlateVerdict verdict = check_wanted_capacitance(in);
    if (verdict == RolledPlateVerdict::Accepted) return true;
    // The refusal's second beep sounds after a blank line of its own.
    show_refusal(con, rolled_plate_message(verdict));
    con.line();
    con.warning_beep();
  }
}

// Asks until the roll comes within the band: a roll out of it asks the
// overlap and the wanted capacitance again, the thickness stays. Nothing when
// 0 abandons the calculation or a step before the result faults.
std::optional<RolledPlateDesign> ask_roll(Console& con) {
  RolledPlateInputs in;
  if (!ask_dielectric_thickness(con, in.dielectric_thickness)) return std::nullopt;
  for (;;) {
    con.line();
    if (!ask_overlap(con, in.overlap_length, in.overlap_width)) return std::nullopt;
    if (const Fault fault = plate_area_fault(in); fault != Fault::None) {
      show_fault(con, fault);
      return std::nullopt;
    }
    if (!ask_wanted_capacitance(con, in)) return std::nullopt;

    const RolledPlateDesign design = design_rolled_plate_capacitor(in);
    if (std::isnan(design.results.capacitance)) {  // the capacitance itself faulted
      show_fault(con, design.fault);
      return std::nullopt;
    }
    con.blank_lines(2);
    switch (design.verdict) {
      case RolledPlateVerdict::CapacitanceTooHigh:
      case RolledPlateVerdict::CapacitanceTooLow:
        write_rolled_plate_report(con, design);
        con.warning_beep();
        continue;
      default: return design;
    }
  }
}

// The accepted roll, then the hard copy offer; a fault in the rating ends it
// after the capacitance.
void show_result(Console& con, const RolledPlateDesign& design) {
  write_rolled_plate_report(con, design);
  if (design.verdict == RolledPlateVerdict::Fault) {
    show_fault(con, design.fault);
    return;
  }
  if (hard_copy_wanted(con)) print_rolled_plate_sheet(con.printer(), design);
}

}  // namespace
}  // namespace capacitor

void RolledPlateCapacitor(Console& con) {
  capacitor::show_introduction(con);
  if (const auto design = capacitor::ask_roll(con)) capacitor::show_result(con, *design);
  // This path alone puts a blank line before the closing question, whatever
  // ended the calculation.
  con.line();
}

}  // namespace korvex
