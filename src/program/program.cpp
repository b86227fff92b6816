#include "program/program.h"

#include "frame/console.h"
#include "program/main_menu.h"
#include "frame/program_stop.h"

namespace korvex {

int run_program(Backend& backend, PrinterDevice& printer_device) {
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
