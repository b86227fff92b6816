// What the screen shows when the program stops, and the rule for results that
// are not finite numbers.

#include "frame/program_stop.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "frame/dialogue.h"
#include "support/output_check.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::Session;

TEST(StopSequence, PrinterFailureReportLineThenTheClosingPrompt) {
  Session s("x");  // the key that is waited for
  s.con().line("DO YOU WISH A HARD COPY Y OR N");
  show_stop_sequence(s.con(), ProgramStop::printer_failure("Device timeout", 2, 0x1A2));
  EXPECT_EQ(s.transcript(),
            "DO YOU WISH A HARD COPY Y OR N\n"
            "\n"
            "Device timeout in line 2 of module KORVEX   at address 0000:01A2\n"
            "\n"
            "Hit any key to return to system\n");
}

TEST(StopSequence, BreakShowsStarBreakAtTheCursor) {
  Session s("");
  s.con().put("? 12");
  show_stop_sequence(s.con(), ProgramStop::user_break());
  EXPECT_EQ(s.transcript(), "? 12*Break*\n\nHit any key to return to system\n");
}

/// Stream mode that keeps what it is asked to repeat after the program, and
/// checks that nothing is written on row 25.
class RepeatingBackend : public testing::CheckingBackend {
 public:
  using CheckingBackend::CheckingBackend;
  void repeat_after_exit(std::string_view line) override { repeated.emplace_back(line); }
  std::vector<std::string> repeated;
};

TEST(StopSequence, AtTheBottomOfTheScreenItScrollsAndItsReportIsRepeatedAfterTheProgram) {
  const struct {
    ProgramStop stop;
    std::vector<std::string> last_rows;  ///< rows 21 to 24
    std::vector<std::string> repeated;
  } cases[] = {
      {ProgramStop::user_break(), {"? 34*Break*", "", "Hit any key to return to system", ""}, {"*Break*"}},
      {ProgramStop::printer_failure("Out of paper", 4, 0x10),
       {"Out of paper in line 4 of module KORVEX   at address 0000:0010", "", "Hit any key to return to system", ""},
       {"Out of paper in line 4 of module KORVEX   at address 0000:0010"}},
      // These show nothing, and leave nothing to repeat.
      {ProgramStop::end_of_input(), {"row  21", "row  22", "row  23", "? 34"}, {}},
      {ProgramStop::terminated(15), {"row  21", "row  22", "row  23", "? 34"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stop.what());
    testing::StringLineSource input("k");
    testing::StringByteSink output;
    RepeatingBackend backend(input, output);
    testing::MemoryPrinter device;
    HardCopy printer(device);
    Console con(backend, printer);
    for (int row = 1; row < 24; ++row) con.line("row ", static_cast<float>(row));
    con.put("? 34");
    ASSERT_EQ(con.screen().row(), 24);
    show_stop_sequence(con, c.stop);
    EXPECT_EQ(backend.fault(), "");
    std::vector<std::string> last_rows;
    for (int row = 21; row <= 24; ++row) last_rows.push_back(con.screen().row_trimmed(row));
    EXPECT_EQ(last_rows, c.last_rows);
    EXPECT_EQ(con.screen().row_trimmed(25), "");
    EXPECT_EQ(backend.repeated, c.repeated);
  }
}

TEST(StopSequence, EndOfInputAndSignalsShowNothing) {
  Session s("");
  show_stop_sequence(s.con(), ProgramStop::end_of_input());
  show_stop_sequence(s.con(), ProgramStop::terminated(15));
  EXPECT_EQ(s.transcript(), "");
  EXPECT_EQ(ProgramStop::terminated(15).exit_status(), 143);
  EXPECT_EQ(ProgramStop::terminated(1).exit_status(), 129);
  EXPECT_EQ(ProgramStop::user_break().exit_status(), 130);
}

// A fault's message goes on a line of its own, after a line that a report
// had begun.
TEST(ShowFault, OnALineOfItsOwn) {
  Session s("");
  s.con().put("The inductance of this coil is");
  show_fault(s.con(), Fault::DivisionByZero);
  show_fault(s.con(), Fault::Overflow);
  EXPECT_EQ(s.transcript(), "The inductance of this coil is\nDivision by zero\nOverflow\n");
}

}  // namespace
}  // namespace korvex
