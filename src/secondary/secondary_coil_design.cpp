#include "secondary/secondary_coil_design.h"

#include "frame/calculation.h"
#include "frame/console.h"
#include "rules/number_input.h"
#include "secondary/secondary_coil_report.h"
#include "secondary/secondary_coil_values.h"
#include "secondary/wire_gauge_table.h"

namespace korvex {
namespace {

void show_entry_screen(Console& con) {
  show_section_title(con, 28, "SECONDARY COIL DESIGN");
  con.line();
  con.line("All inputs must be entered in inches:");
  con.line();
}

// Asks for the length and the diameter until their aspect ratio is accepted.
// False when either is 0, which abandons the design.
bool ask_winding(Console& con, SecondaryCoilValues& values) {
  for (;;) {
    con.line("Input proposed length of secondary winding");
    values.length = con.ask_number();
    if (values.length == 0) return false;
    con.line("Input proposed diameter of secondary winding");
    values.diameter = con.ask_number();
    if (values.diameter == 0) return false;

    switch (check_aspect_ratio(values.length, values.diameter)) {
      case AspectRatioCheck::Accepted:
        return true;
      case AspectRatioCheck::TooHigh:
        con.line("ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)");
        break;
      case AspectRatioCheck::TooLow:
        con.line("ASPECT RATIO (L/D) RATIO TOO LOW, (LESS THAN 1.25-1)");
        break;
    }
    con.warning_beep();
    con.line("SUGGEST L/D RATIO BETWEEN 2-1 AND 4-1");
  }
}

// Asks for the gauge until it is one of the table. The screen is cleared as
// soon as the gauge is entered, before it is tested, so the messages and the
// report start on a clean screen. A gauge of 0 is out of range, not an abort.
void ask_gauge(Console& con, SecondaryCoilValues& values) {
  for (;;) {
    con.line("Input desired wire gauge (enameled): 10,12,14,16,18,20,22,24,26,28,30");
    values.gauge = con.ask_number();
    setup_screen(con);
    if (values.gauge < 10 || values.gauge > 30) {
      con.line("INVALID INPUT WIRE GAUGE MUST BE 10-30 GA.");
      con.warning_beep();
    } else if (const WireGauge* row = WireGaugeTable::find(values.gauge)) {
      values.wire_diameter = row->diameter;
      values.gauge_number = row->gauge;
      return;
    } else {
      report_invalid_input(con);
    }
  }
}

bool ask_another(Console& con, SecondaryCoilValues& values) {
  con.line("DO ANOTHER? Y OR N");
  values.closing_answer = con.ask_answer();
  return is_yes(values.closing_answer);
}

// One design from the length prompt on; true when the user wants another.
bool design_secondary(Console& con, SecondaryCoilValues& values) {
  for (;;) {
    if (!ask_winding(con, values)) {
      con.line("ABORTED");
      return ask_another(con, values);
    }
    ask_gauge(con, values);

    // A numeric fault ends the design with its message, as "ABORTED" does.
    ReportEnd end = ReportEnd::ClosingPrompt;
    run_calculation(con, [&] { end = show_secondary_report(con, values); });
    switch (end) {
      case ReportEnd::BackToLength: continue;
      case ReportEnd::Restart: return true;
      case ReportEnd::MainMenu: return false;
      case ReportEnd::ClosingPrompt: return ask_another(con, values);
    }
  }
}

}  // namespace

void SecondaryCoilDesign(Console& con) {
  SecondaryCoilValues values{};
  do {
    show_entry_screen(con);
  } while (design_secondary(con, values));
}

}  // namespace korvex
