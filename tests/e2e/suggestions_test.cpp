// What every refusal of every command says would pass, checked against the
// program itself: each suggested value, typed as the text says, passes, and
// one unit in its last shown digit back toward the refused value is refused
// (for a wire gauge, the next gauge of the table); a suggested word passes.
// The text lines and the JSON list name the same values.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/command_check.h"
#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;

struct Refusal {
  Args args;
  const char* verdict;
};

// The coil's steps in the order of its chain: a coil's suggestion passes when
// the chain gets past the step that refused.
int step_rank(const std::string& verdict) {
  const char* steps[] = {"secondary", "matching", "series_gaps", "primary", "primary_running", "tuning"};
  for (int i = 0; i < 6; ++i) {
    if (verdict.rfind(std::string(steps[i]) + ":", 0) == 0) return i;
  }
  return 6;  // accepted
}

struct Outcome {
  int status;
  std::string verdict;
};

Outcome run(const Args& args) {
  TemporaryDirectory dir;
  Args json = args;
  json.push_back("--json");
  const ProcessRun done = run_korvex_in_process(json, dir.path());
  EXPECT_FALSE(done.hung);
  return {done.status, Json::parse(done.out)["verdict"].get<std::string>()};
}

bool passes(const Args& args, const std::string& refused_verdict) {
  const Outcome outcome = run(args);
  if (args[0] == "coil") return step_rank(outcome.verdict) > step_rank(refused_verdict);
  return outcome.status == 0 && outcome.verdict == "accepted";
}

// The value of `option` as the command line gives it, or nothing.
std::string given(const Args& args, const std::string& option) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == option) return args[i + 1];
  }
  return {};
}

// `text` moved by one unit in its last shown digit toward `toward`.
std::string one_unit_toward(const std::string& text, double toward, bool gauge) {
  const double value = std::stod(text);
  double unit = 1;
  int decimals = 0;
  const std::size_t exponent_at = text.find('E');
  const std::string mantissa = text.substr(0, exponent_at);
  const std::size_t point = mantissa.find('.');
  if (point != std::string::npos) decimals = static_cast<int>(mantissa.size() - point - 1);
  const int exponent = exponent_at == std::string::npos ? 0 : std::stoi(text.substr(exponent_at + 1));
  unit = std::pow(10.0, exponent - decimals);
  if (gauge) unit = 2;  // the wire table's next gauge
  double moved = value + (toward > value ? unit : -unit);
  // No further than the refused value itself (an odd gauge between two that fit).
  if ((toward > value && moved > toward) || (toward < value && moved < toward)) moved = toward;
  char out[64];
  if (exponent_at == std::string::npos) {
    std::snprintf(out, sizeof out, "%.*f", decimals, moved);
  } else {
    std::snprintf(out, sizeof out, "%.*E", decimals, moved);
  }
  return out;
}

struct TextSuggestion {
  std::string option, text;
};

// "  try --length 21.5 (the longest that fits: ...)" lines of standard error.
std::vector<TextSuggestion> text_suggestions(const std::string& err) {
  std::vector<TextSuggestion> found;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("  try --", 0) != 0) continue;
    const std::size_t space = line.find(' ', 8);
    const std::size_t open = line.find(" (", space + 1);
    found.push_back({line.substr(8, space - 8), line.substr(space + 1, open - space - 1)});
    EXPECT_EQ(line.back(), ')') << line;
  }
  return found;
}

