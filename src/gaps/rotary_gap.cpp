#include "gaps/rotary_gap.h"

#include <optional>
#include <string>

#include "frame/dialogue.h"
#include "frame/console.h"
#include "rules/number_input.h"
#include "gaps/rotary_gap_calc.h"

namespace korvex {
namespace {

/// The section's working values, kept while the user stays in the section.
struct RotaryValues {
  float menu_choice = 0;
  float rotor_rpm = 0;
  float electrode_count = 0;
  float breaks_per_second = 0;
  float pattern_diameter = 0;
  float circumference = 0;
  ElectrodeSpeedResult speed{};
  std::string another_answer;
};

constexpr int kElectrodeSpeedChoice = 2;

/// The menu entries below the title, one blank line before each.
constexpr const char* kMenuLines[] = {
    "Enter choice:",
    "Calculate breaks per second - 1",
    "Calculate electrode speed - 2",
};

void show_menu(Console& con) {
  show_section_title(con, 27, "ROTARY GAP CALCULATIONS");
  for (const char* menu_line : kMenuLines) {
    con.line();
    con.line(menu_line);
  }
}

void show_title(Console& con, const char* title) {
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{25}, title);
}

/// The rotor speed, asked again while it exceeds 6000 rpm; nothing on 0.
std::optional<float> ask_rotor_rpm(Console& con) {
  for (;;) {
    con.line("Enter rotor speed in R.P.M.");
    const float rpm = con.ask_number();
    if (rpm == 0) {
      con.line("ABORTED");
      return std::nullopt;
    }
    if (rpm <= kMostRotorRpm) return rpm;
    con.line("DANGER! EXCESSIVE ROTOR SPEED - EXCEEDS 6000 RPM");
    con.warning_beep();
  }
}

/// Asks rotor speed and electrode count until the break rate is usable and
/// shows it. An electrode count of 0 is no abort: it is a break rate too low.
void calculate_break_rate(Console& con, RotaryValues& values) {
  for (;;) {
    con.set_foreground(kLightCyan);
    const std::optional<float> rpm = ask_rotor_rpm(con);
    if (!rpm) return;
    values.rotor_rpm = *rpm;
    con.line("Enter number of rotating electrodes");
    values.electrode_count = con.ask_number();
    values.breaks_per_second = break_rate(values.rotor_rpm, values.electrode_count);
    if (values.breaks_per_second > kMostBreaksPerSecond) {
      con.line("BREAK RATE TOO HIGH - EXCEEDS 2000 BPS");
      con.warning_beep();
    } else if (values.breaks_per_second < kLeastBreaksPerSecond) {
      con.line("BREAK RATE TOO LOW - LESS THAN 120 BPS");
      con.warning_beep();
    } else {
      break;
    }
  }
  con.line();
  con.line("With a rotor speed of ", values.rotor_rpm, "R.P.M. and", values.electrode_count,
           "rotating electrodes");
  con.line("the break rate of this rotary gap is", values.breaks_per_second, "Breaks Per Second.");
  con.line();
}

/// Asks pattern diameter and rotor speed until the electrodes move at a safe
/// speed and shows it. A negative diameter gives a negative speed, which
/// passes the test and is shown, as in the original.
void calculate_electrode_speed(Console& con, RotaryValues& values) {
  for (;;) {
    con.line("Enter rotor electrode pattern diameter in inches");
    values.pattern_diameter = con.ask_number();
    if (values.pattern_diameter == 0) {
      con.line("ABORTED");
      return;
    }
    values.circumference = pattern_circumference(values.pattern_diameter);
    const std::optional<float> rpm = ask_rotor_rpm(con);
    if (!rpm) return;
    values.rotor_rpm = *rpm;
    values.speed = electrode_speed(values.circumference, values.rotor_rpm);
    if (values.speed.miles_per_hour <= kMostElectrodeMph) break;
    con.line("DANGER! EXCESSIVE ELECTRODE SPEED - EXCEEDS 150 MPH");
    con.warning_beep();
  }
  con.blank_lines(2);
  con.line("The electrodes are moving at", values.speed.feet_per_second, "feet per second or",
           values.speed.miles_per_hour, "M.P.H.");
}

void RotorBreakRate(Console& con, RotaryValues& values) {
  show_title(con, "ROTOR BREAKS PER SECOND CALC.");
  con.line();
  run_calculation(con, [&] { calculate_break_rate(con, values); });
}

void ElectrodeSpeed(Console& con, RotaryValues& values) {
  show_title(con, "ELECTRODE SPEED CALCULATION");
  con.set_foreground(kLightCyan);
  con.line();
  run_calculation(con, [&] { calculate_electrode_speed(con, values); });
}

/// "ABORTED" at the menu; otherwise the calculation of the rounded choice.
void run_choice(Console& con, RotaryValues& values) {
  if (values.menu_choice == 0) {
    con.line("ABORTED");
  } else if (round_choice(values.menu_choice) == kElectrodeSpeedChoice) {
    ElectrodeSpeed(con, values);
  } else {
    // 1 and every other whole number, negative or beyond 255 included, runs
    // the first entry, as unlisted choices of the old menus did.
    RotorBreakRate(con, values);
  }
}

}  // namespace

void RotaryGap(Console& con) {
  RotaryValues values;
  do {
    show_menu(con);
    values.menu_choice = con.ask_number();
    run_choice(con, values);
    con.line();
    con.line("Do another? Y or N");
    values.another_answer = con.ask_answer();
  } while (is_yes(values.another_answer));
}

}  // namespace korvex
