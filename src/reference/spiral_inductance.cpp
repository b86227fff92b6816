#include "reference/spiral_inductance.h"

#include <string_view>

#include "frame/console.h"
#include "frame/dialogue.h"
#include "reference/coil_inductance_calc.h"
#include "reference/formula_reports.h"
#include "reference/formulas_menu.h"

namespace korvex {
namespace {

// The winding cut through its centre: R runs from the middle of the gap
// (column 28) to the middle of the right-hand bars (column 34), W spans the
// right-hand bars (columns 25 to 31).
constexpr std::string_view kRadiusSketch[] = {
    "Side view  -->     ||||||     ||||||",
    "                           | -R- |",
};
constexpr std::string_view kWidthSketch[] = {
    "            |||||||     |||||||",
    "                        | -W- |",
};

void show_title(Console& con) {
  show_section_title(con, 28, "Spiral coil inductance");
  con.line();
}

// One pass of the calculator, from its title to where the closing question
// follows.
void run_pass(Console& con) {
  show_title(con);
  SpiralCoilInputs inputs;
  for (std::string_view row : kRadiusSketch) con.line(row);
  con.line();
  con.line("Enter measurement R in inches");
  if (!ask_number_or_abort(con, inputs.mean_radius)) return;
  con.line();
  for (std::string_view row : kWidthSketch) con.line(row);
  con.line();
  con.line("Enter measurement W in inches");
  if (!ask_number_or_abort(con, inputs.width)) return;
  con.line("Enter number of turns");
  if (!ask_number_or_abort(con, inputs.turns)) return;

  const SpiralCoil coil = design_spiral_coil(inputs);
  if (coil.verdict == SpiralCoilVerdict::Fault) {
    show_fault(con, coil.fault);
    return;
  }
  con.line();
  write_spiral_coil_report(con, coil);
}

}  // namespace

void SpiralInductance(Console& con) {
  do {
    run_pass(con);
  } while (ask_closing_question(con, kDoAnother));
}

}  // namespace korvex
