#pragma once
// The whole program over a given backend and printer: the main menu until
// choice 12 or a stop. main() uses it with the real terminal or streams; tests
// and the fuzzer use it in-process.

namespace korvex {

class Backend;
class PrinterDevice;

/// Runs KORVEX and returns its exit status: 0 after main-menu choice 12,
/// otherwise the status of the stop that ended it (see ProgramStop). After a
/// stop the stop sequence has been shown.
int run_program(Backend& backend, PrinterDevice& printer_device);

}  // namespace korvex
