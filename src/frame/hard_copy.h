#pragma once
// The printer channel. Hard copies are printed on a device that is opened at
// the first hard-copy line and kept open, or handed to a print spooler as one
// job per sheet; every completed line reaches the device or the spooler
// before the program goes on, so a failure loses nothing printed before it.
// A failure stops the program (ProgramStop) with one of the messages of the
// old printer port.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "rules/line_output.h"

namespace korvex {

/// A printer failure, with the message the user sees.
struct PrinterFault {
  std::string message;  ///< "Device unavailable", "Device timeout", "Out of paper", ...
};

/// Told when a printer is about to wait.
class PrinterWaitNotice {
 public:
  virtual ~PrinterWaitNotice() = default;
  virtual void printer_waits() = 0;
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

  /// `notice` is told before the device waits for the printer or for a
  /// print job, so that what the program has shown so far is seen during the
  /// wait (stream mode holds its rows back until it waits for input); none
  /// with nullptr.
  void set_wait_notice(PrinterWaitNotice* notice) { wait_notice_ = notice; }

 protected:
  void notify_wait() const;

 private:
  PrinterWaitNotice* wait_notice_ = nullptr;
};

/// How long a printer may take no more of a line, and a print job may run
/// after its sheet has ended, before it is "Device timeout".
inline constexpr std::chrono::milliseconds kDefaultPrinterTimeout{10000};

/// The printer timeout that KORVEX_PRINTER_TIMEOUT's text gives, in seconds
/// (a decimal number above 0; at most a day); kDefaultPrinterTimeout for no
/// text or any other.
std::chrono::milliseconds printer_timeout_from(const char* seconds);

/// printer_timeout_from(KORVEX_PRINTER_TIMEOUT).
std::chrono::milliseconds printer_timeout_from_environment();

/// The printer named by KORVEX_PRINTER (a device or file path, or "|" and a
/// command), or the file KORVEX.PRN in the current directory.
std::string printer_path_from_environment();

/// The printer that `name` names: a print command when it starts with "|",
/// otherwise a device or file (make_file_printer), with the environment's
/// timeout.
std::unique_ptr<PrinterDevice> make_printer(const std::string& name);

/// A printer device, a FIFO or a plain file at `path`; opened for appending,
/// never truncated. A line it takes none of for `timeout` is "Device timeout".
std::unique_ptr<PrinterDevice> make_file_printer(std::string path,
                                                 std::chrono::milliseconds timeout = kDefaultPrinterTimeout);

/// A print spooler: `command` is run by /bin/sh when a sheet starts; the
/// sheet's lines go to its standard input, which is closed at the end of the
/// sheet, and the program waits for the command there, so that each sheet is
/// one print job. What the command writes on its standard output (a
/// spooler's "request id" receipt) is discarded; its standard error is the
/// program's. A command that cannot be run (shell status 126 or 127) is
/// "Device unavailable"; another non-zero status, an end by a signal, or a
/// command that leaves part of the sheet unread is "Device fault". A command
/// that takes no more of the sheet for `timeout`, or has not ended `timeout`
/// after its input was closed (it hangs, or it was stopped), is "Device
/// timeout": it is ended then, with every process it started (the job runs
/// in a process group of its own), so that it prints nothing later.
std::unique_ptr<PrinterDevice> make_spooler_printer(std::string command,
                                                    std::chrono::milliseconds timeout = kDefaultPrinterTimeout);

/// The message of the old printer port for an error number of open or write.
std::string printer_message_for_errno(int error_number);

class HardCopy : private LineSink, public LineOutput {
 public:
  explicit HardCopy(PrinterDevice& device) : LineOutput(static_cast<LineSink&>(*this)), device_(device) {}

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
