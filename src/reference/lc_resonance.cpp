#include "reference/lc_resonance.h"

#include "rules/arithmetic.h"
#include "frame/dialogue.h"
#include "frame/console.h"
#include "rules/number_format.h"
#include "reference/formulas_menu.h"

namespace korvex {
namespace {

// The constants (6.28, 1000000, 1000) are written into the formulas, not stored
// working values, so they enter at their decimal value (double), not rounded to
// single first. Two pi as the program has always used it; 6.2832 would move the
// results.
constexpr double kTwoPi = 6.28;

struct LcValues {
  float capacitance_;  ///< entered in microfarads
  float inductance_;   ///< entered in microhenries
  LcResonanceSteps steps_;
};

void show_title(Console& con) {
  // "RESONATE" (and "resonate frequency" below) as the screens have always read.
  show_section_title(con, 25, "RESONATE FREQUENCY CALCULATION");
  con.blank_lines(2);
}

void calculate(Console& con, LcValues& v) {
  show_title(con);
  con.line(" Enter the capacitance in ufd.:");
  if (!ask_number_or_abort(con, v.capacitance_)) return;
  con.line(" Enter the inductance in uh.:");
  if (!ask_number_or_abort(con, v.inductance_)) return;
  v.steps_ = compute_lc_resonance(v.capacitance_, v.inductance_);
  con.blank_lines(3);
  con.line(format_masked("The resonate frequency of this L-C combination is ####.# khz.",
                         {v.steps_.frequency_}));
}

}  // namespace

LcResonanceSteps compute_lc_resonance(float capacitance_uf, float inductance_uh) {
  LcResonanceSteps s{};
  s.capacitance_ = store(double(capacitance_uf) / 1000000);
  s.inductance_ = store(double(inductance_uh) / 1000000);
  s.product_ = store(double(s.inductance_) * s.capacitance_);
  s.product_ = store(square_root(s.product_));
  s.frequency_ = store(divide(1, kTwoPi * s.product_));
  s.frequency_ = store(double(s.frequency_) / 1000);
  return s;
}

void LcResonance(Console& con) {
  LcValues values{};
  do {
    run_calculation(con, [&] { calculate(con, values); });
  } while (ask_closing_question(con, "DO MORE? Y OR N"));
}

}  // namespace korvex
