#include "capacitor/flat_plate_capacitor.h"

#include <string_view>

#include "capacitor/capacitor_calc.h"
#include "capacitor/capacitor_dialogue.h"
#include "capacitor/dielectric_table.h"
#include "capacitor/working_values.h"
#include "frame/dialogue.h"
#include "frame/console.h"
#include "rules/number_format.h"

namespace korvex {
namespace capacitor {
namespace {

constexpr std::string_view kTooLowMask =
    "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT #.### UFD.";
constexpr std::string_view kTooHighMask =
    "TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT #.### UFD.";

void show_title(Console& con) {
  show_section_title(con, 22, "FLAT PLATE CAPACITOR CALCULATION.");
}

/// The wanted capacitance, asked until it is 0 or at least the least one.
float ask_wanted_capacitance(Console& con) {
  for (;;) {
    con.line();
    con.line("Enter the recommended maximum capacitance (u.f.d.) your transformer");
    con.line("can handle according to program 2 or the desired value.");
    const float wanted = con.ask_number();
    con.line();
    if (wanted == 0 || !is_below_least_capacitance(wanted)) return wanted;
    // The leading blank of the first message and the trailing blank of the
    // second are the old program's and are kept as shown.
    con.line(" NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT");
    con.warning_beep();
    con.line("LEVEL IS TOO LOW, VALIDATE INPUTS AND TRY AGAIN THIS PROGRAM REQUIRES AT LEAST .002 U.F.D. ");
    con.line();
    con.warning_beep();
  }
}

/// The dielectric menu, shown until a listed choice is typed. 0 is no abort
/// here, and a fraction between 1 and 6 is refused like any unlisted choice.
const Dielectric& ask_dielectric(Console& con, WorkingValues& v) {
  for (;;) {
    con.line("Enter type of dielectric:   (polyethlene/polypropylene recommended)");
    con.line();
    for (const Dielectric& dielectric : dielectric_table()) con.line(dielectric.menu_line);
    v.dielectric_choice = con.ask_number();
    if (const Dielectric* dielectric = find_dielectric(v.dielectric_choice)) return *dielectric;
    report_invalid_input(con);
  }
}

void print_sheet(HardCopy& printer, const WorkingValues& v) {
  printer.line("OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS");
  printer.line("THE PLATE OVERLAPPING LENGTH IS", v.overlap_length, "INCHES");
  printer.line("THE PLATE OVERLAPPING WIDTH IS", v.overlap_width, "INCHES");
  printer.line("THE DIELECTRIC THICKNESS IS", v.dielectric_thickness, "INCH");
  printer.line("THE NUMBER OF PLATES IS", v.plate_count);
  printer.line("THE RATED VOLTAGE WILL BE", v.rated_voltage, "VOLTS");
  print_total_capacitance(printer, v.capacitance);
  printer.line(kSheetEnd);
}

void show_result(Console& con, WorkingValues& v) {
  con.clear();
  show_total_capacitance(con, v.capacitance);
  v.rated_voltage = rated_voltage(v.dielectric_thickness, v.rating_per_mil);
  con.line();
  con.line("This unit should be good for", v.rated_voltage, "volts in Tesla Coil service.");
  con.line();
  con.line(" It is wise not to exceed .0625 inch on the dielectric thickness,");
  con.line("if you need a higher voltage rating, build two or more capacitors at");
  con.line("a higher capacitance level and connect them in series.");
  con.line();
  if (hard_copy_wanted(con)) print_sheet(con.printer(), v);
}

void design_flat_plate(Console& con, WorkingValues& v) {
  v.wanted_capacitance = ask_wanted_capacitance(con);
  if (aborted(con, v.wanted_capacitance)) return;
  v.overlap_length = ask_overlap_length(con);
  if (aborted(con, v.overlap_length)) return;
  con.line();
  v.overlap_width = ask_overlap_width(con);
  if (aborted(con, v.overlap_width)) return;
  v.plate_area = plate_area(v.overlap_length, v.overlap_width);
  con.line();

  const Dielectric& dielectric = ask_dielectric(con, v);
  v.dielectric_constant = dielectric.constant;
  v.rating_per_mil = dielectric.rating_per_mil;
  con.line();
  v.dielectric_thickness = ask_dielectric_thickness(con);
  if (aborted(con, v.dielectric_thickness)) return;

  // Only the plate count is asked again; area, dielectric and thickness stay.
  for (;;) {
    con.line("ENTER NUMBER OF PLATES");
    v.plate_count = con.ask_number();
    if (aborted(con, v.plate_count)) return;
    if (v.plate_count < kLeastPlateCount) {
      con.line("YOU NEED AT LEAST TWO PLATES!!");
      con.warning_beep();
      continue;
    }
    v.capacitance =
        flat_plate_capacitance(v.dielectric_constant, v.plate_area, v.dielectric_thickness, v.plate_count);
    const Fit fit = fit_to_wanted(v.capacitance, v.wanted_capacitance);
    if (fit == Fit::Accepted) break;
    con.line(format_masked(fit == Fit::TooLow ? kTooLowMask : kTooHighMask, {v.capacitance}));
    con.warning_beep();
  }
  show_result(con, v);
}

}  // namespace
}  // namespace capacitor

void FlatPlateCapacitor(Console& con, capacitor::WorkingValues& values) {
  capacitor::show_title(con);
  run_calculation(con, [&] { capacitor::design_flat_plate(con, values); });
}

}  // namespace korvex