void expect_suggestions_pass(const Refusal& refusal) {
  std::string words;
  for (const std::string& arg : refusal.args) words += " " + arg;
  SCOPED_TRACE(words);
  TemporaryDirectory dir;
  Args json_args = refusal.args;
  json_args.push_back("--json");
  const ProcessRun json_run = run_korvex_in_process(json_args, dir.path());
  ASSERT_EQ(json_run.status, 65);
  const Json object = Json::parse(json_run.out);
  ASSERT_EQ(object["verdict"], refusal.verdict);
  const ProcessRun text_run = run_korvex_in_process(refusal.args, dir.path());
  const std::vector<TextSuggestion> lines = text_suggestions(text_run.err);
  ASSERT_EQ(lines.size(), object["suggestions"].size()) << text_run.err;
  ASSERT_FALSE(lines.empty()) << text_run.err;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TextSuggestion& s = lines[i];
    SCOPED_TRACE("--" + s.option + " " + s.text);
    const Json& listed = object["suggestions"][i];
    EXPECT_EQ(listed["option"], s.option);
    const Args tried = with_options(refusal.args, {"--" + s.option, s.text});
    EXPECT_TRUE(passes(tried, refusal.verdict));
    if (listed["value"].is_string()) {
      EXPECT_EQ(listed["value"], s.text);  // a word: nothing lies between it and the refused one
      continue;
    }
    EXPECT_EQ(listed["value"].get<float>(), std::stof(s.text));
    // The refused value, or the one the coil takes for a capacitance left out.
    const std::string from = given(refusal.args, "--" + s.option);
    const double refused =
        from.empty() ? object["matching"]["results"]["capacitance_uf"].get<double>() : std::stod(from);
    const Args beyond =
        with_options(refusal.args, {"--" + s.option, one_unit_toward(s.text, refused, s.option == "gauge")});
    EXPECT_FALSE(passes(beyond, refusal.verdict)) << given(beyond, "--" + s.option);
  }
}

const Args kPrimary = {"primary", "--frequency",          "200",  "--capacitance", "0.01", "--secondary-diameter",
                       "6",       "--conductor-diameter", "0.25", "--spacing",     "0.25", "--clearance",
                       "0.75"};
const Args kFlat = {"capacitor", "flat",         "--wanted",     "0.01",        "--length", "10",       "--width",
                    "10",        "--dielectric", "polyethylene", "--thickness", "0.0625",   "--plates", "13"};
const Args kRolled = {"capacitor", "rolled",  "--thickness", "0.0625",   "--length",
                      "100",       "--width", "10",          "--wanted", "0.015"};
// The coil many builders start with: a 6 in form, 24 in of 22 gauge, a 15 kV
// 60 mA neon transformer, a static gap, 0.25 in tubing at 0.25 in, 0.5 in clearance.
const Args kCoil = {"coil",  "--length",
                    "24",    "--diameter",
                    "6",     "--gauge",
                    "22",    "--voltage",
                    "15000", "--transformer",
                    "neon",  "--current",
                    "60",    "--conductor-diameter",
                    "0.25",  "--spacing",
                    "0.25",  "--clearance",
                    "0.5"};

Args streamers(Args args) {
  args.push_back("--streamers");
  return args;
}

Args secondary(const char* length, const char* diameter, const char* gauge) {
  return {"secondary", "--length", length, "--diameter", diameter, "--gauge", gauge};
}

