#include "gaps/rotary_gap.h"

#include <string_view>

#include "frame/console.h"
#include "frame/dialogue.h"
#include "gaps/rotary_gap_calc.h"
#include "gaps/rotary_gap_report.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

constexpr int kElectrodeSpeedChoice = 2;

/// The menu entries below the title, one blank line before each.
constexpr std::string_view kMenuLines[] = {
    "Enter choice:",
    "Calculate breaks per second - 1",
    "Calculate electrode speed - 2",
};

void show_menu(Console& con) {
  show_section_title(con, 27, "ROTARY GAP CALCULATIONS");
  for (const std::string_view menu_line : kMenuLines) {
    con.line();
    con.line(menu_line);
  }
}

// A calculation's title, left in yellow: each calculation turns to light
// cyan at its own point.
void show_title(Console& con, std::string_view title) {
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{25}, title);
}

// Asks the rotor speed until it is safe; only the speed is asked again.
// False when it is 0, which abandons the calculation.
bool ask_rotor_rpm(Console& con, float& rotor_rpm) {
  for (;;) {
    con.line("Enter rotor speed in R.P.M.");
    if (!ask_number_or_abort(con, rotor_rpm)) return false;
    const RotaryGapVerdict verdict = check_rotor_speed(rotor_rpm);
    if (verdict == RotaryGapVerdict::Accepted) return true;
    show_refusal(con, rotary_gap_message(verdict));
  }
}

// Asks rotor speed and electrode count until the break rate is usable, and
// shows it. A refused break rate asks both again.
void RotorBreakRate(Console& con) {
  show_title(con, "ROTOR BREAKS PER SECOND CALC.");
  con.line();
  BreakRateInputs inputs;
  for (;;) {
    con.set_foreground(kLightCyan);
    if (!ask_rotor_rpm(con, inputs.rotor_rpm)) return;
    // An electrode count of 0 is no abort: it makes a break rate too low.
    con.line("Enter number of rotating electrodes");
    inputs.electrode_count = con.ask_number();

    const BreakRateDesign design = design_break_rate(inputs);
    switch (design.verdict) {
      case RotaryGapVerdict::Accepted: write_break_rate_report(con, design); return;
      case RotaryGapVerdict::Fault: show_fault(con, design.fault); return;
      default: show_refusal(con, rotary_gap_message(design.verdict)); continue;  // back to the rotor speed
    }
  }
}

// Asks pattern diameter and rotor speed until the electrodes move at a safe
// speed, and shows it. A refused speed asks both again.
void ElectrodeSpeed(Console& con) {
  show_title(con, "ELECTRODE SPEED CALCULATION");
  con.set_foreground(kLightCyan);
  con.line();
  ElectrodeSpeedInputs inputs;
  for (;;) {
    con.line("Enter rotor electrode pattern diameter in inches");
    if (!ask_number_or_abort(con, inputs.pattern_diameter)) return;
    if (const Fault fault = pattern_diameter_fault(inputs.pattern_diameter); fault != Fault::None) {
      show_fault(con, fault);
      return;
    }
    if (!ask_rotor_rpm(con, inputs.rotor_rpm)) return;

    const ElectrodeSpeedDesign design = design_electrode_speed(inputs);
    switch (design.verdict) {
      case RotaryGapVerdict::Accepted: write_electrode_speed_report(con, design); return;
      case RotaryGapVerdict::Fault: show_fault(con, design.fault); return;
      default: show_refusal(con, rotary_gap_message(design.verdict)); continue;  // back to the diameter
    }
  }
}

// One pass of the section: the menu and the calculation of the rounded
// choice, up to the closing question.
void run_pass(Console& con) {
  show_menu(con);
  float choice = 0;
  if (!ask_number_or_abort(con, choice)) return;
  if (round_choice(choice) == kElectrodeSpeedChoice) {
    ElectrodeSpeed(con);
  } else {
    // 1 and every other whole number, negative or beyond 255 included, runs
    // the first entry, as a choice that names no entry does in every menu.
    RotorBreakRate(con);
  }
}

}  // namespace

void RotaryGap(Console& con) {
  do {
    run_pass(con);
    con.line();
    con.line("Do another? Y or N");
  } while (is_yes(con.ask_answer()));
}

}  // namespace korvex
