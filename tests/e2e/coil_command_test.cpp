// `korvex coil` against the steps' own commands: each step's JSON object is
// the one its command prints for the chained inputs, the values pass between
// the steps exactly, and a refusal at any step ends the chain there.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;

std::string shortest(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

struct CoilCase {
  float length, diameter, gauge, voltage;
  bool neon;
  float rating;  // mA or V.A.
  bool rotary;
  float conductor, spacing, clearance;
};

Args coil_args(const CoilCase& c) {
  Args args = {"coil",
               "--length",
               shortest(c.length),
               "--diameter",
               shortest(c.diameter),
               "--gauge",
               shortest(c.gauge),
               "--voltage",
               shortest(c.voltage),
               "--transformer",
               c.neon ? "neon" : "pole",
               c.neon ? "--current" : "--va",
               shortest(c.rating),
               "--gap",
               c.rotary ? "rotary" : "fixed",
               "--conductor-diameter",
               shortest(c.conductor),
               "--spacing",
               shortest(c.spacing),
               "--clearance",
               shortest(c.clearance)};
  return args;
}

Json run_json(Args args, int* status = nullptr) {
  TemporaryDirectory dir;
  args.push_back("--json");
  const ProcessRun run = run_korvex_in_process(args, dir.path());
  if (status != nullptr) *status = run.status;
  EXPECT_FALSE(run.hung);
  return Json::parse(run.out);
}

// A step command's arguments from the inputs object of its step in the coil.
Args step_args(const std::vector<std::string>& command, const Json& inputs) {
  Args args(command.begin(), command.end());
  for (const auto& [key, value] : inputs.items()) {
    if (value.is_null() || (value.is_boolean() && !value.get<bool>())) continue;
    std::string name = key;
    for (char& ch : name) ch = ch == '_' ? '-' : ch;
    args.push_back("--" + name);
    if (value.is_number()) args.push_back(shortest(value.get<float>()));
    if (value.is_string()) args.push_back(value.get<std::string>());
  }
  return args;
}

void expect_steps_are_their_commands(const CoilCase& c) {
  int status = 0;
  const Json coil = run_json(coil_args(c), &status);
  const std::string where = coil["inputs"].dump();
  struct Step {
    const char* key;
    std::vector<std::string> command;
  };
  const Step steps[] = {{"secondary", {"secondary"}},
                        {"matching", {"matching"}},
                        {"series_gaps", {"series-gaps"}},
                        {"primary", {"primary"}}};
  for (const Step& step : steps) {
    if (!coil.contains(step.key)) continue;
    Json own = run_json(step_args(step.command, coil[step.key]["inputs"]));
    // A refused step's own suggestions are in its own options; the coil's are its own.
    own.erase("suggestions");
    EXPECT_EQ(coil[step.key], own) << step.key << " of " << where;
  }
  if (coil["verdict"] != "accepted") {
    EXPECT_EQ(status, 65) << where;
    return;
  }
  EXPECT_EQ(status, 0) << where;
  EXPECT_EQ(coil.contains("series_gaps"), !c.rotary) << where;
  // The primary resonates at the secondary's lowered frequency with the
  // matching's capacitance, exactly as the working values hold them.
  EXPECT_EQ(coil["primary"]["inputs"]["frequency"].get<float>(),
            coil["secondary"]["results"]["lowered_frequency_khz"].get<float>());
  EXPECT_EQ(coil["primary"]["inputs"]["capacitance"].get<float>(),
            coil["matching"]["results"]["capacitance_uf"].get<float>());
  EXPECT_EQ(coil["primary"]["inputs"]["secondary_diameter"].get<float>(), c.diameter);
  EXPECT_EQ(coil["terminal"]["least_capacitance_pf"].get<float>(),
            coil["secondary"]["results"]["self_capacitance_pf"].get<float>());
}

const CoilCase kWorked = {20, 5, 24, 15000, true, 60, false, 0.25f, 0.25f, 1};

TEST(CoilCommand, StepsAreTheirOwnCommands) {
  const CoilCase table[] = {
      kWorked,
      {20, 5, 24, 10000, true, 30, false, 0.25f, 0.25f, 1},       // the matching's worked transformer
      {20, 5, 24, 12000, false, 1500, true, 0.375f, 0.5f, 1.5f},  // a pole transformer, a rotary gap
      {30, 8, 22, 15000, true, 120, false, 0.25f, 0.3f, 2},
      {40, 5, 24, 15000, true, 60, false, 0.25f, 0.25f, 1},  // refused by the secondary
      {20, 5, 24, 4000, true, 60, false, 0.25f, 0.25f, 1},   // refused by the matching
      {20, 5, 24, 15000, true, 60, false, 0.25f, 2, 1},      // refused by the primary's spacing
  };
  for (const CoilCase& c : table) expect_steps_are_their_commands(c);

  std::mt19937 random(2026);
  std::uniform_real_distribution<float> unit(0, 1);
  const auto pick = [&](float from, float to) {
    return static_cast<float>(static_cast<int>((from + (to - from) * unit(random)) * 100)) / 100;
  };
  for (int i = 0; i < 60; ++i) {
    const float diameter = pick(3, 12);
    const CoilCase c{pick(diameter * 1.3f, diameter * 4.4f),
                     diameter,
                     static_cast<float>(2 * (5 + random() % 11)),
                     pick(5000, 20000),
                     unit(random) < 0.6f,
                     pick(20, 120),
                     unit(random) < 0.3f,
                     pick(0.1f, 0.5f),
                     pick(0.25f, 1),
                     pick(0.5f, 3)};
    CoilCase chosen = c;
    if (!chosen.neon) chosen.rating = pick(500, 5000);
    expect_steps_are_their_commands(chosen);
  }
}

TEST(CoilCommand, ARefusalNamesTheStepAndKeepsTheStepsThatDoNotDependOnIt) {
  struct Case {
    CoilCase coil;
    const char* verdict;
    const char* message;
    const char* refused_step;
    std::vector<const char*> designed;  // the steps designed beside it
    std::vector<const char*> left_out;  // the steps that depend on it
  };
  const Case cases[] = {
      // The transformer, its gaps and the spark need nothing of the secondary.
      {{40, 5, 24, 15000, true, 60, false, 0.25f, 0.25f, 1},
       "secondary:aspect-ratio-too-high",
       "ASPECT RATIO (L/D) TOO HIGH, (EXCEEDS 4.5-1)\nSUGGEST L/D RATIO BETWEEN 2-1 AND 4-1\n",
       "secondary",
       {"matching", "series_gaps", "spark"},
       {"terminal", "primary"}},
      // The primary's capacitor and the spark's power come from the transformer.
      {{20, 5, 24, 4000, true, 60, false, 0.25f, 0.25f, 1},
       "matching:voltage-too-low",
       "VOLTAGE MUST BE 5000 OR GREATER\n",
       "matching",
       {"secondary", "terminal"},
       {"series_gaps", "primary", "spark"}},
      {{20, 5, 24, 15000, true, 60, false, 0.25f, 2, 1},
       "primary:spacing-out-of-range",
       "SPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH.\n",
       "primary",
       {"secondary", "matching", "spark"},
       {}},
  };
  for (const Case& c : cases) {
    TemporaryDirectory dir;
    Args args = coil_args(c.coil);
    const ProcessRun text = run_korvex_in_process(args, dir.path());
    EXPECT_EQ(text.status, 65) << c.verdict;
    EXPECT_EQ(refusal_message(text.err), c.message);
    int status = 0;
    const Json json = run_json(args, &status);
    EXPECT_EQ(status, 65);
    EXPECT_EQ(json["verdict"], c.verdict);
    EXPECT_TRUE(json.contains(c.refused_step));
    for (const char* step : c.designed) EXPECT_TRUE(json.contains(step)) << c.verdict << ": " << step;
    for (const char* step : c.left_out) EXPECT_FALSE(json.contains(step)) << c.verdict << ": " << step;
    EXPECT_FALSE(json.contains("primary_running"));
    EXPECT_EQ(text.out.find("== SUMMARY =="), std::string::npos);
  }
}

TEST(CoilCommand, MeasuredFrequencyAndStreamers) {
  Args args = coil_args(kWorked);
  args.insert(args.end(), {"--measured-frequency", "220", "--streamers"});
  const Json coil = run_json(args);
  ASSERT_EQ(coil["verdict"], "accepted");
  EXPECT_EQ(coil["primary"]["inputs"]["frequency"].get<float>(), 220.f);
  // The capacitance in place resonates the secondary's inductance at the
  // measured frequency, less its self-capacitance (1/(f^2 x 39.47 x L)).
  const double henries = coil["secondary"]["results"]["inductance_mh"].get<float>() / 1000.0;
  const double total_pf = 1e6 / (220.0 * 220.0 * 39.47 * henries);
  EXPECT_NEAR(coil["terminal"]["capacitance_in_place_pf"].get<float>(),
              total_pf - coil["secondary"]["results"]["self_capacitance_pf"].get<float>(), 1e-3);
  // The running primary is the primary command at the lowered frequency, and
  // its tap is not inside the quiet coil's.
  const Json& running = coil["primary_running"];
  EXPECT_LT(running["inputs"]["frequency"].get<float>(), 220.f);
  EXPECT_EQ(running, run_json(step_args({"primary"}, running["inputs"])));
  EXPECT_GE(running["results"]["tap_after_turn"].get<float>(),
            coil["primary"]["results"]["tap_after_turn"].get<float>());
  EXPECT_EQ(coil["spark"]["spark_length_min_in"].get<float>(), 12.f);  // 900 W: the 700 W row
}

TEST(CoilCommand, TextHoldsEachCommandsRowsInOrder) {
  TemporaryDirectory dir;
  const ProcessRun coil = run_korvex_in_process(coil_args(kWorked), dir.path());
  ASSERT_EQ(coil.status, 0);
  const Json json = run_json(coil_args(kWorked));
  std::size_t at = 0;
  for (const auto& [key, command] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"secondary", {"secondary"}},
                                                                     {"matching", {"matching"}},
                                                                     {"series_gaps", {"series-gaps"}},
                                                                     {"primary", {"primary"}}}) {
    const ProcessRun own = run_korvex_in_process(step_args(command, json[key]["inputs"]), dir.path());
    const std::size_t found = coil.out.find(own.out, at);
    EXPECT_NE(found, std::string::npos) << key;
    at = found == std::string::npos ? at : found + own.out.size();
  }
  EXPECT_NE(coil.out.find("== SUMMARY ==", at), std::string::npos);
}

