#pragma once
// Single-precision working values. A formula step is evaluated in double from
// its single operands and rounded once when it is stored; `store` makes every
// such rounding visible. A step whose result is not a finite single raises a
// NumericFault, which the section reports with the classic message of the
// fault before it goes on to its closing question (see run_calculation).

#include <exception>
#include <string_view>

namespace korvex {

class NumericFault : public std::exception {
 public:
  enum class Kind { Overflow, DivisionByZero, IllegalFunctionCall };
  explicit NumericFault(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }
  /// "Overflow", "Division by zero" or "Illegal function call".
  std::string_view message() const;
  const char* what() const noexcept override;

 private:
  Kind kind_;
};

/// Rounds a step's result to single precision: Overflow when it does not fit,
/// IllegalFunctionCall when it is not a number at all.
float store(double value);

/// a / b, with DivisionByZero when b is 0.
double divide(double a, double b);

/// The square root, with IllegalFunctionCall for a negative argument.
double square_root(double x);

/// x raised to the power y, with IllegalFunctionCall for a negative base and a
/// fractional exponent, and DivisionByZero for 0 raised to a negative power.
double power(double x, double y);

}  // namespace korvex
