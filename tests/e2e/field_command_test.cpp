// `korvex secondary --model field` and `korvex coil --model field` as a user
// runs them: the formula's output first and unchanged, the field model's
// after it, the coil's primary tuned to the field model's frequency, and the
// command line's refusals.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex {
namespace {

using testing::ProcessRun;

// The command line's words, split at blanks, run in a scratch directory.
ProcessRun run_korvex_command(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string word; in >> word;) words.push_back(word);
  const testing::TemporaryDirectory dir;
  return testing::run_korvex_in_process(words, dir.path());
}

const std::string kSecondary = "secondary --length 20 --diameter 5 --gauge 24";
const std::string kCoil =
    "coil --length 20 --diameter 5 --gauge 24 --voltage 15000 --transformer neon --current 60 "
    "--capacitance 0.02 --conductor-diameter .25 --spacing .25 --clearance .5";

TEST(FieldCommand, FormulaOutputComesFirstUnchanged) {
  const ProcessRun formula = run_korvex_command(kSecondary);
  const ProcessRun explicit_formula = run_korvex_command(kSecondary + " --model formula");
  const ProcessRun field = run_korvex_command(kSecondary + " --model field --toroid 24,6");
  ASSERT_EQ(field.status, 0) << field.err;
  EXPECT_EQ(explicit_formula.out, formula.out);
  EXPECT_EQ(field.out.substr(0, formula.out.size()), formula.out);
  const std::string rest = field.out.substr(formula.out.size());
  EXPECT_NE(rest.find("FIELD MODEL: the winding's own field over the floor, by 48 bands"), std::string::npos) << rest;
  EXPECT_NE(rest.find("The resonant frequency with the top-load is"), std::string::npos) << rest;
  EXPECT_NE(rest.find("inches above the floor (the default)."), std::string::npos) << rest;
  // The formula's --help and --schema stay its own.
  EXPECT_EQ(run_korvex_command("secondary --help").out.find("--model"), std::string::npos);
  EXPECT_NE(run_korvex_command("secondary --model field --help").out.find("--toroid-major"), std::string::npos);
}

// A design kept from the field model's --json reads back with the field
// model, without --model on the command line.
TEST(FieldCommand, KeptFieldDesignReadsBackWithItsModel) {
  for (const std::string& line : {kSecondary + " --model field --toroid 24,6", kCoil + " --model field --sphere 10"}) {
    const ProcessRun kept = run_korvex_command(line + " --json");
    ASSERT_EQ(kept.status, 0) << kept.err;
    const testing::TemporaryDirectory dir;
    std::ofstream(dir.path() + "/kept.json") << kept.out;
    const std::string name = line.substr(0, line.find(' '));
    const ProcessRun again = testing::run_korvex_command({name, "--inputs", "kept.json", "--json"}, dir.path());
    EXPECT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.out, kept.out) << line;
  }
}

TEST(FieldCommand, CoilTunesThePrimaryToTheFieldFrequency) {
  const ProcessRun json = run_korvex_command(kCoil + " --model field --toroid 24,6 --json");
  ASSERT_EQ(json.status, 0) << json.err;
  const auto value = [&](const std::string& key) {
    const std::size_t at = json.out.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key;
    return std::stod(json.out.substr(at + key.size() + 3));
  };
  const double loaded = value("loaded_frequency_khz");
  EXPECT_NEAR(value("frequency"), loaded, 1e-3 * loaded);  // the primary's input
  const double k = value("k");
  EXPECT_GT(k, 0.05);
  EXPECT_LT(k, 0.4);
  EXPECT_NEAR(value("lower_frequency_khz"), loaded / std::sqrt(1 + k), 1e-3 * loaded);
  EXPECT_NEAR(value("transfer_half_cycles"), 1 / k, 0.1 / k);
  const ProcessRun text = run_korvex_command(kCoil + " --model field --toroid 24,6");
  EXPECT_NE(text.out.find("The top-load, a 6 X 24 in. toroid, has"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("The coupling coefficient k is"), std::string::npos);
}

TEST(FieldCommand, Refusals) {
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {kSecondary + " --model fields", 64, "--model wants formula or field, not 'fields'"},
      {kSecondary + " --model field --toroid 24", 64, "--toroid wants MAJOR,MINOR"},
      {kSecondary + " --model field --toroid 24,13", 65, "THE TOROID'S TUBE IS WIDER THAN HALF ITS OUTSIDE DIAMETER."},
      {"secondary --model field --length 20 --diameter 5", 65, "THE FIELD MODEL NEEDS THE WIRE"},
      {kSecondary + " --model field --ceiling 30", 65, "THE CEILING IS NOT ABOVE THE COIL."},
  };
  for (const Case& c : cases) {
    const ProcessRun result = run_korvex_command(c.args);
    EXPECT_EQ(result.status, c.status) << c.args;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.args << ": " << result.err;
  }
}

// The field object's own verdict: the model's key when it ran, and
// "not-reached" with no value at all when the formula refused first, in JSON
// as in the text, where no field model row follows the formula's refusal.
TEST(FieldCommand, FieldVerdictSaysWhetherTheModelRan) {
  struct Case {
    std::string args;
    std::string verdict;
    std::string field_verdict;
  };
  const Case cases[] = {
      {kSecondary + " --model field", "accepted", "accepted"},
      {kSecondary + " --model field --toroid 24,13", "tube-too-wide", "tube-too-wide"},
      {"secondary --model field --length 30 --diameter 5 --gauge 24", "aspect-ratio-too-high", "not-reached"},
      {"secondary --model field --length 20 --diameter 5 --gauge 30 --toroid 24,6", "too-many-turns", "not-reached"},
  };
  for (const Case& c : cases) {
    const ProcessRun json = run_korvex_command(c.args + " --json");
    const nlohmann::json out = nlohmann::json::parse(json.out);
    EXPECT_EQ(out["verdict"], c.verdict) << c.args;
    const nlohmann::json& field = out["field"];
    EXPECT_EQ(field["verdict"], c.field_verdict) << c.args;
    const bool solved = c.field_verdict == "accepted";
    EXPECT_EQ(field["bare_frequency_khz"].is_number(), solved) << c.args;
    EXPECT_EQ(field["overtones_khz"].empty(), !solved) << c.args;
    EXPECT_EQ(field["voltage_profile"].empty(), !solved) << c.args;
    if (c.field_verdict == "not-reached") {
      for (const auto& [key, value] : field.items()) {
        if (key != "verdict") {
          EXPECT_TRUE(value.is_null() || value.empty()) << c.args << ": " << key;
        }
      }
      EXPECT_EQ(run_korvex_command(c.args).out.find("FIELD MODEL"), std::string::npos) << c.args;
    }
  }
}

}  // namespace
}  // namespace korvex
