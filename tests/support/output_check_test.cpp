// The checks the monkey and the program fuzzer rely on catch what they are
// for, and nothing the program rightly shows.

#include "support/output_check.h"

#include <gtest/gtest.h>

#include "frame/program_stop.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

TEST(OutputCheck, NotANumberWordsOnlyAsWordsOfTheirOwn) {
  for (const char* text : {" inf ", "-inf", "NaN", "x=nan.", "Infinity", "INF)", "nan"}) {
    EXPECT_TRUE(has_not_a_number_word(text)) << text;
  }
  // The letters may sit inside a longer word, as in "infer" and "banana"; the number has only the
  // "E" of its exponent as a word.
  for (const char* text : {"Program information", "nanny", "infer", "confine", "banana", "1.5E+38 ", ""}) {
    EXPECT_FALSE(has_not_a_number_word(text)) << text;
  }
}

TEST(OutputCheck, RowsOver80CharactersAndNotANumberTextAreFaults) {
  struct Case {
    std::string written;
    bool fault;
  };
  // 80 is the widest row allowed, and a form feed ends a row as a newline does, so two rows of 80
  // around one pass.
  const Case cases[] = {
      {std::string(80, 'x') + "\n", false},
      {std::string(81, 'x') + "\n", true},
      {std::string(80, 'x') + "\a\f" + std::string(80, 'y'), false},  // beeps take no place
      {std::string(81, 'x'), true},                                   // a row still open counts
      {"The value is  nan volts\n", true},
      {"\fThe value is -inf \n", true},
      {"Program information\n", false},
  };
  for (const Case& c : cases) {
    StringByteSink next;
    CheckingSink sink(next, 1000);
    sink.write(c.written);
    EXPECT_EQ(!sink.fault().empty(), c.fault) << c.written;
    EXPECT_EQ(next.text, c.written);  // passed on unchanged
  }
}

TEST(OutputCheck, TheEchoOfATypedLineIsNoFaultButCountsForTheRow) {
  StringByteSink next;
  CheckingSink sink(next, 1000);
  sink.write("? ");
  sink.set_echo(true);
  // The row is "? nan", but its checked text is "? " and one NUL, so no word is found.
  sink.write("nan");
  sink.set_echo(false);
  sink.write("\n");
  EXPECT_EQ(sink.fault(), "");

  sink.write("? ");
  sink.set_echo(true);
  // Two characters of prompt and 79 of echo make 81, one over the limit.
  sink.write(std::string(79, '9'));
  sink.set_echo(false);
  sink.write("\n");
  EXPECT_NE(sink.fault(), "");
}

TEST(OutputCheck, OutputWithoutInputStopsTheRun) {
  StringByteSink next;
  CheckingSink sink(next, 100);
  sink.write(std::string(60, 'x') + "\n");
  // Each write is 61 bytes. Without this reset the second would bring the count to 122, over the
  // limit of 100, and throw too early.
  sink.input_read();
  sink.write(std::string(60, 'x') + "\n");
  EXPECT_THROW(sink.write(std::string(60, 'x') + "\n"), ProgramStop);
  EXPECT_NE(sink.fault(), "");
  // The sink has stopped by now and just passes these bytes on.
  EXPECT_NO_THROW(sink.write("more"));  // once only
}

TEST(OutputCheck, AWriteOnRowTwentyFiveIsAFaultAndTheScrollingAreaIsNot) {
  // Row 24 is the last one that scrolls and row 25 the first beyond it, which tests both sides of
  // the comparison.
  for (const int row : {24, 25}) {
    StringLineSource input("");
    StringByteSink output;
    CheckingBackend backend(input, output);
    Screen screen;
    screen.set_observer(&backend);
    // Ordinary output at the bottom of the scrolling area, then one row placed.
    for (int i = 0; i < 30; ++i) {
      screen.put("line");
      screen.end_line();
    }
    screen.move_to(row, 1);
    screen.put("x");
    EXPECT_EQ(backend.fault().empty(), row == 24) << "row " << row << ": " << backend.fault();
    screen.set_observer(nullptr);
  }
}

TEST(OutputCheck, PrintedLinesOver80CharactersOrWithNanAreFaults) {
  // The CR LF is not part of the line's length, so 80 asterisks pass.
  EXPECT_EQ(printed_fault("THE WINDING LENGTH IS 20 INCHES\r\n" + std::string(80, '*') + "\r\n"), "");
  EXPECT_NE(printed_fault(std::string(81, '*') + "\r\n"), "");
  EXPECT_NE(printed_fault("OK\r\nTHE INDUCTANCE IS NAN UH.\r\n"), "");
}

}  // namespace
}  // namespace korvex::testing
