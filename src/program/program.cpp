#include "program/program.h"

#include "frame/console.h"
#include "frame/program_stop.h"
#include "program/main_menu.h"

namespace korvex {
namespace {

// What the dialogue has shown is out before a print job is waited for: a
// stream-mode row is never held back by a slow or stalled job.
class ShowBeforePrinterWaits : public PrinterWaitNotice {
 public:
  ShowBeforePrinterWaits(Backend& backend, PrinterDevice& device) : backend_(backend), device_(device) {
    device_.set_wait_notice(this);
  }
  ~ShowBeforePrinterWaits() override { device_.set_wait_notice(nullptr); }
  ShowBeforePrinterWaits(const ShowBeforePrinterWaits&) = delete;
  ShowBeforePrinterWaits& operator=(const ShowBeforePrinterWaits&) = delete;
  void printer_waits() override { backend_.flush(); }

 private:
  Backend& backend_;
  PrinterDevice& device_;
};

}  // namespace

int run_program(Backend& backend, PrinterDevice& printer_device) {
  const ShowBeforePrinterWaits notice(backend, printer_device);
  HardCopy printer(printer_device);
  Console con(backend, printer);
  int status = 0;
  try {
    MainMenu(con);
  } catch (const ProgramStop& stop) {
    status = stop.exit_status();
    try {
      show_stop_sequence(con, stop);
    } catch (const ProgramStop&) {
      // The input ended or another signal came while the stop sequence waited
      // for its key: the program ends all the same, with the first stop's status.
    }
  }
  backend.flush();
  return status;
}

}  // namespace korvex