TEST(Suggestions, EveryRefusalOfTheSectionsSaysWhatWouldPass) {
  const std::vector<Refusal> refusals = {
      {secondary("40", "5", "24"), "aspect-ratio-too-high"},
      {secondary("4", "5", "24"), "aspect-ratio-too-low"},
      {secondary("20", "5", "0"), "gauge-out-of-range"},
      {secondary("20", "5", "23"), "gauge-not-in-table"},
      {secondary("24", "6", "24"), "too-many-turns"},
      {secondary("10", "5", "10"), "too-few-turns"},
      {secondary("8", "3", "24"), "not-enough-inductance"},
      {{"matching", "--voltage", "4000", "--transformer", "neon", "--current", "60"}, "voltage-too-low"},
      {{"matching", "--voltage", "60000", "--transformer", "pole", "--va", "1500"}, "voltage-too-high"},
      {{"matching", "--voltage", "15000", "--transformer", "neon", "--current", "10"}, "current-too-low"},
      {{"matching", "--voltage", "15000", "--transformer", "pole", "--va", "3e38"}, "numeric-fault"},
      {{"series-gaps", "--voltage", "4999"}, "voltage-too-low"},
      {{"series-gaps", "--voltage", "50001"}, "voltage-too-high"},
      {with_options(kFlat, {"--wanted", "0.001"}), "wanted-capacitance-too-low"},
      {with_options(kFlat, {"--plates", "1.5"}), "too-few-plates"},
      {with_options(kFlat, {"--plates", "12"}), "capacitance-too-low"},
      {with_options(kFlat, {"--plates", "15"}), "capacitance-too-high"},
      {with_options(kFlat, {"--length", "1e30", "--width", "1e30"}), "numeric-fault"},
      {with_options(kRolled, {"--wanted", "0.001"}), "wanted-capacitance-too-low"},
      {with_options(kRolled, {"--wanted", "0.013"}), "capacitance-too-high"},
      {with_options(kRolled, {"--wanted", "0.02"}), "capacitance-too-low"},
      {with_options(kRolled, {"--length", "1e30", "--width", "1e30"}), "numeric-fault"},
      {with_options(kPrimary, {"--frequency", "2000"}), "frequency-out-of-range"},
      {with_options(kPrimary, {"--capacitance", "0.6"}), "capacitance-too-large"},
      {with_options(kPrimary, {"--capacitance", "0.001"}), "capacitance-too-small"},
      {with_options(kPrimary, {"--frequency", "100", "--capacitance", "0.0125"}), "excessive-inductance-required"},
      {with_options(kPrimary, {"--spacing", "1.5"}), "spacing-out-of-range"},
      {with_options(kPrimary, {"--frequency", "1500", "--capacitance", "0.5"}), "too-much-inductance-at-3-turns"},
      {with_options(kPrimary, {"--frequency", "100", "--capacitance", "0.02"}), "too-little-inductance-at-15-turns"},
      {with_options(kPrimary, {"--conductor-diameter", "3e38"}), "numeric-fault"},
      {with_options(kPrimary, {"--tuning-range", "60"}), "tuning-margin-out-of-range"},
      {{"rotary-gap", "break-rate", "--rpm", "7000", "--electrodes", "8"}, "rotor-too-fast"},
      {{"rotary-gap", "break-rate", "--rpm", "3600", "--electrodes", "40"}, "break-rate-too-high"},
      {{"rotary-gap", "break-rate", "--rpm", "1800", "--electrodes", "0"}, "break-rate-too-low"},
      {{"rotary-gap", "break-rate", "--rpm", "3600", "--electrodes", "1e38"}, "numeric-fault"},
      {{"rotary-gap", "electrode-speed", "--diameter", "12", "--rpm", "7000"}, "rotor-too-fast"},
      {{"rotary-gap", "electrode-speed", "--diameter", "15", "--rpm", "3600"}, "electrode-too-fast"},
      {{"rotary-gap", "electrode-speed", "--diameter", "1e38", "--rpm", "3600"}, "numeric-fault"},
      {{"inductance", "solenoid", "--diameter", "1e20", "--turns", "5", "--length", "3"}, "numeric-fault"},
      {{"inductance", "spiral", "--radius", "1e20", "--width", "1", "--turns", "3"}, "numeric-fault"},
      {{"ohms-law", "voltage", "--current", "-1e20", "--resistance", "1e20"}, "numeric-fault"},
      {{"ohms-law", "current", "--voltage", "1e38", "--resistance", "1e-5"}, "numeric-fault"},
      {{"ohms-law", "resistance", "--voltage", "1e38", "--current", "1e-5"}, "numeric-fault"},
      {{"lc-resonance", "--capacitance", "1e-30", "--inductance", "1e-30"}, "numeric-fault"},
      // The field model's refusals, and the formula's under it.
      {{"secondary", "--model", "field", "--length", "24", "--diameter", "6", "--gauge", "24"}, "too-many-turns"},
      {{"secondary", "--model", "field", "--length", "20", "--diameter", "5", "--gauge", "24", "--toroid-major", "20",
        "--toroid-minor", "4", "--ceiling", "30"},
       "ceiling-too-low"},
      {{"secondary", "--model", "field", "--length", "20", "--diameter", "5", "--wire-diameter", "0.03", "--turns",
        "900"},
       "turns-do-not-fit"},
      {with_options(secondary("20", "5", "24"), {"--model", "field", "--resolution", "300"}),
       "resolution-out-of-range"},
  };
  for (const Refusal& refusal : refusals) expect_suggestions_pass(refusal);
}

