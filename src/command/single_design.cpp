#include "command/single_design.h"

#include <memory>

#include "frame/hard_copy.h"
#include "frame/program_stop.h"

namespace korvex::command_detail {

void write_message(CommandStreams& streams, const VerdictMessage& message) {
  if (!message.text.empty()) streams.write_err(std::string(message.text) + "\n");
  if (!message.advice.empty()) streams.write_err(std::string(message.advice) + "\n");
}

int print_hard_copy(CommandStreams& streams, const std::function<void(LineOutput&)>& sheet) {
  const std::unique_ptr<PrinterDevice> device = make_printer(printer_path_from_environment());
  try {
    HardCopy printer(*device);
    sheet(printer);
  } catch (const ProgramStop& stop) {
    // A signal that came while a spooler was awaited ends the command
    // quietly, as it ends a sweep; a printer failure has its report line.
    if (stop.kind() == ProgramStop::Kind::PrinterFailure) streams.write_err(stop.report_line() + "\n");
    return stop.exit_status();
  }
  return 0;
}

}  // namespace korvex::command_detail
