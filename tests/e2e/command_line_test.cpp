// The words of a command line that are wrong, named as they stand: the
// first word nothing takes (not an earlier word that reads the same), an
// option given more than once, an option given an empty value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

struct Case {
  std::vector<std::string> args;
  std::string message;
};

TEST(CommandLineWords, TheWrongWordIsNamed) {
  const std::vector<std::string> primary = {"primary", "--frequency",          "300", "--capacitance",
                                            "0.01",    "--secondary-diameter", "5",   "--conductor-diameter",
                                            "0.25"};
  const auto with = [](std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
  };
  const Case cases[] = {
      // The value 0.25 stands earlier too, as --conductor-diameter's.
      {with(primary, {"--spacin", "0.25"}), "korvex primary: unknown option '--spacin' (did you mean '--spacing'?)"},
      {with(primary, {"0.25", "--spacin"}), "korvex primary: unexpected argument '0.25'"},
      // A word with blanks in it, which the number rules allow in a value.
      {{"secondary", "--length", "1 0", "--diameter", "5", "--gauge", "24", "1 0"},
       "korvex secondary: unexpected argument '1 0'"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--length", "30"},
       "korvex secondary: --length is given twice"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--gauge=26", "--gauge", "28"},
       "korvex secondary: --gauge is given 3 times"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--inputs", "a.json", "--inputs", "b.json"},
       "korvex secondary: --inputs is given twice"},
      // Empty: not the next word taken as the value.
      {{"secondary", "--length=", "--diameter", "5", "--gauge", "24"}, "korvex secondary: --length has an empty value"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--shard="},
       "korvex secondary: --shard has an empty value"},
  };
  TemporaryDirectory dir;
  for (const Case& c : cases) {
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    const std::string command = c.args[0];
    EXPECT_EQ(run.status, 64) << c.message;
    EXPECT_EQ(run.err, c.message + "\nTry 'korvex " + command + " --help'\n");
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace korvex::testing
