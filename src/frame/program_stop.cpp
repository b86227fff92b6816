#include "frame/program_stop.h"

#include <cstdio>

#include "frame/console.h"

namespace korvex {

ProgramStop ProgramStop::end_of_input() { return ProgramStop(Kind::EndOfInput, {}, 0, 0, 0); }

ProgramStop ProgramStop::user_break() { return ProgramStop(Kind::Break, {}, 0, 0, 0); }

ProgramStop ProgramStop::printer_failure(std::string message, long line, unsigned long address) {
  return ProgramStop(Kind::PrinterFailure, std::move(message), line, address, 0);
}

ProgramStop ProgramStop::terminated(int signal_number) {
  return ProgramStop(Kind::Terminated, {}, 0, 0, signal_number);
}

int ProgramStop::exit_status() const {
  switch (kind_) {
    case Kind::EndOfInput: return 2;
    case Kind::Break: return 130;
    case Kind::PrinterFailure: return 1;
    case Kind::Terminated: return 128 + signal_;
  }
  return 1;
}

std::string ProgramStop::report_line() const {
  // The old run-time's error report: message, program line, module name in
  // eight characters and the failing code location as segment:offset. Here
  // the line is the ordinal of the printed line that failed and the address
  // the printer file offset it was written at.
  char address[16];
  std::snprintf(address, sizeof address, "%04lX:%04lX", (address_ >> 16) & 0xFFFFu, address_ & 0xFFFFu);
  return message_ + " in line " + std::to_string(line_) + " of module KORVEX   at address " + address;
}

const char* ProgramStop::what() const noexcept {
  switch (kind_) {
    case Kind::EndOfInput: return "end of input";
    case Kind::Break: return "break";
    case Kind::PrinterFailure: return "printer failure";
    case Kind::Terminated: return "terminated by a signal";
  }
  return "stop";
}

void show_stop_sequence(Console& con, const ProgramStop& stop) {
  std::string report;
  switch (stop.kind()) {
    case ProgramStop::Kind::Break: report = "*Break*"; break;
    case ProgramStop::Kind::PrinterFailure:
      con.line();
      report = stop.report_line();
      break;
    case ProgramStop::Kind::EndOfInput:
    case ProgramStop::Kind::Terminated: return;
  }
  con.line(report);
  con.backend().repeat_after_exit(report);
  con.line();
  con.put("Hit any key to return to system");
  con.backend().wait_for_any_key();
  con.line();
}

}  // namespace korvex
