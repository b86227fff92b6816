// Recorded dialogue sessions, one folder per section (tests/golden/SECTION/):
// CASE.input holds the typed lines (after "# " lines on what the case
// shows), CASE.screen the stream-mode text the
// section writes for them (a clear is "\f", a beep "\a"), and CASE.printed
// the hard copy when the session prints one. A case may answer yes at the
// section's closing question to show a table of answers in one file. Each
// case runs the section in-process; a difference is shown as a line diff.
// KORVEX_RECORD_GOLDEN=1 rewrites the expected files from the output (see
// docs/developing.md). The report writers' outputs are kept beside them in
// tests/golden/reports/WRITER/, compared by each writer's own test.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "capacitor/capacitor_construction.h"
#include "capacitor/flat_plate_capacitor.h"
#include "capacitor/rolled_plate_capacitor.h"
#include "frame/program_stop.h"
#include "gaps/rotary_gap.h"
#include "gaps/series_gaps.h"
#include "gaps/transformer_matching.h"
#include "primary/flat_spiral_primary.h"
#include "program/main_menu.h"
#include "reference/formulas_menu.h"
#include "reference/lc_resonance.h"
#include "reference/ohms_law.h"
#include "reference/program_information.h"
#include "reference/reference_charts.h"
#include "reference/solenoid_inductance.h"
#include "reference/spiral_inductance.h"
#include "reference/wire_chart.h"
#include "secondary/secondary_coil_design.h"
#include "support/golden.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

/// A section's folder, named after the screen it runs.
struct GoldenSection {
  const char* folder;
  void (*run)(Console&);
  friend void PrintTo(const GoldenSection& c, std::ostream* os) { *os << c.folder; }
};

const GoldenSection kSections[] = {
    {"main_menu", MainMenu},
    {"secondary_coil_design", SecondaryCoilDesign},
    {"transformer_matching", TransformerMatching},
    {"series_gaps", SeriesGaps},
    {"rotary_gap", RotaryGap},
    {"capacitor_construction", CapacitorConstruction},
    {"flat_plate_capacitor", FlatPlateCapacitor},
    {"rolled_plate_capacitor", RolledPlateCapacitor},
    {"flat_spiral_primary", FlatSpiralPrimary},
    {"toroid_chart", ToroidChart},
    {"sphere_chart", SphereChart},
    {"spark_chart", SparkChart},
    {"wire_chart", WireChart},
    {"formulas_menu", FormulasMenu},
    {"solenoid_inductance", SolenoidInductance},
    {"spiral_inductance", SpiralInductance},
    {"ohms_law", OhmsLaw},
    {"lc_resonance", LcResonance},
    {"program_information", ProgramInformation},
};

/// The typed lines of a case: the file without its leading "# " lines, which
/// say what the case shows.
std::string typed_lines(const std::string& file) {
  std::size_t start = 0;
  while (file.compare(start, 2, "# ") == 0) {
    const std::size_t end = file.find('\n', start);
    start = end == std::string::npos ? file.size() : end + 1;
  }
  return file.substr(start);
}

/// The cases of a section folder, by name, sorted.
std::vector<std::string> cases_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  if (!std::filesystem::is_directory(folder)) return names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".input") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class GoldenSessions : public ::testing::TestWithParam<GoldenSection> {};

TEST_P(GoldenSessions, ShowAndPrintWhatWasRecorded) {
  const GoldenSection& section = GetParam();
  const std::filesystem::path folder = golden_root() / section.folder;
  const std::vector<std::string> names = cases_in(folder);
  ASSERT_FALSE(names.empty()) << "no case in " << folder;
  for (const std::string& name : names) {
    SCOPED_TRACE(std::string(section.folder) + "/" + name);
    const std::optional<std::string> input = read_golden(folder / (name + ".input"));
    ASSERT_TRUE(input.has_value());
    Session s(typed_lines(*input));
    try {
      section.run(s.con());
    } catch (const ProgramStop& stop) {
      ADD_FAILURE() << "the session stopped: " << stop.report_line();
    }
    EXPECT_TRUE(matches_golden(std::filesystem::path(section.folder) / (name + ".screen"), s.transcript()));
    EXPECT_TRUE(matches_golden(std::filesystem::path(section.folder) / (name + ".printed"), s.printed(), true));
  }
}

INSTANTIATE_TEST_SUITE_P(Sections, GoldenSessions, ::testing::ValuesIn(kSections),
                         [](const auto& test_case) { return std::string(test_case.param.folder); });

TEST(GoldenSessions, EveryFolderIsASectionWithCases) {
  std::set<std::string> known;
  for (const GoldenSection& section : kSections) known.insert(section.folder);
  for (const auto& entry : std::filesystem::directory_iterator(golden_root())) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    if (folder == "reports") continue;
    EXPECT_TRUE(known.count(folder)) << "tests/golden/" << folder << " is no section's folder";
    EXPECT_FALSE(cases_in(entry.path()).empty()) << "tests/golden/" << folder << " holds no case";
    // Every expected file belongs to a case.
    for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
      const auto extension = file.path().extension();
      if (extension == ".input") continue;
      EXPECT_TRUE(extension == ".screen" || extension == ".printed") << file.path();
      EXPECT_TRUE(std::filesystem::exists(file.path().parent_path() / (file.path().stem().string() + ".input")))
          << file.path() << " has no input";
    }
  }
}

// The report writers' folders hold only their outputs; each writer's test
// fails for a file it does not list.
TEST(GoldenReports, EveryFolderHoldsOutputsOnly) {
  for (const auto& entry : std::filesystem::directory_iterator(golden_root() / "reports")) {
    EXPECT_TRUE(entry.is_directory()) << entry.path() << " is no writer's folder";
    if (!entry.is_directory()) continue;
    EXPECT_FALSE(std::filesystem::is_empty(entry.path())) << entry.path() << " holds no output";
    for (const auto& file : std::filesystem::directory_iterator(entry.path())) {
      const auto extension = file.path().extension();
      EXPECT_TRUE(extension == ".text" || extension == ".printed") << file.path();
    }
  }
}

}  // namespace
}  // namespace korvex::testing