TEST(CoilCommand, KeptInAFile) {
  TemporaryDirectory dir;
  Args args = coil_args(kWorked);
  args.push_back("--json");
  const ProcessRun kept = run_korvex_in_process(args, dir.path());
  std::ofstream(dir.path() + "/coil.json") << kept.out;
  const ProcessRun again = run_korvex_in_process({"coil", "--inputs", dir.path() + "/coil.json", "--json"}, dir.path());
  EXPECT_EQ(again.out, kept.out);
  const ProcessRun changed =
      run_korvex_in_process({"coil", "--inputs", dir.path() + "/coil.json", "--gauge", "26", "--json"}, dir.path());
  const Json json = Json::parse(changed.out);
  EXPECT_EQ(json["inputs"]["gauge"].get<float>(), 26.f);
  EXPECT_EQ(json["inputs"]["length"].get<float>(), 20.f);
}

// One drawing holds the primary to wind from above beside the secondary from
// the side, each at its full size, and their ids stay apart.
TEST(CoilCommand, DrawingOfTheWholeCoil) {
  TemporaryDirectory dir;
  const std::string coil_svg = dir.path() + "/coil.svg";
  Args args = coil_args(kWorked);
  args.insert(args.end(), {"--drawing", coil_svg});
  ASSERT_EQ(run_korvex_command(args, dir.path()).status, 0);
  const Json json = run_json(coil_args(kWorked));
  Args primary = step_args({"primary"}, json["primary"]["inputs"]);
  primary.insert(primary.end(), {"--tuning-range", "10", "--drawing", dir.path() + "/primary.svg"});
  Args secondary = step_args({"secondary"}, json["secondary"]["inputs"]);
  secondary.insert(secondary.end(), {"--drawing", dir.path() + "/secondary.svg"});
  ASSERT_EQ(run_korvex_command(primary, dir.path()).status, 0);
  ASSERT_EQ(run_korvex_command(secondary, dir.path()).status, 0);
  EXPECT_EQ(std::system(("xmllint --noout '" + coil_svg + "'").c_str()), 0);
  const auto width_of = [](const std::string& svg) {
    const std::size_t at = svg.find("viewBox=\"0 0 ");
    return std::stod(svg.substr(at + 13));
  };
  const std::string whole = read_file(coil_svg);
  EXPECT_DOUBLE_EQ(width_of(whole), width_of(read_file(dir.path() + "/primary.svg")) + 1 +
                                        width_of(read_file(dir.path() + "/secondary.svg")));
  EXPECT_NE(whole.find("id=\"d1-scale-square\""), std::string::npos);
  EXPECT_NE(whole.find("id=\"d2-scale-square\""), std::string::npos);
  EXPECT_EQ(whole.find("id=\"scale-square\""), std::string::npos);
}

