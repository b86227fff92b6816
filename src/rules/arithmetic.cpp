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

std::string_view NumericFault::message() const {
  switch (kind_) {
    case Kind::Overflow: return "Overflow";
    case Kind::DivisionByZero: return "Division by zero";
    case Kind::IllegalFunctionCall: return "Illegal function call";
  }
  return "Overflow";
}

const char* NumericFault::what() const noexcept { return message().data(); }

float store(double value) {
  if (std::isnan(value)) throw NumericFault(NumericFault::Kind::IllegalFunctionCall);
  const float stored = static_cast<float>(value);
  if (std::isinf(stored)) throw NumericFault(NumericFault::Kind::Overflow);
  return stored;
}

double divide(double a, double b) {
  if (b == 0) throw NumericFault(NumericFault::Kind::DivisionByZero);
  return a / b;
}

double square_root(double x) {
  if (x < 0 || std::isnan(x)) throw NumericFault(NumericFault::Kind::IllegalFunctionCall);
  return std::sqrt(x);
}

double power(double x, double y) {
  if (x == 0 && y < 0) throw NumericFault(NumericFault::Kind::DivisionByZero);
  if (x < 0 && y != std::trunc(y)) throw NumericFault(NumericFault::Kind::IllegalFunctionCall);
  return std::pow(x, y);
}

}  // namespace korvex
