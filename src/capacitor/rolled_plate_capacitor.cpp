#include "capacitor/rolled_plate_capacitor.h"

#include <string_view>

#include "capacitor/capacitor_calc.h"
#include "capacitor/capacitor_dialogue.h"
#include "capacitor/working_values.h"
#include "frame/dialogue.h"
#include "frame/console.h"
#include "rules/number_format.h"

namespace korvex {
namespace capacitor {
namespace {

constexpr std::string_view kTooHighMask = "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT #.### UFD.";
constexpr std::string_view kTooLowMask = "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT #.### UFD.";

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

/// The wanted capacitance, asked until it is 0 or at least the least one.
/// Every answer but 0 clears the screen before it is tested.
float ask_wanted_capacitance(Console& con) {
  for (;;) {
    con.line();
    con.line("Enter the maximum capacitance your");
    con.line("transformer can handle in u.f.d.");
    con.line("according to program 2 or the desired amount");
    const float wanted = con.ask_number();
    if (wanted == 0) return wanted;
    con.clear();
    if (!is_below_least_capacitance(wanted)) return wanted;
    con.line("NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT");
    con.warning_beep();
    con.line("LEVEL IS TOO LOW, PLEASE VALIDATE INPUT AND TRY AGAIN.  THIS PROGRAM REQUIRES AT LEAST .002 U.F.D.");
    con.line();
    con.warning_beep();
  }
}

void print_sheet(HardCopy& printer, const WorkingValues& v) {
  printer.line("OIL FILLED ROLLED CAPACITOR SPECIFICATIONS:");
  printer.line("THE OVERLAPPING LENGTH OF THE PLATES IS", v.overlap_length, "INCHES");
  printer.line("THE OVERLAPPING WIDTH OF THE PLATES IS", v.overlap_width, "INCHES");
  printer.line("THE DIELECTRIC THICKNESS IS", v.dielectric_thickness, "INCH");
  print_total_capacitance(printer, v.capacitance);
  printer.line(kSheetEnd);
}

void show_result(Console& con, WorkingValues& v) {
  show_total_capacitance(con, v.capacitance);
  v.rated_voltage = rated_voltage(v.dielectric_thickness, kRolledRatingPerMil);
  con.line();
  // Lower-case "coil" and no full stop, unlike the flat plate line.
  con.line("This unit should be good for", v.rated_voltage, "volts in Tesla coil service");
  con.line();
  if (hard_copy_wanted(con)) print_sheet(con.printer(), v);
}

void design_rolled_plate(Console& con, WorkingValues& v) {
  v.dielectric_thickness = ask_dielectric_thickness(con);
  if (aborted(con, v.dielectric_thickness)) return;

  // A capacitance out of tolerance asks the overlap and the wanted
  // capacitance again; the thickness stays.
  for (;;) {
    con.line();
    v.overlap_length = ask_overlap_length(con);
    if (aborted(con, v.overlap_length)) return;
    con.line();
    v.overlap_width = ask_overlap_width(con);
    if (aborted(con, v.overlap_width)) return;
    v.plate_area = plate_area(v.overlap_length, v.overlap_width);
    v.wanted_capacitance = ask_wanted_capacitance(con);
    if (aborted(con, v.wanted_capacitance)) return;

    v.capacitance = rolled_plate_capacitance(v.plate_area, v.dielectric_thickness);
    const Fit fit = fit_to_wanted(v.capacitance, v.wanted_capacitance);
    con.blank_lines(2);
    if (fit == Fit::Accepted) break;
    con.line(format_masked(fit == Fit::TooHigh ? kTooHighMask : kTooLowMask, {v.capacitance}));
    con.warning_beep();
  }
  show_result(con, v);
}

}  // namespace
}  // namespace capacitor

void RolledPlateCapacitor(Console& con, capacitor::WorkingValues& values) {
  capacitor::show_introduction(con);
  run_calculation(con, [&] { capacitor::design_rolled_plate(con, values); });
  // This path alone puts a blank line before the closing question, whatever
  // ended the calculation.
  con.line();
}

}  // namespace korvex