TEST(Suggestions, TheCoilNamesTheRefusedStepsWayOutInItsOwnOptions) {
  const std::vector<Refusal> refusals = {
      {with_options(kCoil, {"--length", "30"}), "secondary:aspect-ratio-too-high"},
      {with_options(kCoil, {"--length", "5"}), "secondary:aspect-ratio-too-low"},
      {with_options(kCoil, {"--gauge", "0"}), "secondary:gauge-out-of-range"},
      {with_options(kCoil, {"--gauge", "23"}), "secondary:gauge-not-in-table"},
      {with_options(kCoil, {"--gauge", "24"}), "secondary:too-many-turns"},
      {with_options(kCoil, {"--gauge", "10"}), "secondary:too-few-turns"},
      {with_options(kCoil, {"--length", "8", "--diameter", "3", "--gauge", "24"}), "secondary:not-enough-inductance"},
      {with_options(kCoil, {"--voltage", "4000"}), "matching:voltage-too-low"},
      {with_options(kCoil, {"--voltage", "60000"}), "matching:voltage-too-high"},
      {with_options(kCoil, {"--current", "10"}), "matching:current-too-low"},
      // A measurement the primary does not take is the one thing to change.
      {with_options(kCoil, {"--measured-frequency", "2000"}), "primary:frequency-out-of-range"},
      {with_options(kCoil, {"--capacitance", "0.6"}), "primary:capacitance-too-large"},
      {with_options(kCoil, {"--capacitance", "0.001"}), "primary:capacitance-too-small"},
      {with_options(kCoil, {"--measured-frequency", "100"}), "primary:excessive-inductance-required"},
      {with_options(kCoil, {"--spacing", "2"}), "primary:spacing-out-of-range"},
      {with_options(kCoil, {"--measured-frequency", "1400", "--capacitance", "0.4"}),
       "primary:too-much-inductance-at-3-turns"},
      // 2.7 % below the computed 205.5 kHz the 0.0075 uF need more than 15 turns;
      // the capacitance left out is the transformer's largest.
      {with_options(kCoil, {"--measured-frequency", "200"}), "primary:too-little-inductance-at-15-turns"},
      {streamers(with_options(kCoil, {"--clearance", "0.4"})), "primary_running:too-little-inductance-at-15-turns"},
      {with_options(kCoil, {"--tuning-margin", "60"}), "tuning:tuning-margin-out-of-range"},
      // With the field model the coil is searched the same way.
      {with_options(kCoil, {"--model", "field", "--measured-frequency", "200"}),
       "primary:too-little-inductance-at-15-turns"},
  };
  for (const Refusal& refusal : refusals) expect_suggestions_pass(refusal);
}

TEST(Suggestions, TheTextFollowsTheSectionsOwnMessage) {
  TemporaryDirectory dir;
  const ProcessRun run = run_korvex_in_process(secondary("24", "6", "24"), dir.path());
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(run.err,
            "EXCEEDS 1000 TURNS, USE LARGER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 400 AND 800 TURNS.\n"
            "  try --length 21.5 (the longest that fits: turns at most 1000)\n"
            "  try --gauge 22 (the finest that fits: turns at most 1000)\n");
  // The coil's measurement is not a builder's choice: it is not suggested
  // while another option mends the coil.
  const ProcessRun coil = run_korvex_in_process(with_options(kCoil, {"--measured-frequency", "200"}), dir.path());
  EXPECT_EQ(coil.err.find("--measured-frequency"), std::string::npos) << coil.err;
  EXPECT_NE(
      coil.err.find("  try --capacitance 0.007583121 (the smallest that fits: primary turns to resonate at most 15)\n"),
      std::string::npos)
      << coil.err;
  // The spark needs only the transformer: it is still worked out.
  EXPECT_NE(run_korvex_in_process(with_options(kCoil, {"--gauge", "24"}), dir.path()).out.find("== SPARK LENGTH =="),
            std::string::npos);
}

