// The dialogue monkey: thousands of random sessions in stream mode, in-process
// through run_program and a few hundred through the built program. Choices,
// numbers of every magnitude and sign, bad text, long and empty lines, yes
// and no, either at random or as random changes to a session through every
// section (so that the monkey gets past the questions' limits into the
// results and the sheets). Every session must end with status 0 or 2, never
// show a row longer than 80 characters or "inf" or "nan", and never write on
// without asking for input; it ends when its lines run out. The seeds are
// fixed: a failure names its seed and its input.

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "program/program.h"
#include "support/korvex_process.h"
#include "support/output_check.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

const char* const kSectionTitles[] = {
    "SECONDARY COIL DESIGN",
    "TRANSFORMER/CAPACITOR MATCHING",
    "MULTIPLE SERIES GAP DESIGN",
    "CAPACITOR CONSTRUCTION",
    "FLAT SPIRAL PRIMARY",
    "Program information",
    "TOROID REFERENCE CHART",
    "ROTARY GAP CALCULATIONS",
    "SPHERE TERMINAL",
    "FORMULAS + WIRE CHART",
    "SPARK LENGTH VRS POWER",
    "SELENOID COIL INDUCTANCE",
    "Spiral coil inductance",
    "BASIC OHMS LAW",
    "ENAMELED WIRE CHART",
    "RESONATE FREQUENCY",
    "FLAT PLATE CAPACITOR",
    "ROLLED CAPACITOR",
};

const char* const kFaults[] = {"Overflow", "Division by zero"};

class Monkey {
 public:
  /// `letters`: whether random text may hold letters. Sessions run through
  /// the built program are checked on their whole output, echo included, so
  /// their random text must not spell "inf" or "nan" by chance.
  Monkey(unsigned seed, bool letters) : random_(seed), letters_(letters) {}

  std::string session(const std::vector<std::string>& script) {
    std::vector<std::string> lines;
    if (chance(3)) {
      const std::size_t count = 1 + below(150);
      for (std::size_t i = 0; i < count; ++i) lines.push_back(line());
    } else {
      // The scripted session, changed here and there and cut anywhere.
      const std::size_t rate = 4 + below(30);
      for (const std::string& scripted : script) {
        if (chance(rate)) continue;                 // dropped
        if (chance(rate)) lines.push_back(line());  // an extra line
        lines.push_back(chance(rate) ? line() : scripted);
      }
      if (chance(2)) lines.resize(below(lines.size() + 1));
    }
    std::string input;
    for (const std::string& l : lines) input += l + "\n";
    if (!input.empty() && chance(10)) input.pop_back();  // a last line without its end
    return input;
  }

 private:
  bool chance(std::size_t one_in) { return below(one_in) == 0; }
  std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }
  template <std::size_t N>
  const char* pick(const char* const (&from)[N]) {
    return from[below(N)];
  }

  std::string number() {
    static const char* const kFixed[] = {"0",      "-0",    "1E38",   "-1E38",    "3.4E38", "-3.4E38",     "1E-38",
                                         "-1E-38", "1E-45", "2.5",    "-2.5",     "0.5",    "11.5",        "12.5",
                                         ".001",   "1E-4",  "255",    "256",      "-1",     "65536",       "1D3",
                                         "&H1F",   "&O17",  "1.5E+5", "99999999", ".5E-40", "3.4028236E38"};
    switch (below(5)) {
      case 0: return pick(kFixed);
      case 1: return std::to_string(static_cast<int>(below(13)));  // a menu choice
      case 2: return std::to_string(static_cast<long>(below(100000)) - 20000);
      default: {
        // Any magnitude: digits, a point, an exponent from -45 to 38.
        std::string text = chance(3) ? "-" : "";
        text += std::to_string(below(10000));
        if (chance(2)) text.insert(text.size() - below(text.size()), ".");
        if (chance(2)) text += "E" + std::to_string(static_cast<int>(below(84)) - 45);
        return text;
      }
    }
  }

  std::string text() {
    static const char* const kWords[] = {"y",   "n",   "Y",       "N",   "yes", "\"y\"", "\"Y", " y ",
                                         "abc", "1,2", "\"a,b\"", "12x", "--5", "1e",    "+",   ".",
                                         "E5",  "\"",  "\t",      "y,n", "1 2", "&",     "&H",  "D"};
    if (!chance(4)) return pick(kWords);
    // A long line, over the 255 characters the input line takes.
    const std::string alphabet = letters_ ? "abcdefghijklmnopqrstuvwxyz0123456789 .,-+E\"" : "0123456789 .,-+E\"";
    std::string long_line(200 + below(200), ' ');
    for (char& ch : long_line) ch = alphabet[below(alphabet.size())];
    return long_line;
  }

  std::string line() {
    switch (below(4)) {
      case 0: return "";
      case 1: return text();
      default: return number();
    }
  }

  std::mt19937 random_;
  bool letters_;
};

