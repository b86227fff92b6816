#pragma once
// Single-precision working values. A formula step is evaluated in double from
// its single operands and rounded once when it is stored; Steps::store makes
// every such rounding visible. A step whose result is not a finite single is a
// numeric fault: the calculation reports it as a value (Fault) in its verdict,
// and the section shows the fault's classic message before it goes on to its
// closing question.

#include <cmath>
#include <limits>
#include <string_view>

namespace korvex {

/// What went wrong in a step whose result is not a finite single.
enum class Fault { None, Overflow, DivisionByZero, IllegalFunctionCall };

/// "Overflow", "Division by zero" or "Illegal function call" (empty for None).
std::string_view fault_message(Fault fault);

/// A result value that the calculation did not reach (its chain stopped at a
/// refusal or a fault before it). Working values are always finite, so NaN
/// marks the gap without a flag beside every field.
inline constexpr float kNotComputed = std::numeric_limits<float>::quiet_NaN();

/// The arithmetic of one calculation's stored steps. The first fault is kept;
/// a faulted step yields 0 so that the chain runs on to its next check without
/// a branch after every step, and the check reports the first fault.
/// The steps are defined here, inline, so that a chain compiles to its
/// formulas with the checks beside them (a sweep runs a chain millions of
/// times), and a power with a constant exponent of 2 to a product, which is
/// the same double: the square of a single is exact in double.
class Steps {
 public:
  /// Rounds a step's result to single precision: Overflow when it does not
  /// fit, IllegalFunctionCall when it is not a number at all.
  float store(double value) {
    if (std::isnan(value)) return static_cast<float>(fail(Fault::IllegalFunctionCall));
    const float stored = static_cast<float>(value);
    if (std::isinf(stored)) return static_cast<float>(fail(Fault::Overflow));
    return stored;
  }
  /// a / b; DivisionByZero when b is 0.
  double divide(double a, double b) {
    if (b == 0) return fail(Fault::DivisionByZero);
    return a / b;
  }
  /// The square root; IllegalFunctionCall for a negative argument.
  double square_root(double x) {
    if (x < 0 || std::isnan(x)) return fail(Fault::IllegalFunctionCall);
    return std::sqrt(x);
  }
  /// x raised to the power y; IllegalFunctionCall for a negative base with a
  /// fractional exponent, DivisionByZero for 0 raised to a negative power.
  double power(double x, double y) {
    if (x == 0 && y < 0) return fail(Fault::DivisionByZero);
    if (x < 0 && y != std::trunc(y)) return fail(Fault::IllegalFunctionCall);
    return std::pow(x, y);
  }

  bool faulted() const { return fault_ != Fault::None; }
  Fault fault() const { return fault_; }

 private:
  double fail(Fault fault) {
    if (fault_ == Fault::None) fault_ = fault;
    return 0;
  }
  Fault fault_ = Fault::None;
};

}  // namespace korvex
