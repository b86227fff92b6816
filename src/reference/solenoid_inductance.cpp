#include "reference/solenoid_inductance.h"

#include "frame/dialogue.h"
#include "frame/console.h"
#include "reference/coil_inductance_calc.h"
#include "reference/formulas_menu.h"

namespace korvex {
namespace {

struct SolenoidValues {
  float radius_;  ///< inch; entered as the diameter, then halved in place
  float turns_;
  float length_;  ///< inch
  CoilInductance coil_;
};

void show_title(Console& con) {
  show_section_title(con, 27, "SELENOID COIL INDUCTANCE");
}

void calculate(Console& con, SolenoidValues& v) {
  show_title(con);
  con.line();
  con.line("Enter coil diameter in inches");
  if (!ask_number_or_abort(con, v.radius_)) return;
  con.line();
  con.line("Enter the number of turns");
  if (!ask_number_or_abort(con, v.turns_)) return;
  con.line();
  con.line("Enter the length of the coil in inches");
  v.length_ = con.ask_number();
  // Halved before the length is tested: even an abort at the length leaves
  // the radius in place of the diameter.
  v.radius_ = solenoid_radius(v.radius_);
  if (v.length_ == 0) {
    con.line("ABORTED");
    return;
  }
  if (solenoid_too_long(v.radius_, v.length_)) {
    // A warning only: the inductance of the long coil is still worked out.
    con.line("COIL IS TOO LONG, INCREASE DIA. OR SHORTEN");
    con.warning_beep();
  }
  v.coil_ = compute_solenoid_inductance(v.radius_, v.turns_, v.length_);
  con.line();
  con.line("The inductance of this coil is", v.coil_.inductance_, "U.H.");
}

}  // namespace

void SolenoidInductance(Console& con) {
  SolenoidValues values{};
  do {
    run_calculation(con, [&] { calculate(con, values); });
  } while (ask_closing_question(con, kDoAnother));
}

}  // namespace korvex
