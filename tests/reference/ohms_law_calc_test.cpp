/*
 * Checks the Ohm's law calculation apart from its dialogue. Inputs name one unknown and supply the
 * other two values; the solver returns a verdict, a fault and a circuit of three results, which
 * the tests read directly or through the field table. Accepted circuits must carry all three
 * values, and a faulted one must mark just the unknown as not computed.
 */
#include "reference/ohms_law_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rules/arithmetic.h"

namespace korvex {
namespace {

using Unknown = OhmsLawUnknown;

// Every case keeps the two known values as entered and works out the third,
// sign and all.
TEST(OhmsLawCalc, SolvesEachQuantity) {
  struct Case {
    OhmsLawInputs inputs;
    float voltage, current, resistance;
  };
  // Results are compared exactly, so each expected value must be the very single the solver
  // stores, such as 1.0f / 3.0f for 1 volt over 3 amps. In the last row 1e-30 / 1e30 is 1e-60, far
  // below what a single can hold.
  const Case cases[] = {
      {{.unknown = Unknown::Voltage, .current = 2, .resistance = 50}, 100, 2, 50},
      {{.unknown = Unknown::Current, .voltage = 120, .resistance = 0.5f}, 120, 240, 0.5f},
      {{.unknown = Unknown::Resistance, .voltage = 120, .current = 0.5f}, 120, 0.5f, 240},
      {{.unknown = Unknown::Voltage, .current = -2, .resistance = 50}, -100, -2, 50},
      {{.unknown = Unknown::Current, .voltage = -120, .resistance = -0.5f}, -120, 240, -0.5f},
      {{.unknown = Unknown::Resistance, .voltage = 1, .current = 3}, 1, 3, 1.0f / 3.0f},
      // Below the smallest single the quotient is stored as 0, not a fault.
      {{.unknown = Unknown::Current, .voltage = 1e-30f, .resistance = 1e30f}, 1e-30f, 0, 1e30f},
  };
  for (const Case& c : cases) {
    const OhmsLawCircuit circuit = solve_ohms_law(c.inputs);
    EXPECT_EQ(circuit.verdict, OhmsLawVerdict::Accepted);
    EXPECT_EQ(circuit.results.voltage, c.voltage);
    EXPECT_EQ(circuit.results.current, c.current);
    EXPECT_EQ(circuit.results.resistance, c.resistance);
  }
}

// The 7 is a decoy: the answer must be 2 x 50 = 100, whatever the voltage field held before.
TEST(OhmsLawCalc, TheUnknownsOwnFieldIsNotRead) {
  const OhmsLawCircuit circuit =
      solve_ohms_law({.unknown = Unknown::Voltage, .voltage = 7, .current = 2, .resistance = 50});
  EXPECT_EQ(circuit.results.voltage, 100);
}

TEST(OhmsLawCalc, FaultsLeaveTheUnknownNotComputed) {
  struct Case {
    OhmsLawInputs inputs;
    Fault fault;
  };
  // The overflow rows all reach a magnitude of 1e60, by product or by quotient; the negative one
  // shows that the sign does not matter.
  const Case cases[] = {
      {{.unknown = Unknown::Voltage, .current = 1e30f, .resistance = 1e30f}, Fault::Overflow},
      {{.unknown = Unknown::Current, .voltage = 1e30f, .resistance = 1e-30f}, Fault::Overflow},
      {{.unknown = Unknown::Resistance, .voltage = -1e30f, .current = 1e-30f}, Fault::Overflow},
      // The dialogue aborts on a 0; the calculation itself reports it.
      {{.unknown = Unknown::Current, .voltage = 5, .resistance = 0}, Fault::DivisionByZero},
      {{.unknown = Unknown::Resistance, .voltage = 5, .current = 0}, Fault::DivisionByZero},
  };
  for (const Case& c : cases) {
    const OhmsLawCircuit circuit = solve_ohms_law(c.inputs);
    EXPECT_EQ(circuit.verdict, OhmsLawVerdict::Fault);
    EXPECT_EQ(circuit.fault, c.fault);
    EXPECT_EQ(ohms_law_verdict_key(circuit.verdict), "numeric-fault");
    int not_computed = 0;
    // A value that was not computed is NaN, and each isnan result adds 0 or 1. A total of 1 means
    // the two known values survive the fault.
    for (const auto& field : ohms_law_fields()) not_computed += std::isnan(field.value(circuit));
    EXPECT_EQ(not_computed, 1);
  }
}

TEST(OhmsLawCalc, FieldsNameTheWholeCircuit) {
  const OhmsLawCircuit circuit = solve_ohms_law({.unknown = Unknown::Current, .voltage = 120, .resistance = 0.5f});
  EXPECT_EQ(ohms_law_verdict_key(circuit.verdict), "accepted");
  EXPECT_TRUE(ohms_law_message(OhmsLawVerdict::Fault).text.empty());
  const auto fields = ohms_law_fields();
  // The size is asserted, not just expected, because the indexing below would run past the end of
  // a shorter table.
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0].key, "voltage_volts");
  EXPECT_EQ(fields[1].key, "current_amps");
  EXPECT_EQ(fields[2].key, "resistance_ohms");
  EXPECT_EQ(fields[0].value(circuit), 120);
  EXPECT_EQ(fields[1].value(circuit), 240);
  EXPECT_EQ(fields[2].value(circuit), 0.5f);
}

}  // namespace
}  // namespace korvex
