// Usage errors that leave nothing to find by trial: every missing option in
// one message, in the order --help lists them, and the name meant when an
// option, a command or a calculation is mistyped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/korvex_process.h"

namespace korvex {
namespace {

using testing::ProcessRun;

ProcessRun run(const std::vector<std::string>& args) {
  const testing::TemporaryDirectory dir;
  return testing::run_korvex_command(args, dir.path());
}

TEST(UsageMessages, EveryMissingOptionInOneMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      // A neon coil from nothing: the transformer's current is needed by
      // the word given, and comes in its place in the options' order.
      {{"coil", "--transformer", "neon"},
       "korvex coil: missing 8 options:\n"
       "  --length IN (winding length)\n"
       "  --diameter IN (winding diameter)\n"
       "  --gauge GAUGE (enameled wire gauge)\n"
       "  --voltage V (transformer secondary R.M.S. voltage)\n"
       "  --current MA (maximum secondary current)\n"
       "  --conductor-diameter IN (primary conductor diameter)\n"
       "  --spacing IN (turn to turn spacing)\n"
       "  --clearance IN (from the secondary to the inside turn)\n"
       "Try 'korvex coil --help'\n"},
      // Without the word, the options that hang on it are not named; a wrong
      // value is not named either once an option before it is missing.
      {{"matching", "--current", "3O"},
       "korvex matching: missing 2 options:\n"
       "  --voltage V (transformer secondary R.M.S. voltage)\n"
       "  --transformer (one of neon or pole)\n"
       "Try 'korvex matching --help'\n"},
      // A wrong value before the first missing option is named as before.
      {{"secondary", "--length", "20x"},
       "korvex secondary: --length takes a length (in, ft, mm, cm, m): '20x'\nTry 'korvex secondary --help'\n"},
      // One missing option: the message it always had.
      {{"secondary", "--length", "20", "--gauge", "24"},
       "korvex secondary: missing --diameter IN (winding diameter)\nTry 'korvex secondary --help'\n"},
      {{"matching", "--transformer", "pole"},
       "korvex matching: missing 2 options:\n"
       "  --voltage V (transformer secondary R.M.S. voltage)\n"
       "  --va VA (continuous V.A. rating)\n"
       "Try 'korvex matching --help'\n"},
  };
  for (const Case& c : cases) {
    const ProcessRun got = run(c.args);
    EXPECT_EQ(got.status, 64) << c.err;
    EXPECT_EQ(got.err, c.err);
  }
}

TEST(UsageMessages, DidYouMean) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"secondary", "--lenght", "20", "--diameter", "5", "--gauge", "24"},
       "korvex secondary: unknown option '--lenght' (did you mean '--length'?)\nTry 'korvex secondary --help'\n"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--jsno"},
       "korvex secondary: unknown option '--jsno' (did you mean '--json'?)\nTry 'korvex secondary --help'\n"},
      {{"coil", "--spaceing=.25"},
       "korvex coil: unknown option '--spaceing=.25' (did you mean '--spacing'?)\nTry 'korvex coil --help'\n"},
      {{"secondary", "--colour", "red"},
       "korvex secondary: unknown option '--colour'\nTry 'korvex secondary --help'\n"},
      {{"secondry"}, "korvex: unknown command 'secondry' (did you mean 'secondary'?)\nTry 'korvex --help'\n"},
      {{"ohmslaw"}, "korvex: unknown command 'ohmslaw' (did you mean 'ohms-law'?)\nTry 'korvex --help'\n"},
      {{"bogus"}, "korvex: unknown command 'bogus'\nTry 'korvex --help'\n"},
      {{"--hlep"}, "korvex: unknown option '--hlep' (did you mean '--help'?)\nTry 'korvex --help'\n"},
      {{"capacitor", "rolld"},
       "korvex: capacitor: unknown calculation 'rolld' (did you mean 'rolled'?)\nTry 'korvex --help'\n"},
      {{"capacitor", "round"},
       "korvex: capacitor: unknown calculation 'round' (one of flat, rolled)\nTry 'korvex --help'\n"},
  };
  for (const Case& c : cases) {
    const ProcessRun got = run(c.args);
    EXPECT_EQ(got.status, 64) << c.err;
    EXPECT_EQ(got.err, c.err);
  }
}

}  // namespace
}  // namespace korvex
