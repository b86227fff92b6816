#include "program/main_menu.h"

#include <string>

#include "capacitor/capacitor_construction.h"
#include "frame/console.h"
#include "gaps/rotary_gap.h"
#include "gaps/series_gaps.h"
#include "gaps/transformer_matching.h"
#include "primary/flat_spiral_primary.h"
#include "program/version.h"
#include "reference/formulas_menu.h"
#include "reference/program_information.h"
#include "reference/reference_charts.h"
#include "rules/number_input.h"
#include "secondary/secondary_coil_design.h"

namespace korvex {
namespace {

using Section = void (*)(Console&);

// Choices 1 to 11 and the section each runs. Every section keeps its working
// values in its own run, started afresh from zero here, so nothing of one
// visit survives into the next.
struct MenuEntry {
  int choice;
  Section run;
};

constexpr MenuEntry kSections[] = {
    {1, SecondaryCoilDesign}, {2, TransformerMatching}, {3, SeriesGaps},  {4, CapacitorConstruction},
    {5, FlatSpiralPrimary},   {6, ProgramInformation},  {7, ToroidChart}, {8, RotaryGap},
    {9, SphereChart},         {10, FormulasMenu},       {11, SparkChart},
};

constexpr int kExitChoice = 12;

const char* const kMenuLines[] = {
    "      Secondary coil design - 1            Toroid chart - 7",
    "      Trans/Capac. matching - 2            Rotary gap design - 8",
    "      Series stationary gaps - 3           Sphere Capacitance - 9",
    "      Capacitor constr/calc. - 4           Formulas + wire chart - 10",
    "      Flat spiral pri. calc. - 5           Spark vrs. power chart - 11",
    "      Program information - 6              Exit to Operating Sys. - 12",
};

void show_banner(Console& con) {
  setup_screen(con);
  con.set_foreground(kYellow + kBlinking);
  con.line(Column{33}, "* K O R V E X *");
  con.line();
  con.set_foreground(kLightCyan);
  con.line(Column{17}, "TESLA COIL RESONANT TRANSFORMER DESIGN PROGRAM");
  con.line();
  con.line(Column{22}, "written for the coil builder");
  con.line();
  con.line(Column{35}, "version " + std::string(kVersion));
  con.set_foreground(kYellow);
  con.line(" ******************************************************************************");
  con.set_foreground(kLightCyan);
}

void show_choices(Console& con) {
  con.line(" Enter choice:");
  con.line();
  bool first = true;
  for (const char* menu_line : kMenuLines) {
    if (!first) con.line();
    first = false;
    con.line(menu_line);
  }
}

}  // namespace

void MainMenu(Console& con) {
  for (;;) {
    show_banner(con);
    show_choices(con);
    const float choice = con.ask_number();
    // The choice is tested before it is rounded: 12.4 is greater than 12 and
    // redraws the menu, while 11.5 rounds (to even) to 12 and ends the program.
    if (choice < 1 || choice > kExitChoice) continue;
    const std::int64_t whole = round_choice(choice);
    if (whole == kExitChoice) {
      setup_screen(con);
      return;
    }
    for (const MenuEntry& entry : kSections) {
      if (entry.choice == whole) entry.run(con);
    }
  }
}

}  // namespace korvex
