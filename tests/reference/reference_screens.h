#pragma once
// The reference screens as the user must see them, shared by the section's
// own tests and the whole-program tests: the chart screens and the help and
// formula menus as their recorded sessions show them (tests/golden/), the
// page titles.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "frame/console.h"
#include "reference/reference_charts.h"
#include "support/golden.h"

namespace korvex::testing {

// ---- The chart screens

/// One chart as its screen must look: its recorded session (Enter at the
/// chart, tests/golden/FOLDER/enter.*) and which rows are yellow.
struct ChartScreen {
  const char* name;
  void (*section)(Console&);
  const char* golden_folder;
  std::vector<int> yellow_rows;
};

inline const ChartScreen kToroid{"Toroid", ToroidChart, "toroid_chart", {2, 5}};
inline const ChartScreen kSphere{"Sphere", SphereChart, "sphere_chart", {2, 4}};
inline const ChartScreen kSpark{"Spark", SparkChart, "spark_chart", {2, 4}};

inline void PrintTo(const ChartScreen* chart, std::ostream* out) { *out << chart->name << " chart"; }

/// The chart screen from a clear, then the input line with `typed` echoed.
inline std::string chart_transcript(const ChartScreen& chart, const std::string& typed) {
  return screen_before_answer(std::filesystem::path(chart.golden_folder) / "enter.screen", "") + "? " + typed + "\n";
}

/// The chart's rows down to its closing line.
inline std::vector<std::string> chart_rows(const ChartScreen& chart) {
  return rows_after_clear(screen_before_answer(std::filesystem::path(chart.golden_folder) / "enter.screen", ""));
}

// ---- The help menu and its pages

/// The help menu from a clear, with `typed` at its input line.
inline std::string help_menu_transcript(const std::string& typed) {
  return screen_before_answer("program_information/return_at_once.screen", "11") + "? " + typed + "\n";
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
inline std::string formulas_menu_screen() { return screen_before_answer("formulas_menu/main_menu.screen", "6"); }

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
