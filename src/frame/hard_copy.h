#pragma once
// The printer channel. Hard copies are printed on a device that is opened at
// the first hard-copy line and kept open, or handed to a print spooler as one
// job per sheet; every completed line reaches the device or the spooler
// before the program goes on, so a failure loses nothing printed before it.
// A failure stops the program (ProgramStop) with one of the messages of the
// old printer port.

#include <memory>
#include <string>
#include <string_view>

#include "rules/line_output.h"

namespace korvex {

/// A printer failure, with the message the user sees.
struct PrinterFault {
  std::string message;  ///< "Device unavailable", "Device timeout", "Out of paper", ...
};

/// Where printed lines go. Every operation throws PrinterFault on failure.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  virtual void open() = 0;
  /// Writes all of `bytes` (one line with its CR LF) before returning.
  virtual void write(std::string_view bytes) = 0;
  /// The sheet written since the last call is complete. A spooler completes
  /// its job here; a device or a file has nothing to do.
  virtual void end_sheet() {}
};

/// The printer named by KORVEX_PRINTER (a device or file path, or "|" and a
/// command), or the file KORVEX.PRN in the current directory.
std::string printer_path_from_environment();

/// The printer that `name` names: a print command when it starts with "|",
/// otherwise a device or file (make_file_printer).
std::unique_ptr<PrinterDevice> make_printer(const std::string& name);

/// A printer device, a FIFO or a plain file at `path`; opened for appending,
/// never truncated.
std::unique_ptr<PrinterDevice> make_file_printer(std::string path);

/// A print spooler: `command` is run by /bin/sh when a sheet starts; the
/// sheet's lines go to its standard input, which is closed at the end of the
/// sheet, and the program waits for the command there, so that each sheet is
/// one print job. What the command writes on its standard output (a
/// spooler's "request id" receipt) is discarded; its standard error is the
/// program's. A command that cannot be run (shell status 126 or 127) is
/// "Device unavailable"; another non-zero status, an end by a signal, or a
/// command that leaves part of the sheet unread is "Device fault".
std::unique_ptr<PrinterDevice> make_spooler_printer(std::string command);

/// The message of the old printer port for an error number of open or write.
std::string printer_message_for_errno(int error_number);

class HardCopy : private LineSink, public LineOutput {
 public:
  explicit HardCopy(PrinterDevice& device)
      : LineOutput(static_cast<LineSink&>(*this)), device_(device) {}

 private:
  int column() const override { return static_cast<int>(pending_.size()) + 1; }
  void write(std::string_view text) override;
  void end_line() override;
  void sheet_ended() override;
  void send_line();

  PrinterDevice& device_;
  std::string pending_;
  bool opened_ = false;
  long lines_sent_ = 0;
  unsigned long bytes_sent_ = 0;
};

}  // namespace korvex