std::vector<std::string> script_lines() {
  const std::string text = read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/every-section-input.txt");
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

std::string shown(std::string input) {
  for (std::size_t i = 0; (i = input.find('\n', i)) != std::string::npos;) input.replace(i, 1, "\\n"), i += 2;
  return input;
}

TEST(DialogueMonkey, ThousandsOfSessionsInProcess) {
  const std::vector<std::string> script = script_lines();
  std::map<std::string, int> reached;
  int exits = 0;
  constexpr unsigned kSessions = 6000;
  for (unsigned seed = 1; seed <= kSessions; ++seed) {
    const std::string input = Monkey(seed, true).session(script);
    StringLineSource source(input);
    StringByteSink sink;
    CheckingBackend backend(source, sink);
    MemoryPrinter printer;
    const int status = run_program(backend, printer);
    backend.flush();
    ASSERT_TRUE(status == 0 || status == 2) << "seed " << seed << ": status " << status << "\ninput: " << shown(input);
    ASSERT_EQ(backend.fault(), "") << "seed " << seed << "\ninput: " << shown(input);
    ASSERT_EQ(printed_fault(printer.printed), "") << "seed " << seed << "\ninput: " << shown(input);
    exits += status == 0;
    for (const char* title : kSectionTitles) reached[title] += sink.text.find(title) != std::string::npos;
    for (const char* fault : kFaults) reached[fault] += sink.text.find(fault) != std::string::npos;
    reached["a printed sheet"] += !printer.printed.empty();
  }
  // The monkey got everywhere: into every section, to results that overflow
  // and to the printer, and out by choice 12 as well as by end of input.
  for (const char* title : kSectionTitles) EXPECT_GE(reached[title], 20) << title;
  for (const char* fault : kFaults) EXPECT_GE(reached[fault], 5) << fault;
  EXPECT_GE(reached["a printed sheet"], 20);
  EXPECT_EQ(reached.size(), std::size(kSectionTitles) + std::size(kFaults) + 1);
  EXPECT_GT(exits, 100);
  EXPECT_LT(exits, static_cast<int>(kSessions) - 100);
}

/// The rows of a stream transcript, the clears and beeps taken out.
std::vector<std::string> transcript_rows(const std::string& out) {
  std::vector<std::string> rows(1);
  for (char ch : out) {
    if (ch == '\n' || ch == '\f') {
      rows.emplace_back();
    } else if (ch != '\a') {
      rows.back() += ch;
    }
  }
  return rows;
}

TEST(DialogueMonkey, HundredsOfSessionsThroughTheBuiltProgram) {
  const std::vector<std::string> script = script_lines();
  for (unsigned seed = 100001; seed <= 100300; ++seed) {
    const std::string input = Monkey(seed, false).session(script);
    TemporaryDirectory dir;
    const ProcessRun run = run_korvex(input, dir.path(), "KORVEX_PRINTER='" + dir.path() + "/printer'");
    const std::string where = "seed " + std::to_string(seed) + "\ninput: " + shown(input);
    ASSERT_FALSE(run.hung) << where;
    ASSERT_TRUE(run.status == 0 || run.status == 2) << "status " << run.status << ", " << where;
    EXPECT_EQ(run.err, run.status == 2 ? "korvex: end of input\n" : "") << where;
    for (const std::string& row : transcript_rows(run.out)) {
      ASSERT_LE(row.size(), 80u) << row << "\n" << where;
      ASSERT_FALSE(has_not_a_number_word(row)) << row << "\n" << where;
    }
    ASSERT_EQ(printed_fault(read_file(dir.path() + "/printer")), "") << where;
  }
}

}  // namespace
}  // namespace korvex::testing
