// `korvex secondary` against the dialogue and the design function: the same
// rows as the screen, JSON values that are the design's own, and every
// status a script can meet.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "rules/number_format.h"
#include "secondary/secondary_coil_calc.h"
#include "support/command_check.h"
#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

std::string text_of(float value) {
  std::string text = format_free(value);
  return text.substr(1, text.size() - 2);  // without the sign position and the blank
}

struct Winding {
  float length;
  float diameter;
  float gauge;
};

std::vector<std::string> args_of(const Winding& w) {
  return {"secondary", "--length", text_of(w.length), "--diameter", text_of(w.diameter), "--gauge", text_of(w.gauge)};
}

// The dialogue's answers for a winding whose aspect ratio and gauge pass (the
// report starts on the screen cleared after the gauge): an
// accepted coil says no to the hard copy; a refused turn count is asked
// again for the length, where 0 abandons; a low coil is not tried again.
std::string answers_of(const Winding& w) {
  return "1\n" + text_of(w.length) + "\n" + text_of(w.diameter) + "\n" + text_of(w.gauge) + "\nn\n0\nn\n12\n";
}

void expect_same_rows(const Winding& w) {
  // A low coil's message is asked as a question on the screen.
  const SecondaryCoil coil = design_secondary_coil({w.length, w.diameter, w.gauge});
  expect_command_matches_dialogue(args_of(w), answers_of(w), "\f",
                                  coil.verdict != SecondaryCoilVerdict::NotEnoughInductance);
}

TEST(SecondaryCommand, RowsAreTheDialoguesRows) {
  const Winding table[] = {
      {20, 5, 24},           // the worked example
      {20, 5, 10},           // too few turns
      {21, 5, 30},           // too many turns
      {26.3264f, 6.1f, 14},  // just below 5 mH
      {26.3265f, 6.1f, 14},  // exactly 5 mH
      {18, 4, 26},           // aspect ratio exactly 4.5
      {5, 4, 30},            // aspect ratio exactly 1.25
  };
  for (const Winding& w : table) expect_same_rows(w);

  std::mt19937 random(20261230);
  std::uniform_real_distribution<float> length(3, 60);
  std::uniform_real_distribution<float> ratio(1.3f, 4.4f);
  std::uniform_int_distribution<int> gauge(5, 15);
  for (int i = 0; i < 150; ++i) {
    const float l = static_cast<float>(static_cast<int>(length(random) * 100)) / 100;
    const float d = static_cast<float>(static_cast<int>(l / ratio(random) * 1000)) / 1000;
    expect_same_rows({l, d, static_cast<float>(2 * gauge(random))});
  }
}

TEST(SecondaryCommand, JsonHoldsTheDesignsValues) {
  TemporaryDirectory dir;
  for (const Winding& w : {Winding{20, 5, 24}, Winding{20, 5, 10}, Winding{33.3f, 8.7f, 22}}) {
    std::vector<std::string> args = args_of(w);
    args.push_back("--json");
    const ProcessRun run = run_korvex_in_process(args, dir.path());
    const SecondaryCoil coil = design_secondary_coil({w.length, w.diameter, w.gauge});
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(run.status, coil.verdict == SecondaryCoilVerdict::Accepted ? 0 : 65);
    EXPECT_EQ(json["inputs"]["length"].get<float>(), w.length);
    EXPECT_EQ(json["verdict"], std::string(secondary_coil_verdict_key(coil.verdict)));
    for (const ResultField<SecondaryCoil>& field : secondary_coil_fields()) {
      const float value = field.value(coil);
      if (std::isnan(value)) {
        EXPECT_TRUE(json["results"][std::string(field.key)].is_null()) << field.key;
      } else {
        // Read back as a single, the shortest form is exactly the working value.
        EXPECT_EQ(json["results"][std::string(field.key)].get<float>(), value) << field.key;
      }
    }
  }
}

