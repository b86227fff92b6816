#pragma once
// The printer channel. Hard copies are printed on a device that is opened at
// the first hard-copy line and kept open; every completed line reaches the
// device before the program goes on, so a failure loses nothing printed
// before it. A failure stops the program (ProgramStop) with one of the
// messages of the old printer port.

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

/// The printer device named by KORVEX_PRINTER, or the file KORVEX.PRN in the
/// current directory; opened for appending, never truncated.
std::string printer_path_from_environment();

/// A printer device, a FIFO or a plain file at `path`.
std::unique_ptr<PrinterDevice> make_file_printer(std::string path);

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