// The coil builders start with: a 6 in form, 24 in of 22 gauge, a 15 kV 60 mA
// neon, a static gap, 0.25 in tubing at 0.25 in, 0.5 in inside.
const CoilCase kFirstCoil = {24, 6, 22, 15000, true, 60, false, 0.25f, 0.25f, 0.5f};

Args with(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> roles_of(const Json& tuning) {
  std::vector<std::string> roles;
  for (const Json& tap : tuning["taps"]) roles.push_back(tap["for"].get<std::string>());
  return roles;
}

TEST(CoilCommand, TuningStepOfTheFirstCoil) {
  TemporaryDirectory dir;
  const ProcessRun text = run_korvex_in_process(coil_args(kFirstCoil), dir.path());
  ASSERT_EQ(text.status, 0);
  // The output starts with its first heading, not with a blank line.
  EXPECT_EQ(text.out.rfind("== SECONDARY COIL DESIGN ==\n", 0), 0u);
  const std::size_t tuning_at = text.out.find("\n== PRIMARY TUNING ==\n");
  EXPECT_GT(tuning_at, text.out.find("== FLAT SPIRAL PRIMARY =="));
  EXPECT_LT(tuning_at, text.out.find("== SUMMARY =="));

  const Json coil = run_json(coil_args(kFirstCoil));
  const Json& tuning = coil["tuning"];
  std::vector<std::string> keys;
  for (const auto& [key, value] : tuning.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"high_frequency_khz", "low_frequency_khz", "reaches_down_to_khz",
                                            "suggestions", "taps", "turns_to_wind"}));
  for (const Json& tap : tuning["taps"]) {
    std::vector<std::string> tap_keys;
    for (const auto& [key, value] : tap.items()) tap_keys.push_back(key);
    EXPECT_EQ(tap_keys, (std::vector<std::string>{"conductor_length_in", "for", "frequency_khz", "turns"}));
  }
  // 0.0075 uF: the quiet tap is in the 15th turn already, so the 15 turns
  // reach only part of the way down to 90 % and say how far.
  EXPECT_EQ(tuning["turns_to_wind"], 15);
  EXPECT_EQ(roles_of(tuning), (std::vector<std::string>{"computed", "low", "high"}));
  EXPECT_GT(tuning["taps"][0]["turns"].get<float>(), 14.f);
  EXPECT_TRUE(tuning["taps"][1]["turns"].is_null());
  EXPECT_GT(tuning["reaches_down_to_khz"].get<float>(), tuning["low_frequency_khz"].get<float>());
  EXPECT_LT(tuning["reaches_down_to_khz"].get<float>(), tuning["taps"][0]["frequency_khz"].get<float>());
  EXPECT_FLOAT_EQ(tuning["low_frequency_khz"].get<float>(), 0.9f * coil["primary"]["inputs"]["frequency"].get<float>());
  // Each suggestion, given to the coil, holds the whole range.
  ASSERT_EQ(tuning["suggestions"].size(), 3u);
  for (const Json& suggestion : tuning["suggestions"]) {
    const std::string option = suggestion["option"].get<std::string>();
    CoilCase changed = kFirstCoil;
    Args more;
    if (option == "spacing") changed.spacing = suggestion["value"].get<float>();
    if (option == "conductor-diameter") changed.conductor = suggestion["value"].get<float>();
    if (option == "capacitance") more = {"--capacitance", shortest(suggestion["value"].get<float>())};
    const Json mended = run_json(with(coil_args(changed), more));
    EXPECT_TRUE(mended["tuning"]["reaches_down_to_khz"].is_null()) << option;
    EXPECT_NE(text.out.find("  try --" + option + " " + shortest(suggestion["value"].get<float>()) + " ("),
              std::string::npos)
        << option;
  }

  // The same tuning as the primary's command gives for the coil's primary.
  const Json own = run_json(with(step_args({"primary"}, coil["primary"]["inputs"]), {"--tuning-range", "10"}));
  EXPECT_EQ(own["results"]["tuning"], tuning);
  EXPECT_EQ(own["results"]["turns"], coil["primary"]["results"]["turns"]);

  // The measured and the running frequency each get their tap, inside the
  // wound turns; the running one lowers the range's low end only below it.
  const Json measured = run_json(with(coil_args(kFirstCoil), {"--measured-frequency", "212"}));
  EXPECT_EQ(roles_of(measured["tuning"]), (std::vector<std::string>{"computed", "measured", "low", "high"}));
  EXPECT_FALSE(measured["tuning"]["taps"][1]["turns"].is_null());
  EXPECT_FLOAT_EQ(measured["tuning"]["high_frequency_khz"].get<float>(), 212 * 1.1f);
  const Json running = run_json(with(coil_args(kFirstCoil), {"--streamers"}));
  EXPECT_EQ(roles_of(running["tuning"]), (std::vector<std::string>{"computed", "running", "low", "high"}));
  EXPECT_LE(running["tuning"]["taps"][1]["turns"].get<float>(), 15.f);
  const Json wide = run_json(with(coil_args(kWorked), {"--streamers", "--spark-length", "48", "--tuning-margin", "1"}));
  ASSERT_EQ(wide["verdict"], "accepted");
  EXPECT_EQ(wide["tuning"]["low_frequency_khz"], wide["primary_running"]["inputs"]["frequency"]);
}

