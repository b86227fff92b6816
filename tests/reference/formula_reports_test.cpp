/*
 * Checks the text that the report writers produce for coil, Ohm's law and LC designs. Each test
 * works out a design from literal inputs, passes it to its writer through an in-memory output and
 * compares the complete text, newline included. The expected strings therefore depend on the
 * calculation as well as on the wording, and a change in either can fail here.
 */
#include "reference/formula_reports.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/line_output.h"
#include "rules/number_format.h"

namespace korvex {
namespace {

// Design is deduced from the writer and from the design, so a writer paired with another tool's
// result does not compile.
template <class Design>
std::string text_of(void (*write)(LineOutput&, const Design&), const Design& design) {
  TextOutput out;
  write(out, design);
  return out.text();
}

TEST(FormulaReports, CoilInductanceLines) {
  EXPECT_EQ(text_of(write_solenoid_coil_report, design_solenoid_coil({4, 500, 16})),
            "The inductance of this coil is 5617.978 U.H.\n");
  // The warning is the dialogue's, with its beep; the report is the result alone.
  EXPECT_EQ(text_of(write_solenoid_coil_report, design_solenoid_coil({-2, 10, 2})),
            "The inductance of this coil is 9.090909 U.H.\n");
  EXPECT_EQ(text_of(write_spiral_coil_report, design_spiral_coil({5, 3, 10})),
            "The inductance of this coil is 34.24657 U.H.\n");
}

TEST(FormulaReports, OhmsLawLineNamesTheSolvedQuantity) {
  struct Case {
    OhmsLawInputs inputs;
    const char* line;
  };
  const Case cases[] = {
      {{.unknown = OhmsLawUnknown::Voltage, .current = 2, .resistance = 50}, "The voltage is 100 volt(s)\n"},
      {{.unknown = OhmsLawUnknown::Current, .voltage = 120, .resistance = 0.5f}, "The current level is 240 amp(s)\n"},
      {{.unknown = OhmsLawUnknown::Resistance, .voltage = 120, .current = 0.5f}, "The resistance is 240 ohm(s)\n"},
      // A negative number takes the sign position in place of the blank.
      {{.unknown = OhmsLawUnknown::Voltage, .current = -2, .resistance = 50}, "The voltage is-100 volt(s)\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(text_of(write_ohms_law_report, solve_ohms_law(c.inputs)), c.line);
}

TEST(FormulaReports, LcFrequencyInItsMask) {
  struct Case {
    float capacitance_uf, inductance_uh;
    const char* field;
  };
  const Case cases[] = {
      {0.01f, 10000, "  15.9"},
      {0.005f, 50, " 318.5"},
      {0.0001f, 1, "%15923.6"},  // five digits before the point: the overflow form
  };
  for (const Case& c : cases) {
    const LcCircuit circuit = design_lc_circuit({c.capacitance_uf, c.inductance_uh});
    const std::string text = text_of(write_lc_circuit_report, circuit);
    EXPECT_EQ(text, "The resonate frequency of this L-C combination is " + std::string(c.field) + " khz.\n");
    // The mask holds the whole sentence and the writer adds only the newline. The literal above
    // pins the characters: 15.923568 becomes "15.9" padded to six places, while 15923.567 does not
    // fit and is printed in full after a percent sign.
    EXPECT_EQ(text, format_masked(kLcFrequencyMask, {circuit.results.resonant_frequency_khz}) + "\n");
  }
}

TEST(FormulaReports, NothingForAFault) {
  EXPECT_EQ(text_of(write_solenoid_coil_report, design_solenoid_coil({-20, 5, 9})), "");
  EXPECT_EQ(text_of(write_spiral_coil_report, design_spiral_coil({1, 1, 1e20f})), "");
  // 1e30 x 1e30 is 1e60, beyond the largest single of about 3.4e38, so there is no voltage to
  // report.
  EXPECT_EQ(text_of(write_ohms_law_report,
                    solve_ohms_law({.unknown = OhmsLawUnknown::Voltage, .current = 1e30f, .resistance = 1e30f})),
            "");
  // A negative capacitance with a positive inductance gives a negative product, which has no
  // square root.
  EXPECT_EQ(text_of(write_lc_circuit_report, design_lc_circuit({-0.01f, 10000})), "");
}

}  // namespace
}  // namespace korvex
