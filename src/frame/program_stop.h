#pragma once
// The ways the program stops other than main-menu choice 12. Each is thrown
// where it happens, travels as one exception type and is caught only in main,
// which shows the stop sequence where one is due and restores the terminal.

#include <exception>
#include <string>

namespace korvex {

class Console;

class ProgramStop : public std::exception {
 public:
  enum class Kind {
    EndOfInput,      ///< standard input ended or the terminal went away
    Break,           ///< Ctrl-C or SIGINT
    PrinterFailure,  ///< the printer device failed
    Terminated,      ///< SIGTERM or SIGHUP
  };

  static ProgramStop end_of_input();
  static ProgramStop user_break();
  /// `line` and `address` are diagnostics for the stop report line.
  static ProgramStop printer_failure(std::string message, long line, unsigned long address);
  static ProgramStop terminated(int signal_number);

  Kind kind() const { return kind_; }
  /// 0 never; 1 printer failure, 2 end of input, 130 break, 128 + signal otherwise.
  int exit_status() const;
  /// The printer failure message ("Device timeout", ...), empty for other stops.
  const std::string& message() const { return message_; }
  /// The stop report line of a printer failure:
  /// "Device timeout in line 3 of module KORVEX   at address 0000:01A2".
  std::string report_line() const;
  const char* what() const noexcept override;

 private:
  ProgramStop(Kind kind, std::string message, long line, unsigned long address, int signal_number)
      : kind_(kind), message_(std::move(message)), line_(line), address_(address), signal_(signal_number) {}

  Kind kind_;
  std::string message_;
  long line_ = 0;
  unsigned long address_ = 0;
  int signal_ = 0;
};

/// Shows what a stop shows on the screen before the program ends: "*Break*" at
/// the cursor, or the report line of a printer failure, then "Hit any key to
/// return to system" and a wait for a key; the backend is asked to repeat
/// the report line after the program (Backend::repeat_after_exit) before the
/// wait, so that a signal during it loses nothing. End of input and
/// termination by a signal show nothing.
void show_stop_sequence(Console& con, const ProgramStop& stop);

}  // namespace korvex
