#pragma once
// The reference screens as the user must see them, shared by the section's
// own tests and the whole-program tests: the chart screens row by row, the
// help menu and the page titles, the formula sub-menu.

#include <ostream>
#include <string>
#include <vector>

#include "frame/console.h"
#include "reference/reference_charts.h"

namespace korvex::testing {

// ---- The chart screens

/// One chart as its screen must look: every row down to the closing line
/// ("" for a blank row), and which rows are yellow.
struct ChartScreen {
  const char* name;
  void (*section)(Console&);
  std::vector<std::string> rows;
  std::vector<int> yellow_rows;
};

inline const ChartScreen kToroid{
    "Toroid",
    ToroidChart,
    {
        "",
        "                    STANDARD SIZE TOROID REFERENCE CHART",
        "",
        "",
        "     TORUS SIZE     TORUS CAPAC.    SUG. SEC. DIA.    SUG. POWER LEVEL",
        "",
        "      1 X 6 in.       5.10 PF          2 - 4 in.        200 - 400 W",
        "      2 X 8 in.       6.80 PF          3 - 5 in.        400 - 800 W",
        "      3 X 12 in.     12.95 PF          4 - 6 in.        700 - 1500 W",
        "      5 X 14 in.     16.08 PF          6 - 8 in.       1200 - 2500 W",
        "      5 X 20 in.     21.58 PF          8 - 12 in.      1800 - 4000 W",
        "      7 X 30 in.     32.17 PF         10 - 15 in.      3500 - 6000 W",
        "      6 X 36 in.     37.18 PF         12 - 18 in.      5000 - 7500 W",
        "     12 X 36 in.     40.84 PF         16 - 20 in.      6500 - 10000 W",
        "      8 X 48 in.     49.60 PF         18 - 22 in.      8000 - 12000 W",
        "     12 X 48 in.     51.80 PF         21 - 25 in.     10000 - 15000 W",
        "     12 X 60 in.     63.33 PF         23 - 28 in.     13000 - 18000 W",
        "     20 X 60 in.     68.10 PF         26 - 30 in.     15000 - 20000 W",
        "",
        "",
        "",
        "HIT <RETURN> FOR MAIN MENU",
    },
    {2, 5},
};

inline const ChartScreen kSphere{
    "Sphere",
    SphereChart,
    {
        "",
        "                    SPHERE TERMINAL CAPACITANCE CHART",
        "",
        "              Sphere diameter            Sphere capacitance",
        "                  2 inch                       2.8 P.F.",
        "                  4 inch                       5.6 P.F.",
        "                  6 inch                       8.4 P.F.",
        "                  8 inch                      11.2 P.F.",
        "                 10 inch                      14.0 P.F.",
        "                 12 inch                      16.8 P.F.",
        "                 15 inch                      21.0 P.F.",
        "                 18 inch                      25.2 P.F.",
        "                 20 inch                      28.0 P.F.",
        "                 25 inch                      35.0 P.F.",
        "                 30 inch                      42.0 P.F.",
        "                 35 inch                      49.0 P.F.",
        "                 40 inch                      56.0 P.F.",
        "",
        "Hit <Return> for main menu",
    },
    {2, 4},
};

inline const ChartScreen kSpark{
    "Spark",
    SparkChart,
    {
        "",
        "                 APPROXIMATE SPARK LENGTH VRS POWER INPUT CHART",
        "",
        "                      SPARK LENGTH             POWER INPUT",
        "                      6 - 8 INCHES                300 W",
        "                      8 - 12 INCHES               500 W",
        "                     12 - 18 INCHES               700 W",
        "                     15 - 20 INCHES               1000 W",
        "                     18 - 24 INCHES               1200 W",
        "                     24 - 30 INCHES               1500 W",
        "                     30 - 36 INCHES               2000 W",
        "                     36 - 45 INCHES               2500 W",
        "                     45 - 56 INCHES               3000 W",
        "                     56 - 64 INCHES               3500 W",
        "                     64 - 72 INCHES               4000 W",
        "                     72 - 80 INCHES               4500 W",
        "                     80 - 90 INCHES               5000 W",
        "                     90 - 100 INCHES              6000 W",
        "                    100 - 110 INCHES              7000 W",
        "                    115 - 120 INCHES              8000 W",
        "                    120 - 130 INCHES              9000 W",
        "                    130 - 140 INCHES             10000 W",
        "Press <Return> to return to main menu",
    },
    {2, 4},
};

inline void PrintTo(const ChartScreen* chart, std::ostream* out) { *out << chart->name << " chart"; }

/// The chart screen from a clear, then the input line with `typed` echoed.
inline std::string chart_transcript(const ChartScreen& chart, const std::string& typed) {
  std::string text = "\f";
  for (const std::string& row : chart.rows) text += row + "\n";
  return text + "? " + typed + "\n";
}

// ---- The help menu and its pages

inline const std::vector<std::string> kHelpMenuRows = {
    "",
    "                               Program information",
    "",
    " Enter choice:",
    "",
    "                Secondary design - 1      Trans/cap matching - 2",
    "",
    "                Series gaps - 3           Cap. constr - 4",
    "",
    "                Spiral pri. calc - 5      Toroid/sphere chart - 6",
    "",
    "                Rotary gap calc. - 7      Formula/wire chart - 8",
    "",
    "                Spark vrs pwr - 9         Program intro - 10",
    "",
    "                         Return to main menu - 11",
};

/// The help menu from a clear, with `typed` at its input line.
inline std::string help_menu_transcript(const std::string& typed) {
  std::string text = "\f";
  for (const std::string& row : kHelpMenuRows) text += row + "\n";
  return text + "? " + typed + "\n";
}

/// The ten page titles, in help-menu order.
inline const std::string kPageTitles[] = {
    "                            SECONDARY DESIGN",
    "                            Trans/capac. matching",
    "                                Series Gaps",
    "                         Capacitor design calculation",
    "                      Spiral primary coil calculations",
    "                          Toroid  and Sphere charts",
    "                       Rotary gap bps and speed calc.",
    "                          Formula and wire chart",
    "                       Spark length vrs power input",
    "                            Program introduction",
};

// ---- The formula sub-menu

/// The sub-menu from a clear, down to its last menu line.
inline const std::string kFormulasMenu = "\f\n" + std::string(27, ' ') +
                                         "FORMULAS + WIRE CHART\n"
                                         "\nEnter choice:\n"
                                         "\nCalculate selenoid coil inductance - 1\n"
                                         "\nCalculate spiral coil inductance - 2\n"
                                         "\nBasic ohms law - 3\n"
                                         "\nWire chart - 4\n"
                                         "\nFreq. of L-C combination - 5\n"
                                         "\nMain menu - 6\n";

/// The solenoid calculator's title, from its clear.
inline const std::string kSolenoidTitle = "\f\n" + std::string(26, ' ') + "SELENOID COIL INDUCTANCE\n";

// ---- Counting in transcripts

/// The screen clears in a transcript.
inline int count_clears(const std::string& transcript) {
  int clears = 0;
  for (char ch : transcript) clears += ch == '\f';
  return clears;
}

/// The places `part` occurs in `text`.
inline int count_of(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

}  // namespace korvex::testing
