#include "reference/spiral_inductance.h"

#include "frame/dialogue.h"
#include "frame/console.h"
#include "reference/coil_inductance_calc.h"
#include "reference/formulas_menu.h"

namespace korvex {
namespace {

struct SpiralValues {
  float mean_radius_;  ///< R, inch
  float width_;        ///< W, inch
  float turns_;
  CoilInductance coil_;
};

// The winding cut through its centre: R runs from the middle of the gap
// (column 28) to the middle of the right-hand bars (column 34), W spans the
// right-hand bars (columns 25 to 31).
constexpr const char* kRadiusSketch[] = {
    "Side view  -->     ||||||     ||||||",
    "                           | -R- |",
};
constexpr const char* kWidthSketch[] = {
    "            |||||||     |||||||",
    "                        | -W- |",
};

void show_title(Console& con) {
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{28}, "Spiral coil inductance");
  con.line();
  con.set_foreground(kLightCyan);
}

void calculate(Console& con, SpiralValues& v) {
  show_title(con);
  for (const char* row : kRadiusSketch) con.line(row);
  con.line();
  con.line("Enter measurement R in inches");
  if (!ask_number_or_abort(con, v.mean_radius_)) return;
  con.line();
  for (const char* row : kWidthSketch) con.line(row);
  con.line();
  con.line("Enter measurement W in inches");
  if (!ask_number_or_abort(con, v.width_)) return;
  con.line("Enter number of turns");
  if (!ask_number_or_abort(con, v.turns_)) return;
  v.coil_ = compute_spiral_inductance(v.mean_radius_, v.width_, v.turns_);
  con.line();
  con.line("The inductance of this coil is", v.coil_.inductance_, "U.H.");
}

}  // namespace

void SpiralInductance(Console& con) {
  SpiralValues values{};
  do {
    run_calculation(con, [&] { calculate(con, values); });
  } while (ask_closing_question(con, kDoAnother));
}

}  // namespace korvex
