#include "reference/lc_resonance_calc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rules/arithmetic.h"

namespace korvex {
namespace {

TEST(LcCircuitCalc, WorkedExamplesInKilohertz) {
  struct Case {
    float capacitance_uf, inductance_uh, frequency_khz;
  };
  const Case cases[] = {
      {0.01f, 10000, 15.923568f},  // product 1e-10, root 1e-5, 15923.568 Hz
      {0.005f, 50, 318.47134f},
      {0.0001f, 1, 15923.567f},
      // Both negative: the product is positive and the formula goes through.
      {-0.01f, -10000, 15.923568f},
  };
  for (const Case& c : cases) {
    const LcCircuit circuit = design_lc_circuit({c.capacitance_uf, c.inductance_uh});
    EXPECT_EQ(circuit.verdict, LcCircuitVerdict::Accepted) << c.capacitance_uf;
    EXPECT_EQ(circuit.results.resonant_frequency_khz, c.frequency_khz) << c.capacitance_uf;
  }
  // 6.28 stands for two pi; 6.2832 would give 15.915...
  EXPECT_GT(design_lc_circuit({0.01f, 10000}).results.resonant_frequency_khz, 15.92f);
}

TEST(LcCircuitCalc, OpenCasesAreFaults) {
  struct Case {
    float capacitance_uf, inductance_uh;
    Fault fault;
  };
  const Case cases[] = {
      {-0.01f, 10000, Fault::IllegalFunctionCall},  // negative L x C: no square root
      {0.01f, -10000, Fault::IllegalFunctionCall},
      {1e-30f, 1e-30f, Fault::DivisionByZero},  // the product is below the smallest single
      {1e38f, 1e38f, Fault::Overflow},          // the product is beyond the largest
  };
  for (const Case& c : cases) {
    const LcCircuit circuit = design_lc_circuit({c.capacitance_uf, c.inductance_uh});
    EXPECT_EQ(circuit.verdict, LcCircuitVerdict::Fault) << c.capacitance_uf << " " << c.inductance_uh;
    EXPECT_EQ(circuit.fault, c.fault) << c.capacitance_uf << " " << c.inductance_uh;
    EXPECT_TRUE(std::isnan(circuit.results.resonant_frequency_khz));
    EXPECT_EQ(lc_circuit_verdict_key(circuit.verdict), "numeric-fault");
  }
}

TEST(LcCircuitCalc, KeysAndFields) {
  const LcCircuit circuit = design_lc_circuit({0.005f, 50});
  EXPECT_EQ(lc_circuit_verdict_key(circuit.verdict), "accepted");
  EXPECT_TRUE(lc_circuit_message(LcCircuitVerdict::Fault).text.empty());
  const auto fields = lc_circuit_fields();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].key, "resonant_frequency_khz");
  EXPECT_EQ(fields[0].value(circuit), 318.47134f);
}

}  // namespace
}  // namespace korvex
