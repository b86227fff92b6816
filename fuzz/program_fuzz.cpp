// The whole program in-process, from the main menu, over arbitrary input: the
// input is split into lines (as a script would pipe them) and fed to stream
// mode with the printer kept in memory.
//
// Kept for every input: the program ends with status 0 (choice 12) or 2 (end
// of input); no row is longer than 80 characters; the program's own text
// never shows "inf" or "nan"; it never writes on and on without asking for
// input; and the printed sheets keep the same rules.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "program/program.h"
#include "support/output_check.h"
#include "support/session.h"

namespace {

using korvex::fuzz::check;

/// Discards the stream: the checks watch the rows as they are written.
class NullSink : public korvex::ByteSink {
 public:
  void write(std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvex::testing::StringLineSource input(std::string(reinterpret_cast<const char*>(data), size));
  NullSink output;
  korvex::testing::CheckingBackend backend(input, output);
  korvex::testing::MemoryPrinter printer;
  const int status = korvex::run_program(backend, printer);
  check(status == 0 || status == 2, "exit status " + std::to_string(status));
  check(backend.fault().empty(), backend.fault());
  const std::string printed = korvex::testing::printed_fault(printer.printed);
  check(printed.empty(), printed);
  return 0;
}
