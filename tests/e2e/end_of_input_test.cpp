// End of input after every single line of a session through every section:
// the built program, given only the first k lines, must stop at the question
// that finds no line, at once, with status 2 and "korvex: end of input" on
// standard error, having shown and printed exactly what the whole session
// shows and prints up to that question.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/console.h"
#include "support/korvex_process.h"

namespace {

using korvex::testing::ProcessRun;
using korvex::testing::read_file;
using korvex::testing::run_korvex;
using korvex::testing::TemporaryDirectory;

const std::string kSession = KORVEX_SOURCE_DIR "/tests/e2e/examples/every-section-input.txt";

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

struct Outcome {
  ProcessRun run;
  std::string printed;
};

Outcome run_lines(const std::vector<std::string>& lines, std::size_t count) {
  TemporaryDirectory dir;
  std::string input;
  for (std::size_t i = 0; i < count; ++i) input += lines[i] + "\n";
  Outcome outcome{run_korvex(input, dir.path(), "KORVEX_PRINTER='" + dir.path() + "/printer'"), {}};
  outcome.printed = read_file(dir.path() + "/printer");
  return outcome;
}

TEST(EndOfInput, AfterEveryLineOfASessionThroughEverySection) {
  const std::vector<std::string> lines = lines_of(read_file(kSession));
  ASSERT_GT(lines.size(), 100u);
  const Outcome full = run_lines(lines, lines.size());
  ASSERT_EQ(full.run.status, 0) << full.run.err;
  // Every main-menu choice was taken, and each section with a sheet printed it.
  for (const char* title :
       {"SECONDARY COIL DESIGN", "TRANSFORMER/CAPACITOR MATCHING", "MULTIPLE SERIES GAP DESIGN", "FLAT PLATE CAPACITOR",
        "ROLLED CAPACITOR", "FLAT SPIRAL PRIMARY", "Program information", "TOROID REFERENCE CHART",
        "ROTARY GAP CALCULATIONS", "SPHERE TERMINAL", "FORMULAS + WIRE CHART", "SPARK LENGTH VRS POWER"}) {
    EXPECT_NE(full.run.out.find(title), std::string::npos) << title;
  }
  for (const char* sheet :
       {"THE SECONDARY COIL SPECIFICATIONS", "TRANSFORMER/CAPACITOR MATCHING", "SERIES GAP SPECIFICATIONS",
        "OIL FILLED FLAT PLATE", "OIL FILLED ROLLED", "PRIMARY COIL/CIRCUIT"}) {
    EXPECT_NE(full.printed.find(sheet), std::string::npos) << sheet;
  }

  std::size_t previous = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    SCOPED_TRACE("input ends after " + std::to_string(k) + " of " + std::to_string(lines.size()) + " lines");
    const Outcome cut = run_lines(lines, k);
    ASSERT_FALSE(cut.run.hung);
    EXPECT_EQ(cut.run.status, 2);
    EXPECT_EQ(cut.run.err, "korvex: end of input\n");
    // The output is the whole session's up to the question that found no
    // line: it ends with that question's "? ", where the whole session goes
    // on with the echo of the next line.
    ASSERT_LE(cut.run.out.size(), full.run.out.size());
    ASSERT_EQ(full.run.out.compare(0, cut.run.out.size(), cut.run.out), 0);
    EXPECT_EQ(cut.run.out.substr(std::max<std::size_t>(cut.run.out.size(), 2) - 2), "? ");
    const std::string next = lines[k].substr(0, korvex::Console::kMaxInputLength);
    EXPECT_EQ(full.run.out.compare(cut.run.out.size(), next.size() + 1, next + "\n"), 0);
    EXPECT_GT(cut.run.out.size(), previous);
    previous = cut.run.out.size();
    // Nothing is printed beyond what the session had printed by then.
    ASSERT_EQ(full.printed.compare(0, cut.printed.size(), cut.printed), 0);
  }
}

}  // namespace