TEST(CoilCommand, TuningMarginOutsideItsLimitsIsRefused) {
  TemporaryDirectory dir;
  const ProcessRun run = run_korvex_in_process(with(coil_args(kFirstCoil), {"--tuning-margin", "60"}), dir.path());
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(run.err,
            "THE TUNING MARGIN SHOULD BE BETWEEN 0 AND 50 PERCENT.\n"
            "  try --tuning-margin 50 (the widest that fits: tuning margin at most 50 %)\n");
  EXPECT_EQ(run.out.find("== SUMMARY =="), std::string::npos);
  const Json json = run_json(with(coil_args(kFirstCoil), {"--tuning-margin", "60"}));
  EXPECT_EQ(json["verdict"], "tuning:tuning-margin-out-of-range");
  EXPECT_FALSE(json.contains("tuning"));
}

// The summary, the printed sheets and the drawing's title name the frequency
// the primary was tuned to: the measured one when there is one.
TEST(CoilCommand, TheTunedFrequencyIsNamedEverywhere) {
  struct Case {
    Args more;
    const char* summary;
    const char* sheet;
    const char* title;
  };
  const Case cases[] = {
      {{},
       "Secondary: 888.8889 turns of 22 gauge wire, 205.5278 Khz. with its terminal\n",
       "THE PRIMARY IS TUNED TO 205.5278 KHZ.\r\n",
       "-turn primary tuned to 205.5278 kHz, "},
      {{"--measured-frequency", "212"},
       "Secondary: 888.8889 turns of 22 gauge wire, 212 Khz. measured with its terminal\n",
       "THE PRIMARY IS TUNED TO 212 KHZ. (MEASURED)\r\n",
       "-turn primary tuned to 212 kHz (measured), "},
  };
  for (const Case& c : cases) {
    TemporaryDirectory dir;
    const std::string sheet = dir.path() + "/sheet.prn";
    const ProcessRun run = run_korvex_command(
        with(coil_args(kFirstCoil), with(c.more, {"--print", "--drawing", dir.path() + "/coil.svg"})), dir.path(),
        "KORVEX_PRINTER=" + sheet);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(c.summary), std::string::npos) << c.summary;
    const std::string printed = read_file(sheet);
    EXPECT_NE(printed.find(c.sheet), std::string::npos) << c.sheet;
    EXPECT_NE(printed.find("PRIMARY TUNING SPECIFICATIONS:"), printed.rfind("PRIMARY COIL/CIRCUIT SPECIFICATIONS:"));
    const std::string svg = read_file(dir.path() + "/coil.svg");
    const std::size_t title = svg.find("<title>");
    ASSERT_NE(title, std::string::npos);
    EXPECT_NE(svg.substr(title, svg.find("</title>") - title).find(c.title), std::string::npos) << c.title;
  }
}