// The field model's bands share one verdict between their range and being a
// whole number: a value found next to a refused one names no bound, since the
// verdict does not say which of the three the value beyond it broke.
TEST(Suggestions, AVerdictARuleSharesWithABoundNamesNeither) {
  struct Case {
    const char* resolution;
    const char* err;
  };
  const Case cases[] = {
      {"300", "  try --resolution 256 (the largest that fits)\n"},
      {"20.5", "  try --resolution 20 (the largest that fits)\n  try --resolution 21 (the smallest that fits)\n"},
  };
  TemporaryDirectory dir;
  for (const Case& c : cases) {
    const ProcessRun run = run_korvex_in_process(
        with_options(secondary("20", "5", "24"), {"--model", "field", "--resolution", c.resolution}), dir.path());
    EXPECT_EQ(run.err, std::string("THE RESOLUTION MUST BE A WHOLE NUMBER OF BANDS FROM 16 TO 256.\n") + c.err)
        << c.resolution;
  }
}

TEST(Suggestions, ADesignNoOneOptionMendsSaysSo) {
  TemporaryDirectory dir;
  const ProcessRun run = run_korvex_in_process(secondary("1E38", "3E37", "10"), dir.path());
  EXPECT_EQ(run.err, "Overflow\n  no value of one option alone passes: more than one must change\n");
  Args json = secondary("1E38", "3E37", "10");
  json.push_back("--json");
  EXPECT_EQ(Json::parse(run_korvex_in_process(json, dir.path()).out)["suggestions"], Json::array());
}

TEST(Suggestions, AcceptedDesignsAndSweepsHaveNone) {
  TemporaryDirectory dir;
  Args accepted = secondary("20", "5", "24");
  accepted.push_back("--json");
  const ProcessRun one = run_korvex_in_process(accepted, dir.path());
  EXPECT_EQ(one.err, "");
  EXPECT_FALSE(Json::parse(one.out).contains("suggestions"));
  const ProcessRun sweep = run_korvex_in_process(secondary("20,40", "5", "24"), dir.path());
  EXPECT_EQ(sweep.err, "");
}

TEST(Suggestions, HelpEndsWithTheLimitsTheDesignChecks) {
  TemporaryDirectory dir;
  const ProcessRun help = run_korvex_in_process({"secondary", "--help"}, dir.path());
  const std::string block = help.out.substr(help.out.rfind("\nLimits"));
  EXPECT_EQ(block,
            "\nLimits (a design outside them is refused, status 65, with what would pass):\n"
            "  aspect ratio (length / diameter)  1.25 to 4.5\n"
            "  wire gauge                        10 to 30, an even gauge of the wire table\n"
            "  turns                             350 to 1000\n"
            "  inductance                        at least 5 mH\n");
  // The field model's forms list its own limits after the formula's.
  const std::string field = run_korvex_in_process({"secondary", "--model", "field", "--help"}, dir.path()).out;
  EXPECT_EQ(
      field.substr(field.rfind("\nLimits")),
      block.substr(0, block.size() - 1) + "\n  resolution                        16 to 256, a whole number of bands\n");
  const std::string coil = run_korvex_in_process({"coil", "--model", "field", "--help"}, dir.path()).out;
  EXPECT_NE(coil.find("  secondary inductance                                 at least 5 mH\n"
                      "  field resolution                                     16 to 256, a whole number of bands\n"),
            std::string::npos)
      << coil;
  // A calculator that refuses nothing but a numeric fault lists no limits.
  EXPECT_EQ(run_korvex_in_process({"ohms-law", "voltage", "--help"}, dir.path()).out.find("Limits"), std::string::npos);
}

}  // namespace
}  // namespace korvex::testing
