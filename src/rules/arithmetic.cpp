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

}  // namespace korvex
