#include "capacitor/capacitor_construction.h"

#include "capacitor/flat_plate_capacitor.h"
#include "capacitor/rolled_plate_capacitor.h"
#include "capacitor/working_values.h"
#include "frame/console.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

constexpr int kRolledType = 2;

void show_entry_screen(Console& con) {
  show_section_title(con, 22, "CAPACITOR CONSTRUCTION/CALCULATION.");
  con.blank_lines(2);
  con.line(" This program will help you design the primary capacitor");
  con.line("all physical inputs must be entered in inches.");
  con.line(" In all cases the dielectric must extend beyond");
  con.line("the plates by at least .25 inch and the unit be submerged in oil.");
  con.line();
  con.line(" You will not receive a final answer until the calculated value of the");
  con.line("capacitor is within 10% of the value you selected.");
  con.line();
  con.line("Are you building:");
  con.line();
  con.line("A flat plate capacitor - 1");
  con.line("A rolled plate capacitor - 2");
}

void run_chosen_calculation(Console& con, capacitor::WorkingValues& values) {
  if (values.type_answer == 0) {
    con.line("ABORTED");
    return;
  }
  // Only an answer that rounds (ties to even) to 2 builds a rolled capacitor;
  // every other one, negative or beyond 255 included, the flat plate one.
  if (round_choice(values.type_answer) == kRolledType) {
    RolledPlateCapacitor(con, values);
  } else {
    FlatPlateCapacitor(con, values);
  }
}

}  // namespace

void CapacitorConstruction(Console& con) {
  capacitor::WorkingValues values;  // zero on entry from the main menu, kept across passes
  do {
    show_entry_screen(con);
    values.type_answer = con.ask_number();
    run_chosen_calculation(con, values);
    con.line("DO MORE Y OR N");
  } while (is_yes(con.ask_answer()));
}

}  // namespace korvex