// With streamers the coil's drawing shows one primary, the one to wind, with
// the quiet and the running tap each marked and labelled, the range and the
// turns to spare.
TEST(CoilCommand, StreamersDrawingMarksEveryTapOnOnePrimary) {
  TemporaryDirectory dir;
  const std::string path = dir.path() + "/coil.svg";
  ASSERT_EQ(run_korvex_command(with(coil_args(kFirstCoil), {"--streamers", "--drawing", path}), dir.path()).status, 0);
  const std::string svg = read_file(path);
  for (const char* id : {"d1-tap-computed", "d1-tap-running", "d1-tap-high", "d1-tuning-range", "d1-turns-to-spare",
                         "d2-scale-square"}) {
    EXPECT_NE(svg.find(std::string("id=\"") + id + "\""), std::string::npos) << id;
  }
  EXPECT_EQ(svg.find("id=\"d1-tap-low\""), std::string::npos) << "the low end is beyond the 15 turns";
  EXPECT_EQ(svg.find("id=\"d3-"), std::string::npos) << "one primary, not two";
  EXPECT_NE(svg.find(">QUIET, 205.5 kHz<"), std::string::npos);
  EXPECT_NE(svg.find(">RUNNING, 201.1 kHz<"), std::string::npos);
  EXPECT_EQ(svg.find("FLAT SPIRAL PRIMARY TO TUNE"), svg.rfind("FLAT SPIRAL PRIMARY TO TUNE"));
}

}  // namespace
}  // namespace korvex::testing
