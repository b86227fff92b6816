// What the screen shows when the program stops, and the rule for results that
// are not finite numbers.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "frame/dialogue.h"
#include "frame/program_stop.h"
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

TEST(StopSequence, EndOfInputAndSignalsShowNothing) {
  Session s("");
  show_stop_sequence(s.con(), ProgramStop::end_of_input());
  show_stop_sequence(s.con(), ProgramStop::terminated(15));
  EXPECT_EQ(s.transcript(), "");
  EXPECT_EQ(ProgramStop::terminated(15).exit_status(), 143);
  EXPECT_EQ(ProgramStop::terminated(1).exit_status(), 129);
  EXPECT_EQ(ProgramStop::user_break().exit_status(), 130);
}

TEST(Arithmetic, StoreRoundsOnceAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(store(1.0 / 3.0), 1.0f / 3.0f);
  EXPECT_EQ(store(3.4028235e38), FLT_MAX);
  EXPECT_THROW(store(3.5e38), NumericFault);
  EXPECT_THROW(store(-1e39), NumericFault);
  EXPECT_THROW(store(std::nan("")), NumericFault);
  EXPECT_EQ(store(1e-50), 0.0f);  // underflow is zero, as on the old console
}

TEST(Arithmetic, FaultsCarryTheClassicMessages) {
  auto message_of = [](auto&& step) -> std::string {
    try {
      step();
    } catch (const NumericFault& fault) {
      return std::string(fault.message());
    }
    return "";
  };
  EXPECT_EQ(message_of([] { store(1e300 * 1e10); }), "Overflow");
  EXPECT_EQ(message_of([] { divide(1, 0); }), "Division by zero");
  EXPECT_EQ(message_of([] { square_root(-1e-10); }), "Illegal function call");
  EXPECT_EQ(message_of([] { power(-2, 0.5); }), "Illegal function call");
  EXPECT_EQ(message_of([] { power(0, -1); }), "Division by zero");
  EXPECT_EQ(message_of([] { power(-2, 2); }), "");
  EXPECT_EQ(square_root(0), 0);
}

TEST(RunCalculation, AFaultEndsThePassWithItsMessageOnALineOfItsOwn) {
  Session s("");
  bool finished = false;
  run_calculation(s.con(), [&] {
    s.con().put("The inductance of this coil is");
    s.con().line(store(divide(1, 0)));
    finished = true;
  });
  s.con().line("Do another Y or N");
  EXPECT_FALSE(finished);
  EXPECT_EQ(s.transcript(), "The inductance of this coil is\nDivision by zero\nDo another Y or N\n");
}

}  // namespace
}  // namespace korvex
