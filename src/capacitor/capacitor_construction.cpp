#include "capacitor/capacitor_construction.h"

#include "capacitor/flat_plate_capacitor.h"
#include "capacitor/rolled_plate_capacitor.h"
#include "frame/console.h"
#include "frame/dialogue.h"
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

// One pass of the section after its entry screen: the type answer, one
// calculation, the closing question; true when the user wants another.
bool run_pass(Console& con) {
  float type_answer = 0;
  if (ask_number_or_abort(con, type_answer)) {
    // Only an answer that rounds (ties to even) to 2 builds a rolled
    // capacitor; every other one, negative or beyond 255 included, the flat
    // plate one.
    if (round_choice(type_answer) == kRolledType) {
      RolledPlateCapacitor(con);
    } else {
      FlatPlateCapacitor(con);
    }
  }
  con.line("DO MORE Y OR N");
  return is_yes(con.ask_answer());
}

}  // namespace

void CapacitorConstruction(Console& con) {
  do {
    show_entry_screen(con);
  } while (run_pass(con));
}

}  // namespace korvex
