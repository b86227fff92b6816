/*
 * Maps each fault to its fixed message; the return after the switch covers a value outside the
 * enumerators.
 */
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

}  // namespace korvex
