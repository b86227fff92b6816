#include "gaps/series_gaps.h"

#include <string>

#include "rules/arithmetic.h"
#include "frame/console.h"
#include "rules/number_format.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

// Written into the formula at its decimal value (double), like the constants
// of the other formulas; 1800 is the same number as a single.
constexpr double kVoltsPerGap = 1800;
/// Limits of the secondary R.M.S. voltage, both accepted.
constexpr float kLeastVolts = 5000.f;
constexpr float kMostVolts = 50000.f;

/// The result line: its field "##." shows the count rounded to a whole
/// number, and the "0" after it is literal text, so 8.33 reads " 8.0".
constexpr const char* kGapMask = "This series gap system should be built with ##.0 gaps";

/// The section's working values.
struct SeriesGapValues {
  float secondary_volts = 0;
  float gap_count = 0;
  std::string hard_copy_answer;
  std::string another_answer;
};

void show_title(Console& con) {
  show_section_title(con, 25, "MULTIPLE SERIES GAP DESIGN");
  con.line();
}

/// Asks the voltage until it is within the limits; false when the user
/// aborts with 0. A refusal asks again below, without a new title.
bool ask_secondary_volts(Console& con, SeriesGapValues& values) {
  for (;;) {
    con.line("What is your transformer R.M.S. secondary voltage");
    values.secondary_volts = con.ask_number();
    con.line();
    if (values.secondary_volts == 0) {
      con.line("ABORTED");
      return false;
    }
    // The count is worked out before the voltage is tested, as the original
    // did; a division by 1800 cannot leave single precision.
    values.gap_count = series_gap_count(values.secondary_volts);
    if (values.secondary_volts < kLeastVolts) {
      con.line("MUST BE 5000 VOLTS OR GREATER");
      con.line();
      con.warning_beep();
    } else if (values.secondary_volts > kMostVolts) {
      con.line("MUST BE LESS THAN 50000 VOLTS !!!");
      con.warning_beep();
    } else {
      return true;
    }
  }
}

void show_design(Console& con, const SeriesGapValues& values) {
  con.line(format_masked(kGapMask, {values.gap_count}));
  con.line("each gap should be set at approximately .010 - .020 inch");
  con.line("and cooled by an air blast at power levels above 1 kilowatt.");
  con.line();
  con.line(" If a rotary gap is also used, decrease the number of");
  con.line("series gaps by two to insure reliable firing, or narrow the gaps.");
  con.line();
}

void offer_hard_copy(Console& con, SeriesGapValues& values) {
  con.line("DO YOU WANT A HARD COPY?");
  values.hard_copy_answer = con.ask_answer();
  if (!is_yes(values.hard_copy_answer)) return;
  HardCopy& printer = con.printer();
  printer.line("SERIES GAP SPECIFICATIONS:");
  printer.line("THE TRANSFORMER SECONDARY VOLTAGE IS", values.secondary_volts);
  printer.line(format_masked(kGapMask, {values.gap_count}));
  printer.line("EACH GAP SHOULD TOTAL APPROXIMATELY .010-.020 INCH.");
  printer.line("IF A ROTARY GAP IS ALSO USED, DECREASE THE NUMBER OF");
  printer.line("SERIES GAPS BY TWO OR NARROW THE GAPS.");
  printer.line(std::string(68, '*'));
}

/// One pass, from the title to just before the closing question.
void run_pass(Console& con, SeriesGapValues& values) {
  show_title(con);
  if (!ask_secondary_volts(con, values)) return;
  show_design(con, values);
  offer_hard_copy(con, values);
}

}  // namespace

float series_gap_count(float secondary_volts) {
  return store(double(secondary_volts) / kVoltsPerGap);
}

void SeriesGaps(Console& con) {
  SeriesGapValues values;
  do {
    run_pass(con, values);
    con.line("DO ANOTHER Y OR N");
    values.another_answer = con.ask_answer();
  } while (is_yes(values.another_answer));
}

}  // namespace korvex
