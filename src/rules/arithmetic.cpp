#include "rules/arithmetic.h"

#include <cmath>
#include <limits>

namespace korvex {

std::string_view fault_message(Fault fault) {
  switch (fault) {
    case Fault::None: return "";
    case Fault::Overflow: return "Overflow";
    case Fault::DivisionByZero: return "Division by zero";
    case Fault::IllegalFunctionCall: return "Illegal function call";
  }
  return "";
}

std::string_view fault_key(Fault fault) {
  switch (fault) {
    case Fault::None: return "";
    case Fault::Overflow: return "overflow";
    case Fault::DivisionByZero: return "division-by-zero";
    case Fault::IllegalFunctionCall: return "illegal-function-call";
  }
  return "";
}

float Steps::store(double value) {
  if (std::isnan(value)) return static_cast<float>(fail(Fault::IllegalFunctionCall));
  const float stored = static_cast<float>(value);
  if (std::isinf(stored)) return static_cast<float>(fail(Fault::Overflow));
  return stored;
}

double Steps::divide(double a, double b) {
  if (b == 0) return fail(Fault::DivisionByZero);
  return a / b;
}

double Steps::square_root(double x) {
  if (x < 0 || std::isnan(x)) return fail(Fault::IllegalFunctionCall);
  return std::sqrt(x);
}

double Steps::power(double x, double y) {
  if (x == 0 && y < 0) return fail(Fault::DivisionByZero);
  if (x < 0 && y != std::trunc(y)) return fail(Fault::IllegalFunctionCall);
  return std::pow(x, y);
}

}  // namespace korvex
