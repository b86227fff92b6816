#pragma once
// The secondary coil's results on the screen and on the printed sheet.

#include "secondary/secondary_coil_values.h"

namespace korvex {

class Console;
class HardCopy;

/// Where the section goes after the report.
enum class ReportEnd {
  BackToLength,   ///< the turn count was refused
  Restart,        ///< yes to the low-inductance question
  MainMenu,       ///< no to the low-inductance question
  ClosingPrompt,  ///< after the terminal suggestion and the hard copy question
};

/// Shows the turn count of the accepted winding and checks it; when it passes,
/// computes the other values and shows them line by line, then either the
/// low-inductance question or the terminal suggestion and the hard copy offer.
/// A length so large that its turn count is no single-precision number raises
/// NumericFault (Overflow) before anything is shown.
ReportEnd show_secondary_report(Console& con, SecondaryCoilValues& values);

/// The seventeen lines of the printed design sheet, and nothing else.
void print_secondary_sheet(HardCopy& printer, const SecondaryCoilValues& values);

}  // namespace korvex
