/*
 * Runs the results dialogue of the flat spiral primary on the console. The needed inductance goes
 * up first, then the turn search runs to its end, and its lines are shown before its outcome is
 * acted on. A coil that was found gets a report and, if the user agrees, a printed sheet; a search
 * that ended without one gets a line of advice and a beep, or a thrown fault. The working values
 * and the chosen turn are passed down by reference, so screen and paper are written from the same
 * numbers.
 */
#include "primary/spiral_turn_search.h"

#include "rules/arithmetic.h"
#include "frame/console.h"
#include "rules/number_format.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

constexpr const char* kAsteriskRow =
    "*******************************************************************";

// Runs before the search, so the user sees the target inductance even when the search then fails.
void show_needs(Console& con, const FlatSpiralValues& values) {
  setup_screen(con);
  // The unit text has always begun with a blank of its own, so two blanks
  // follow the number; and a frequency of 999.5 kHz or more overflows the
  // three-digit field ("%1000"). Both are what users of the sheet know.
  con.line("With a primary capacitance of", values.capacitance_, " u.f.d.");
  con.line(format_masked("you will need ###.# uh. to resonate at ### Khz.",
                         {values.needed_inductance_, values.frequency_}));
  con.line();
}

void show_turn_line(Console& con, const SpiralTurn& turn) {
  con.line(format_masked("The inductance at turn ## is approximately ###.# uh.",
                         {static_cast<float>(turn.turns_), turn.inductance_}));
}

void refuse_first_turns(Console& con) {
  // One line of 91 characters: it runs on past column 80 as it always has.
  con.line(
      "CANNOT RESONATE WITH AT LEAST 3 TURNS REDUCE CAPACITANCE OR REDUCE SECONDARY COIL "
      "FREQUENCY");
  con.warning_beep();
}

// Here the beep sounds between the two lines of advice, whereas the refusal at the first turns
// beeps after its whole message. The order of the calls is the order the user sees and hears.
void refuse_last_turns(Console& con) {
  con.line();
  con.line("CANNOT RESONATE AT 15 TURNS OR LESS, ");
  con.warning_beep();
  con.line("INCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY.");
}

void show_report(Console& con, const FlatSpiralValues& values, const SpiralTurn& coil,
                 float tap_turn) {
  const float turns = static_cast<float>(coil.turns_);
  con.line();
  con.line("The primary o.d. is", coil.outer_diameter_, "inches, the primary i.d. is",
           coil.inner_diameter_, "inches.");
  con.line("It will have", turns, "turns of", values.geometry_.conductor_diameter_,
           "inch diameter conductor");
  con.line("The turn to turn spacing will be", values.geometry_.turn_spacing_, "inch(s)");
  con.line("The approximate primary tap point will be between turns", tap_turn, "and", turns);
}

// Writes to the console's printer, not the screen. Unlike the screen report it repeats the
// capacitance, frequency and needed inductance, so the sheet can be read on its own.
void print_sheet(Console& con, const FlatSpiralValues& values, const SpiralTurn& coil,
                 float tap_turn) {
  const float turns = static_cast<float>(coil.turns_);
  HardCopy& printer = con.printer();
  printer.line("PRIMARY COIL/CIRCUIT SPECIFICATIONS:");
  printer.line("THE SPIRAL PRIMARY INDUCTOR I.D. IS", coil.inner_diameter_, "INCHES");
  printer.line("THE SPIRAL PRIMARY INDUCTOR O.D. IS", coil.outer_diameter_, "INCHES");
  printer.line("THE TOTAL PRIMARY INDUCTOR INDUCTANCE IS", coil.inductance_, "UH.");
  printer.line("THE TOTAL NUMBER OF PRIMARY INDUCTOR TURNS IS", turns);
  printer.line("THE TURN TO TURN SPACING WILL BE", values.geometry_.turn_spacing_, "INCH");
  printer.line("THE RESONANT FREQUENCY WITH A PRIMARY CAPACITANCE OF", values.capacitance_,
               "UFD. WILL BE", values.frequency_, "KHZ.");
  printer.line("THE NEEDED INDUCTANCE ( AT THE PROPER TAP POINT) IS",
               values.needed_inductance_, "UH.");
  printer.line("THE PRIMARY CONDUCTOR OUTSIDE DIAMETER IS", values.geometry_.conductor_diameter_,
               "INCH");
  printer.line("THE APPROXIMATE TAP POINT WILL BE BETWEEN TURNS", tap_turn, "AND", turns);
  printer.line(kAsteriskRow);
}

void report_coil(Console& con, const FlatSpiralValues& values, const SpiralTurn& coil) {
  // The tap lies within the last turn wound, so its lower bound is one less than the turn count: a
  // coil of 12 turns is tapped between turns 11 and 12. It is worked out once here so that the
  // screen and the sheet agree.
  const float tap_turn = static_cast<float>(coil.turns_ - 1);
  show_report(con, values, coil, tap_turn);
  con.line("DO YOU WANT A HARD COPY Y OR N");
  // The report is already on the screen when the question is asked, so an answer other than yes
  // just ends the dialogue without printing.
  if (is_yes(con.ask_answer())) print_sheet(con, values, coil, tap_turn);
}

}  // namespace

void spiral_turn_search(Console& con, const FlatSpiralValues& values) {
  show_needs(con, values);
  const SpiralSearch search = find_spiral_turns(values.geometry_, values.needed_inductance_);
  // These lines are shown whatever the outcome, so a refusal or a fault still leaves the turns
  // that were tried on the screen above it.
  for (const SpiralTurn& turn : search.lines_) show_turn_line(con, turn);
  // There is no default case: an outcome added to the enumeration needs its own case here, or the
  // function would end silently after the turn lines.
  switch (search.outcome_) {
    case SpiralOutcome::TooMuchAtFirstTurns: refuse_first_turns(con); return;
    case SpiralOutcome::Found: report_coil(con, values, search.last_); return;
    case SpiralOutcome::TooLittleAtLastTurns: refuse_last_turns(con); return;
    // The fault's message follows the lines computed before it.
    case SpiralOutcome::Fault: throw NumericFault(search.fault_);
  }
}

}  // namespace korvex