TEST(SecondaryCommand, Statuses) {
  TemporaryDirectory dir;
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"}, 0, ""},
      {{"secondary", "--length", "40", "--diameter", "5", "--gauge", "24"},
       65,
       "ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)\nSUGGEST L/D RATIO BETWEEN 2-1 AND 4-1\n"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "25"}, 65, "INVALID INPUT\n"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "0"},
       65,
       "INVALID INPUT WIRE GAUGE MUST BE 10-30 GA.\n"},
      {{"secondary", "--length", "1E38", "--diameter", "3E37", "--gauge", "10"}, 65, "Overflow\n"},
      {{"secondary", "--length", "0", "--diameter", "5", "--gauge", "24"},
       64,
       "korvex secondary: --length wants a positive number (IN), not '0'\nTry 'korvex secondary --help'\n"},
      {{"secondary", "--length", "-20", "--diameter", "5", "--gauge", "24"},
       64,
       "korvex secondary: --length wants a positive number (IN), not '-20'\nTry 'korvex secondary --help'\n"},
      {{"secondary", "--length", "20x", "--diameter", "5", "--gauge", "24"},
       64,
       "korvex secondary: --length takes a length (in, ft, mm, cm, m): '20x'\n"
       "Try 'korvex secondary --help'\n"},
      {{"secondary", "--length", "20", "--diameter", "5"},
       64,
       "korvex secondary: missing --gauge GAUGE (enameled wire gauge)\n"
       "Try 'korvex secondary --help'\n"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--colour"},
       64,
       "korvex secondary: unknown option '--colour'\nTry 'korvex secondary --help'\n"},
      {{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--json", "--csv"},
       64,
       "korvex secondary: --json and --csv exclude each other\nTry 'korvex secondary --help'\n"},
      {{"secondary", "--length"},
       64,
       "korvex secondary: --length wants a positive number (IN)\nTry 'korvex secondary --help'\n"},
  };
  for (const Case& c : cases) {
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    EXPECT_EQ(run.status, c.status) << c.args[2];
    EXPECT_EQ(refusal_message(run.err), c.err) << c.args[2];
  }
}

TEST(SecondaryCommand, OutputFailures) {
  TemporaryDirectory dir;
  const std::string args = " secondary --length 20 --diameter 5 --gauge 24";
  // A full disk: status 74 with the system's reason.
  int raw = std::system(("'" KORVEX_BINARY "'" + args + " >/dev/full 2>'" + dir.path() + "/err'").c_str());
  EXPECT_EQ(WEXITSTATUS(raw), 74);
  EXPECT_EQ(read_file(dir.path() + "/err"), "korvex: write error: No space left on device\n");
  // A reader that has gone: a sweep ends quietly, as a filter does.
  const std::string pipeline = "'" KORVEX_BINARY "' secondary --length 10:40:0.001 --diameter 5 --gauge 10:30:2 2>'" +
                               dir.path() + "/err' | head -1 >/dev/null; echo ${PIPESTATUS[0]} >'" + dir.path() +
                               "/status'";
  std::ofstream(dir.path() + "/pipeline.sh") << pipeline << "\n";
  ASSERT_EQ(std::system(("bash '" + dir.path() + "/pipeline.sh'").c_str()), 0);
  EXPECT_EQ(read_file(dir.path() + "/err"), "");
  EXPECT_EQ(read_file(dir.path() + "/status"), "141\n");  // ended by SIGPIPE, as filters end
}

TEST(SecondaryCommand, PrintSendsTheSheet) {
  TemporaryDirectory dir;
  const std::string sheet = dir.path() + "/sheet.prn";
  ProcessRun run = run_korvex_in_process({"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--print"},
                                         dir.path(), "KORVEX_PRINTER=" + sheet);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(sheet), read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN"));
  // A refused design prints nothing; a printer that cannot be opened stops
  // the command with the printer's message.
  run = run_korvex_in_process({"secondary", "--length", "20", "--diameter", "5", "--gauge", "10", "--print"},
                              dir.path(), "KORVEX_PRINTER=" + dir.path() + "/none.prn");
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(read_file(dir.path() + "/none.prn"), "");
  run = run_korvex_in_process({"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--print"},
                              dir.path(), "KORVEX_PRINTER=/nonexistent/dir/prn");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("Device unavailable in line ", 0), 0u) << run.err;
}

}  // namespace
}  // namespace korvex::testing
