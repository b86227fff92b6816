#pragma once
// The steps every section's dialogue shares: a number that 0 abandons, a
// refusal with its beep, a numeric fault's message.

#include "frame/console.h"
#include "rules/arithmetic.h"
#include "rules/design_fields.h"

namespace korvex {

/// What a question prints after its answer, before the answer is looked at.
enum class AfterAnswer { Nothing, BlankLine };

/// Reads a number of a calculation into `value`. An entry of 0 abandons the
/// calculation: "ABORTED" is printed on the line below the input line (below
/// the blank line, for a question that always leaves one) and the result is
/// false.
inline bool ask_number_or_abort(Console& con, float& value, AfterAnswer after = AfterAnswer::Nothing) {
  value = con.ask_number();
  if (after == AfterAnswer::BlankLine) con.line();
  if (value != 0) return true;
  con.line("ABORTED");
  return false;
}

/// Shows a refusal: its message, the warning beep, then its advice if any.
inline void show_refusal(Console& con, const VerdictMessage& message) {
  con.line(message.text);
  con.warning_beep();
  if (!message.advice.empty()) con.line(message.advice);
}

/// Shows a numeric fault's classic message ("Overflow", "Division by zero",
/// "Illegal function call") on a line of its own; the section then goes on to
/// its closing question, as after "ABORTED".
inline void show_fault(Console& con, Fault fault) {
  if (con.screen().column() != 1) con.line();
  con.line(fault_message(fault));
}

}  // namespace korvex
