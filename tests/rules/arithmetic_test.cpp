/*
 * Checks how Steps narrows double results to single precision and records arithmetic faults. A
 * fault is kept in the object instead of being thrown, so each case that expects its own fault
 * starts with a fresh Steps.
 */
#include "rules/arithmetic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace korvex {
namespace {

TEST(Arithmetic, StoreRoundsOnceAndRefusesWhatDoesNotFit) {
  Steps s;
  EXPECT_EQ(s.store(1.0 / 3.0), 1.0f / 3.0f);
  // The double lies slightly above FLT_MAX but rounds to it, so it still fits.
  EXPECT_EQ(s.store(3.4028235e38), FLT_MAX);
  EXPECT_EQ(s.store(1e-50), 0.0f);  // underflow is zero, as on the old console
  EXPECT_FALSE(s.faulted());
  // The last product is already infinite as a double, and it too counts as overflow.
  for (const double wrong : {3.5e38, -1e39, 1e300 * 1e10}) {
    Steps t;
    EXPECT_EQ(t.store(wrong), 0.f) << wrong;
    EXPECT_EQ(t.fault(), Fault::Overflow) << wrong;
  }
  Steps nan;
  nan.store(std::nan(""));
  EXPECT_EQ(nan.fault(), Fault::IllegalFunctionCall);
}

TEST(Arithmetic, FaultsCarryTheClassicMessages) {
  struct Case {
    double (*step)(Steps&);
    Fault fault;
    const char* message;
  };
  // A negative base faults with the exponent 0.5 but not with the whole exponent 2.
  const Case cases[] = {
      {[](Steps& s) { return s.divide(1, 0); }, Fault::DivisionByZero, "Division by zero"},
      {[](Steps& s) { return s.square_root(-1e-10); }, Fault::IllegalFunctionCall, "Illegal function call"},
      {[](Steps& s) { return s.power(-2, 0.5); }, Fault::IllegalFunctionCall, "Illegal function call"},
      {[](Steps& s) { return s.power(0, -1); }, Fault::DivisionByZero, "Division by zero"},
      {[](Steps& s) { return s.power(-2, 2); }, Fault::None, ""},
      {[](Steps& s) { return s.square_root(0); }, Fault::None, ""},
  };
  for (const Case& c : cases) {
    Steps s;
    c.step(s);
    EXPECT_EQ(s.fault(), c.fault) << c.message;
    EXPECT_EQ(fault_message(s.fault()), c.message);
  }
}

// The later overflow and negative root must not replace the division fault.
TEST(Arithmetic, TheFirstFaultIsKept) {
  Steps s;
  s.divide(1, 0);
  s.store(1e39);
  s.square_root(-1);
  EXPECT_EQ(s.fault(), Fault::DivisionByZero);
}

}  // namespace
}  // namespace korvex
