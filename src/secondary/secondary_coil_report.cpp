#include "secondary/secondary_coil_report.h"

#include "frame/console.h"
#include "frame/hard_copy.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

// Refuses a turn count outside 350 to 1000 with its message and the beep; the
// turn ranges the messages suggest are advice, not the limits.
bool turn_count_accepted(Console& con, float turns) {
  switch (check_turn_count(turns)) {
    case TurnCountCheck::Accepted:
      return true;
    case TurnCountCheck::TooMany:
      con.line("EXCEEDS 1000 TURNS, USE LARGER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 400 AND 800 TURNS.");
      break;
    case TurnCountCheck::TooFew:
      con.line("LESS THAN 350 TURNS, USE SMALLER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 500 AND 800 TURNS.");
      break;
  }
  con.warning_beep();
  return false;
}

void show_results(Console& con, const SecondaryCoilValues& values) {
  const SecondaryCoilResults& r = values.results;
  con.line("The secondary winding length is", values.length, "inches");
  con.line("The secondary winding diameter is", values.diameter, "inches");
  con.line("The resonant frequency is approximately", r.resonant_frequency, "Khz.");
  con.line("The required wire length is", r.wire_length, "feet");
  con.line("The winding aspect ratio (L/D) is", r.aspect_ratio);
  con.line("The RF resistance of the secondary conductor is approximately", r.rf_resistance, "ohms.");
  con.line("The inductive reactance (XL) is", r.reactance, "ohms at", r.resonant_frequency, "Khz.");
  con.line("The maximum UNloaded Q is", r.unloaded_q, "at", r.resonant_frequency, "Khz.");
  con.line("The secondary inductance is approximately", r.inductance_mh, "millihenry");
  con.line("The secondary distributed/stray capacitance is approximately", r.self_capacitance_pf, "p.f.");
  con.line();
  // One print line longer than a row: the console breaks it before the text
  // that no longer fits, which leaves the number's blank at the end of the row.
  con.line("The estimated LOADed Q will be approx.", r.loaded_q, "depending on the coupling and coil form losses,");
  con.line("the size of the discharge terminal, and other factors.");
}

// A coil below 5 mH is sent back as a whole: the answer restarts the section
// or leaves it, with no closing question.
ReportEnd ask_low_inductance(Console& con, SecondaryCoilValues& values) {
  con.blank_lines(2);
  con.line("NOT ENOUGH INDUCTANCE,<5 MH. TRY AGAIN Y OR N");
  con.warning_beep();
  values.low_inductance_answer = con.ask_answer();
  return is_yes(values.low_inductance_answer) ? ReportEnd::Restart : ReportEnd::MainMenu;
}

void show_terminal_suggestion(Console& con, const SecondaryCoilResults& r) {
  con.line();
  con.line("The terminal capacitance should at a minimum, be large enough to");
  con.line("cause the resonant frequency to drop to approximately", r.lowered_frequency, "Khz.");
  // The least terminal capacitance is the coil's own self-capacitance.
  con.line("This will require a terminal capacity of at least", r.self_capacitance_pf, "p.f.");
  con.line("The power to the coil must be considered in choosing the size of the terminal.");
  con.line("See the toroid chart for guidelines.");
}

}  // namespace

ReportEnd show_secondary_report(Console& con, SecondaryCoilValues& values) {
  SecondaryCoilResults& r = values.results;
  // The turn count is shown before it is checked, so a refused winding still
  // tells how many turns it would have had; nothing else is computed for it.
  r.turns = winding_turns(values.length, values.wire_diameter);
  con.line("The number of turns is:", r.turns, "closewound with", values.gauge_number, "gauge wire");
  if (!turn_count_accepted(con, r.turns)) return ReportEnd::BackToLength;

  r = compute_secondary_coil(values.length, values.diameter, values.wire_diameter);  // the same turns again
  show_results(con, values);
  if (inductance_too_low(r)) return ask_low_inductance(con, values);

  show_terminal_suggestion(con, r);
  con.line("DO YOU WISH A HARD COPY Y OR N");
  values.hard_copy_answer = con.ask_answer();
  if (is_yes(values.hard_copy_answer)) print_secondary_sheet(con.printer(), values);
  return ReportEnd::ClosingPrompt;
}

void print_secondary_sheet(HardCopy& printer, const SecondaryCoilValues& values) {
  const SecondaryCoilResults& r = values.results;
  printer.line("THE SECONDARY COIL SPECIFICATIONS ARE:");
  printer.line("THE WINDING LENGTH IS", values.length, "INCHES");
  printer.line("THE WINDING DIAMETER IS", values.diameter, "INCHES");
  printer.line("THE NUMBER OF SECONDARY COIL TURNS IS", r.turns);
  printer.line("THE WIRE GAUGE USED WILL BE", values.gauge_number);
  printer.line("THE REQUIRED WIRE LENGTH IS", r.wire_length, "FEET");
  printer.line("THE RESONANT FREQUENCY (NO TERMINAL CAPACITANCE) IS", r.resonant_frequency, "KHZ.");
  printer.line("THE RECOMMENDED RESONANT FREQUENCY WITH TERMINAL IS", r.lowered_frequency, "KHZ.");
  printer.line("THE INDUCTIVE REACTANCE IS", r.reactance, "OHMS");
  printer.line("THE APPROXIMATE LOADED Q IS", r.loaded_q);
  printer.line("THE MAXIMUM POSSIBLE UNLOADED Q IS", r.unloaded_q);
  printer.line("THE INDUCTANCE IS", r.inductance_mh, "MILLIHENRY");
  printer.line("THE WINDING ASPECT RATIO (L/D) IS", r.aspect_ratio);
  printer.line("THE APPROXIMATE CONDUCTOR RF RESISTANCE IS", r.rf_resistance, "OHMS");
  printer.line("THE SECONDARY COIL DISTRIBUTED/STRAY CAPACITANCE IS", r.self_capacitance_pf, "PF.");
  printer.line("THE RECOMMENDED TERMINAL CAPACITY IS AT LEAST", r.self_capacitance_pf, "P.F.");
  printer.line("*******************************************************************");
}

}  // namespace korvex
