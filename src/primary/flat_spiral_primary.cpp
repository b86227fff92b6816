#include "primary/flat_spiral_primary.h"

#include "frame/dialogue.h"
#include "frame/console.h"
#include "rules/number_input.h"
#include "primary/spiral_primary_calc.h"
#include "primary/spiral_turn_search.h"

namespace korvex {
namespace {

// The limits are compared at their written decimal value (double), like the
// constants of the formulas; an entered 0.002 is a single a little above 0.002
// and is accepted.
constexpr double kLowestFrequency = 16;       // kHz
constexpr double kHighestFrequency = 1500;    // kHz
constexpr double kLargestCapacitance = 0.5;     // uF
constexpr double kSmallestCapacitance = 0.002;  // uF
constexpr double kLargestInductance = 200;    // uH
constexpr double kNarrowestSpacing = 0.25;    // inch
constexpr double kWidestSpacing = 1;          // inch

void show_title(Console& con) {
  show_section_title(con, 24, "FLAT SPIRAL PRIMARY CALCULATION");
  con.blank_lines(2);
}

bool ask_frequency(Console& con, FlatSpiralValues& values) {
  for (;;) {
    con.line();
    con.line("Enter the frequency in Khz. of the secondary coil with terminal");
    con.line("according to program #1 or your actual measurements");
    if (!ask_number_or_abort(con, values.frequency_)) return false;
    con.line();
    if (values.frequency_ >= kLowestFrequency && values.frequency_ <= kHighestFrequency) {
      return true;
    }
    con.line("UNREASONABLE FREQUENCY");
    con.warning_beep();
  }
}

bool ask_capacitance(Console& con, FlatSpiralValues& values) {
  for (;;) {
    con.line("Enter in u.f.d. the value of the primary capacitor");
    if (!ask_number_or_abort(con, values.capacitance_)) return false;
    if (values.capacitance_ > kLargestCapacitance) {
      con.line("THIS PROGRAM WON'T ACCEPT OVER .5 U.F.D.");
    } else if (values.capacitance_ < kSmallestCapacitance) {
      con.line("THIS PROGRAM WON'T ACCEPT UNDER .002 U.F.D.");
    } else {
      return true;
    }
    con.warning_beep();
  }
}

/// The first screen: frequency and capacitance until they need at most 200 uH.
bool ask_resonance(Console& con, FlatSpiralValues& values) {
  for (;;) {
    if (!ask_frequency(con, values) || !ask_capacitance(con, values)) return false;
    values.needed_inductance_ = needed_inductance(values.frequency_, values.capacitance_);
    if (values.needed_inductance_ <= kLargestInductance) return true;
    con.line("EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.");
    con.warning_beep();
  }
}

bool ask_spacing(Console& con, SpiralGeometry& geometry) {
  for (;;) {
    con.line("Enter the turn to turn spacing of the primary in inches");
    con.line("(usually equal to the conductor diameter)");
    if (!ask_number_or_abort(con, geometry.turn_spacing_)) return false;
    if (geometry.turn_spacing_ >= kNarrowestSpacing && geometry.turn_spacing_ <= kWidestSpacing) {
      return true;
    }
    con.line("SPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH.");
    con.warning_beep();
  }
}

/// The second screen. The diameters and the clearance are refused only at 0:
/// anything else, negative entries included, goes to the search as typed.
bool ask_geometry(Console& con, SpiralGeometry& geometry) {
  setup_screen(con);
  con.line("Enter the diameter of the secondary coil in inches");
  if (!ask_number_or_abort(con, geometry.secondary_diameter_)) return false;
  con.line("Enter the diameter of the primary conductor in inches");
  if (!ask_number_or_abort(con, geometry.conductor_diameter_)) return false;
  if (!ask_spacing(con, geometry)) return false;
  con.line("Enter the spacing in inches between the secondary and the primary inside turn");
  con.line("(usually 2-3 times the primary conductor diameter)");
  return ask_number_or_abort(con, geometry.inside_clearance_);
}

void design_primary(Console& con, FlatSpiralValues& values) {
  show_title(con);
  if (!ask_resonance(con, values) || !ask_geometry(con, values.geometry_)) return;
  spiral_turn_search(con, values);
}

}  // namespace

void FlatSpiralPrimary(Console& con) {
  // Kept over the passes of one visit; every pass asks for all of them again.
  FlatSpiralValues values{};
  do {
    run_calculation(con, [&] { design_primary(con, values); });
    con.line();
    con.line("DO ANOTHER? Y OR N");
  } while (is_yes(con.ask_answer()));
}

}  // namespace korvex
