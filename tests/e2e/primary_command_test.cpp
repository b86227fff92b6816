// `korvex primary` against the dialogue and the design function: the same
// rows as the screen, JSON values (the turn lines included) that are the
// design's own, and every status a script can meet.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "primary/spiral_primary_calc.h"
#include "rules/number_format.h"
#include "support/command_check.h"
#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

// Takes positive values only: the first character goes whatever it holds, so -6 would come back as
// 6. Here 200 is formatted as a sign position, 200 and a blank, and only the digits are left, as a
// person would type them.
std::string text_of(float value) {
  std::string text = format_free(value);
  return text.substr(1, text.size() - 2);  // without the sign position and the blank
}

// The six answers in the order the dialogue asks for them. The tables fill them by position and
// all are floats, so a changed order would still compile and put values in the wrong places.
struct Primary {
  float frequency;
  float capacitance;
  float secondary_diameter;
  float conductor_diameter;
  float spacing;
  float clearance;
};

SpiralPrimary design_of(const Primary& p) {
  return design_spiral_primary(
      {p.frequency, p.capacitance, {p.secondary_diameter, p.conductor_diameter, p.spacing, p.clearance}});
}

// SweepSmoke overwrites elements 2 and 4 by number, the values of the frequency and the
// capacitance, so the order of the options here has to stay.
std::vector<std::string> args_of(const Primary& p) {
  return {"primary",
          "--frequency",
          text_of(p.frequency),
          "--capacitance",
          text_of(p.capacitance),
          "--secondary-diameter",
          text_of(p.secondary_diameter),
          "--conductor-diameter",
          text_of(p.conductor_diameter),
          "--spacing",
          text_of(p.spacing),
          "--clearance",
          text_of(p.clearance)};
}

// The dialogue's answers up to the refusal or the results, where the screen
// shows what the command prints, and that place. A refused input is asked
// again (the frequency after too much inductance), where 0 abandons; the
// results screen starts with a form feed and an accepted coil says no to the
// hard copy.
struct Dialogue {
  // One line for each prompt, from the 5 at the main menu to the 12 that ends the run there. One
  // line too many or too few would hand every later answer to the wrong question.
  std::string answers;
  std::string anchor;
};

// Asks the design function for the verdict first, because the verdict decides how many questions
// the dialogue gets to ask. The worked example is accepted and gives 5, 200, .01, 6, .25, .25,
// .75, n for the hard copy, n for the closing question and 12.
Dialogue dialogue_of(const Primary& p) {
  const SpiralPrimary primary = design_of(p);
  const std::string f = text_of(p.frequency), c = text_of(p.capacitance);
  // For the three ways out by refusal: 0 abandons the input that is asked again, n answers the
  // closing question and 12 leaves the main menu.
  const std::string tail = "0\nn\n12\n";
  // The cases follow the order of the questions. A bad frequency is refused before the capacitance
  // is asked, and the next three verdicts need nothing but those two values, so no length may be
  // among the answers yet.
  switch (primary.verdict) {
    case SpiralPrimaryVerdict::FrequencyOutOfRange:
      return {"5\n" + f + "\n" + tail, "actual measurements\n? " + f + "\n"};
    case SpiralPrimaryVerdict::CapacitanceTooLarge:
    case SpiralPrimaryVerdict::CapacitanceTooSmall:
    case SpiralPrimaryVerdict::ExcessiveInductanceRequired:
      return {"5\n" + f + "\n" + c + "\n" + tail, "primary capacitor\n? " + c + "\n"};
    default: break;
  }
  const std::string geometry =
      text_of(p.secondary_diameter) + "\n" + text_of(p.conductor_diameter) + "\n" + text_of(p.spacing) + "\n";
  if (primary.verdict == SpiralPrimaryVerdict::SpacingOutOfRange) {
    // The words of the question belong to the anchor: conductor diameter and spacing can be the
    // same number, and then the bare answer would already match the earlier prompt.
    return {"5\n" + f + "\n" + c + "\n" + geometry + tail, "conductor diameter)\n? " + text_of(p.spacing) + "\n"};
  }
  // Designs that fail on the number of turns or on overflow also come this far, but they are not
  // offered a hard copy. An extra n would be taken by the closing question and shift the rest.
  const std::string hard_copy = primary.verdict == SpiralPrimaryVerdict::Accepted ? "n\n" : "";
  return {"5\n" + f + "\n" + c + "\n" + geometry + text_of(p.clearance) + "\n" + hard_copy + "n\n12\n", "\f"};
}

void expect_same_rows(const Primary& p) {
  const Dialogue dialogue = dialogue_of(p);
  expect_command_matches_dialogue(args_of(p), dialogue.answers, dialogue.anchor);
}

TEST(PrimaryCommand, RowsAreTheDialoguesRows) {
  const Primary table[] = {
      {200, 0.01f, 6, 0.25f, 0.25f, 0.75f},                                           // the worked example: 13 turns
      {100, 0.02f, 6, 0.25f, 0.25f, 0.75f},                                           // not enough at 15 turns
      {1500, 0.5f, 6, 0.25f, 0.25f, 0.75f},                                           // too much at 3 turns
      {100, 0.0125f, 6, 0.25f, 0.25f, 0.75f},                                         // too much inductance needed
      {16, 0.5f, 6, 0.25f, 0.25f, 0.75f},                                             // the lowest frequency, 197.9 uH
      {15.9f, 0.01f, 6, 0.25f, 0.25f, 0.75f},                                         // unreasonable frequencies
      {1500.1f, 0.01f, 6, 0.25f, 0.25f, 0.75f}, {200, 0.6f, 6, 0.25f, 0.25f, 0.75f},  // capacitance over 0.5
      {200, 0.001f, 6, 0.25f, 0.25f, 0.75f},                                          // and under 0.002
      {200, 0.002f, 30, 0.5f, 0.5f, 1},                                               // the smallest capacitance
      {200, 0.01f, 6, 0.25f, 0.2f, 0.75f},                                            // spacings out of their limits
      {200, 0.01f, 6, 0.25f, 1.5f, 0.75f},      {200, 0.01f, 6, 0.25f, 1, 0.75f},     // and at them
      {1000, 0.01f, 2, 0.1f, 0.25f, 0.1f},   // a frequency too wide for its field
      {200, 0.01f, 6, 1e38f, 0.25f, 0.75f},  // an outer diameter beyond a single
  };
  for (const Primary& p : table) expect_same_rows(p);

  std::mt19937 random(20270105);
  // Drawn as logarithms so that each octave is equally likely; evenly drawn frequencies would
  // seldom be low. The ranges reach past the limits on both ends, 14 to 1600 around 16 to 1500, so
  // refusals can turn up among the random designs too.
  std::uniform_real_distribution<float> log_frequency(std::log(14.f), std::log(1600.f));
  std::uniform_real_distribution<float> log_capacitance(std::log(0.0015f), std::log(0.6f));
  std::uniform_real_distribution<float> secondary(2, 20);
  std::uniform_real_distribution<float> conductor(0.1f, 0.75f);
  std::uniform_real_distribution<float> spacing(0.2f, 1.05f);
  std::uniform_real_distribution<float> clearance(0.2f, 3);
  // Cuts, not rounds: 187.46 with scale 10 becomes 1874 and then 187.4. The few digits left are
  // what text_of can write in full and the command can read back as the same float. The ranges
  // keep the result above 0, which the dialogue takes as a wish to abandon.
  const auto rounded = [](float value, float scale) {
    return static_cast<float>(static_cast<int>(value * scale)) / scale;
  };
  for (int i = 0; i < 120; ++i) {
    // Inside braces the values are evaluated from left to right, so the draws come in a fixed
    // order; as plain function arguments they might not.
    expect_same_rows({rounded(std::exp(log_frequency(random)), 10), rounded(std::exp(log_capacitance(random)), 100000),
                      rounded(secondary(random), 100), rounded(conductor(random), 1000), rounded(spacing(random), 100),
                      rounded(clearance(random), 100)});
  }
}

TEST(PrimaryCommand, JsonHoldsTheDesignsValuesAndTurnLines) {
  TemporaryDirectory dir;
  const Primary cases[] = {
      {200, 0.01f, 6, 0.25f, 0.25f, 0.75f},        {100, 0.02f, 6, 0.25f, 0.25f, 0.75f},
      {1500, 0.5f, 6, 0.25f, 0.25f, 0.75f},        {15.9f, 0.01f, 6, 0.25f, 0.25f, 0.75f},
      {173.4f, 0.0071f, 8.5f, 0.375f, 0.4f, 1.2f},
  };
  for (const Primary& p : cases) {
    std::vector<std::string> args = args_of(p);
    args.push_back("--json");
    const ProcessRun run = run_korvex_in_process(args, dir.path());
    const SpiralPrimary primary = design_of(p);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    // A refused design still writes its whole JSON document, so the checks below hold for status
    // 65 as well as for 0.
    EXPECT_EQ(run.status, primary.verdict == SpiralPrimaryVerdict::Accepted ? 0 : 65);
    EXPECT_EQ(json["inputs"]["frequency"].get<float>(), p.frequency);
    EXPECT_EQ(json["inputs"]["secondary_diameter"].get<float>(), p.secondary_diameter);
    EXPECT_EQ(json["inputs"]["clearance"].get<float>(), p.clearance);
    EXPECT_EQ(json["verdict"], std::string(spiral_primary_verdict_key(primary.verdict)));
    for (const ResultField<SpiralPrimary>& field : spiral_primary_fields()) {
      const float value = field.value(primary);
      // NaN marks a result the design did not reach. It is not equal to itself, so EXPECT_EQ could
      // not check it, and JSON has no number for it.
      if (std::isnan(value)) {
        EXPECT_TRUE(json["results"][std::string(field.key)].is_null()) << field.key;
      } else {
        EXPECT_EQ(json["results"][std::string(field.key)].get<float>(), value) << field.key;
      }
    }
    const nlohmann::json& lines = json["results"]["turn_lines"];
    ASSERT_TRUE(lines.is_array());
    ASSERT_EQ(lines.size(), primary.turn_lines().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].size(), 2u);
      EXPECT_EQ(lines[i]["turns"].get<int>(), primary.turn_lines()[i].turns);
      EXPECT_EQ(lines[i]["inductance_uh"].get<float>(), primary.turn_lines()[i].inductance);
    }
    const VerdictMessage message = spiral_primary_message(primary.verdict);
    // Must start as an array. A default json value is null, which would not equal the empty list
    // of a verdict without text or advice.
    nlohmann::json messages = nlohmann::json::array();
    if (!message.text.empty()) messages.push_back(message.text);
    if (!message.advice.empty()) messages.push_back(message.advice);
    EXPECT_EQ(json["messages"], messages);
  }
}

TEST(PrimaryCommand, CsvLeavesTheTurnLinesOut) {
  TemporaryDirectory dir;
  std::vector<std::string> args = args_of({200, 0.01f, 6, 0.25f, 0.25f, 0.75f});
  args.push_back("--csv");
  const ProcessRun run = run_korvex_in_process(args, dir.path());
  EXPECT_EQ(run.status, 0);
  // The figures fit together: 7.5 is the secondary's 6 plus twice the clearance of .75, and 20 is
  // 7.5 plus twice the 13 conductors and 12 gaps of .25. Those 13 turns give 64.548615 uH, just
  // over the 63.33925 needed. The row ends with a comma because an accepted design has no message.
  EXPECT_EQ(run.out,
            "frequency,capacitance,secondary_diameter,conductor_diameter,spacing,clearance,needed_inductance_uh,"
            "inductance_uh,outer_diameter_in,inner_diameter_in,turns,tap_after_turn,verdict,message\n"
            "200,0.01,6,0.25,0.25,0.75,63.33925,64.548615,20,7.5,13,12,accepted,\n");
}

TEST(PrimaryCommand, Statuses) {
  TemporaryDirectory dir;
  const auto with = [](const std::vector<std::string>& changes) {
    return with_options(args_of({200, 0.01f, 6, 0.25f, 0.25f, 0.75f}), changes);
  };
  const std::string try_help = "Try 'korvex primary --help'\n";
  std::vector<std::string> unknown = with({});
  unknown.push_back("--turns");
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // Status 65 means the values were read and the design was refused; 64 means the command line
  // itself could not be used, and there the error ends by pointing to the help.
  const Case cases[] = {
      {with({}), 0, ""},
      {with({"--frequency", "15.9"}), 65, "UNREASONABLE FREQUENCY\n"},
      {with({"--capacitance", "0.6"}), 65, "THIS PROGRAM WON'T ACCEPT OVER .5 U.F.D.\n"},
      {with({"--capacitance", "0.001"}), 65, "THIS PROGRAM WON'T ACCEPT UNDER .002 U.F.D.\n"},
      {with({"--frequency", "100", "--capacitance", "0.0125"}), 65,
       "EXCESSIVE INDUCTANCE REQUIRED, INCREASE CAPACITANCE OR RAISE RESONANT FREQUENCY.\n"},
      {with({"--spacing", "1.5"}), 65, "SPACING LIMITS SHOULD BE BETWEEN .25 AND 1 INCH.\n"},
      {with({"--frequency", "1500", "--capacitance", "0.5"}), 65,
       "CANNOT RESONATE WITH AT LEAST 3 TURNS REDUCE CAPACITANCE OR REDUCE SECONDARY COIL FREQUENCY\n"},
      {with({"--frequency", "100", "--capacitance", "0.02"}), 65,
       "CANNOT RESONATE AT 15 TURNS OR LESS, \nINCREASE PRIMARY CAPACITANCE OR RAISE FREQUENCY.\n"},
      {with({"--conductor-diameter", "1E38"}), 65, "Overflow\n"},
      {with({"--clearance", "0"}), 64,
       "korvex primary: --clearance wants a positive number (IN), not '0'\n" + try_help},
      {with({"--secondary-diameter", "-6"}), 64,
       "korvex primary: --secondary-diameter wants a positive number (IN), not '-6'\n" + try_help},
      {with({"--frequency", "2OO"}), 64,
       "korvex primary: --frequency takes a frequency (Hz, kHz, MHz): '2OO'\n" + try_help},
      {with({"--spacing", ""}), 64, "korvex primary: missing --spacing IN (turn to turn spacing)\n" + try_help},
      {unknown, 64, "korvex primary: unknown option '--turns'\n" + try_help},
  };
  for (const Case& c : cases) {
    std::string words;
    for (const std::string& arg : c.args) words += " " + arg;
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    EXPECT_EQ(run.status, c.status) << words;
    EXPECT_EQ(refusal_message(run.err), c.err) << words;
    // Held to a usage error only. What a refused design prints is compared with the screen in
    // RowsAreTheDialoguesRows.
    if (c.status == 64) {
      EXPECT_EQ(run.out, "") << words;
    }
  }
}

// The sheet --print sends is the one a yes at the hard copy question prints.
TEST(PrimaryCommand, PrintSendsTheDialoguesSheet) {
  TemporaryDirectory dir;
  const Primary p{200, 0.01f, 6, 0.25f, 0.25f, 0.75f};
  std::vector<std::string> args = args_of(p);
  args.push_back("--print");
  const ProcessRun command = run_korvex_in_process(args, dir.path(), "KORVEX_PRINTER=" + dir.path() + "/command.prn");
  EXPECT_EQ(command.status, 0);
  const ProcessRun dialogue = run_korvex("5\n200\n.01\n6\n.25\n.25\n.75\ny\nn\n12\n", dir.path(),
                                         "KORVEX_PRINTER=" + dir.path() + "/dialogue.prn");
  EXPECT_EQ(dialogue.status, 0);
  const std::string sheet = read_file(dir.path() + "/command.prn");
  // Two empty files would pass the comparison that follows, so the command's sheet has to show its
  // result first.
  EXPECT_NE(sheet.find("THE TOTAL NUMBER OF PRIMARY INDUCTOR TURNS IS 13"), std::string::npos) << sheet;
  EXPECT_EQ(sheet, read_file(dir.path() + "/dialogue.prn"));
  // A refused design prints nothing.
  args = args_of({100, 0.02f, 6, 0.25f, 0.25f, 0.75f});
  args.push_back("--print");
  EXPECT_EQ(run_korvex_in_process(args, dir.path(), "KORVEX_PRINTER=" + dir.path() + "/refused.prn").status, 65);
  EXPECT_EQ(read_file(dir.path() + "/refused.prn"), "");
}

// A sweep: one CSV row per combination, each the single command's; JSON
// Lines carry the turn lines.
TEST(PrimaryCommand, SweepSmoke) {
  TemporaryDirectory dir;
  std::vector<std::string> args = args_of({200, 0.01f, 6, 0.25f, 0.25f, 0.75f});
  // The range includes both ends, 100, 200 and 300, and with two capacitances that makes six
  // designs; the header is the seventh line.
  args[2] = "100:300:100";
  args[4] = "0.01,0.02";
  const ProcessRun csv = run_korvex_in_process(args, dir.path());
  // A sweep ends with 0 even though 100 kHz with .02 is a refused design and gives 65 on its own.
  EXPECT_EQ(csv.status, 0);
  std::istringstream rows(csv.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].find("turn_lines"), std::string::npos);
  args.push_back("--json");
  const ProcessRun json = run_korvex_in_process(args, dir.path());
  std::istringstream objects(json.out);
  int count = 0;
  for (std::string line; std::getline(objects, line); ++count) {
    const nlohmann::json object = nlohmann::json::parse(line);
    const Primary p{object["inputs"]["frequency"].get<float>(),
                    object["inputs"]["capacitance"].get<float>(),
                    6,
                    0.25f,
                    0.25f,
                    0.75f};
    EXPECT_EQ(object["results"]["turn_lines"].size(), design_of(p).turn_lines().size()) << line;
    std::vector<std::string> single = args_of(p);
    single.push_back("--json");
    // A sweep's rows leave out a refused design's suggestions.
    EXPECT_EQ(json_without_suggestions(run_korvex_in_process(single, dir.path()).out), line + "\n");
  }
  EXPECT_EQ(count, 6);
}

// --tuning-range adds the tuning to the section's own output and nothing
// else: the report's rows, the results and the turn lines stay as they are.
TEST(PrimaryCommand, TuningRangeAddsTheTuning) {
  TemporaryDirectory dir;
  const std::vector<std::string> plain = args_of({200, 0.01f, 6, 0.25f, 0.25f, 0.75f});
  std::vector<std::string> tuned = plain;
  tuned.insert(tuned.end(), {"--tuning-range", "10"});
  const ProcessRun own = run_korvex_in_process(plain, dir.path());
  const ProcessRun text = run_korvex_in_process(tuned, dir.path());
  ASSERT_EQ(text.status, 0);
  EXPECT_EQ(text.out.rfind(own.out, 0), 0u);
  // 10 % of 200 is 20, hence 180 to 220. The low end needs the most turns, 14.20, and the next
  // whole number is the 15 to wind.
  EXPECT_EQ(text.out.substr(own.out.size()),
            "\n== PRIMARY TUNING ==\n"
            "Tuned to 200 Khz., with 10 % to tune either way:\n"
            "the tuning range runs from 180 to 220 Khz.\n"
            "Wind 15 turns: o.d. 22 inches, 88.20101 uh. to the outside end.\n"
            "Taps, counted from the inside end (turn 1), where the clip goes:\n"
            "quiet        200.0 Khz. at 12.89 turns,   511.4 inches of conductor\n"
            "range low    180.0 Khz. at 14.20 turns,   595.1 inches of conductor\n"
            "range high   220.0 Khz. at 11.79 turns,   445.5 inches of conductor\n");

  std::vector<std::string> json_args = tuned;
  json_args.push_back("--json");
  const nlohmann::json json = nlohmann::json::parse(run_korvex_in_process(json_args, dir.path()).out);
  std::vector<std::string> plain_json = plain;
  plain_json.push_back("--json");
  nlohmann::json untuned = nlohmann::json::parse(run_korvex_in_process(plain_json, dir.path()).out);
  EXPECT_EQ(json["inputs"]["tuning_range"], 10);
  nlohmann::json results = json["results"];
  results.erase("tuning");
  EXPECT_EQ(results, untuned["results"]);
  EXPECT_EQ(json["results"]["tuning"]["turns_to_wind"], 15);
  EXPECT_TRUE(json["results"]["tuning"]["reaches_down_to_khz"].is_null());
  // Kept in a file, the tuned design comes back whole without the option.
  const std::string kept = dir.path() + "/tuned.json";
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // command reads it.
  std::ofstream(kept) << json.dump() << '\n';
  const ProcessRun again = run_korvex_in_process({"primary", "--inputs", kept, "--json"}, dir.path());
  EXPECT_EQ(nlohmann::json::parse(again.out), json);

  std::vector<std::string> refused = plain;
  refused.insert(refused.end(), {"--tuning-range", "50.5"});
  const ProcessRun wide = run_korvex_in_process(refused, dir.path());
  EXPECT_EQ(wide.status, 65);
  EXPECT_EQ(wide.err,
            "THE TUNING MARGIN SHOULD BE BETWEEN 0 AND 50 PERCENT.\n"
            "  try --tuning-range 50 (the widest that fits: tuning margin at most 50 %)\n");
}

// A sweep of 1,337 accepted primaries: with a tuning range every one
// winds turns that hold its quiet tap, and the range's low end too unless
// it says how far down the most turns reach.
TEST(PrimaryCommand, TuningRangeOverASweep) {
  TemporaryDirectory dir;
  // 81 frequencies, 5 capacitances, 2 spacings and 2 clearances make 1,620 combinations;
  // --accepted leaves 1,337 of them.
  const ProcessRun csv =
      run_korvex_in_process({"primary", "--frequency", "100:500:5", "--capacitance", ".005,.0075,.01,.015,.02",
                             "--secondary-diameter", "6", "--conductor-diameter", ".25", "--spacing", ".25,.5",
                             "--clearance", ".5,1", "--accepted", "--csv", "--tuning-range", "10"},
                            dir.path());
  ASSERT_EQ(csv.status, 0);
  std::istringstream rows(csv.out);
  std::string line;
  std::getline(rows, line);
  std::vector<std::string> header;
  for (std::stringstream cells(line); std::getline(cells, line, ',');) header.push_back(line);
  // Finds a column by its name, so the test is independent of their order. The name has to be in
  // the header: otherwise the result is one past the last cell.
  const auto column = [&](const std::string& key) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), key) - header.begin());
  };
  int count = 0;
  int reaching = 0;
  while (std::getline(rows, line)) {
    std::vector<std::string> cells;
    for (std::stringstream split(line); std::getline(split, line, ',');) cells.push_back(line);
    // getline gives no cell for the empty text after a final comma, and a row without a message
    // ends with one. This puts the missing empty cell back.
    cells.resize(header.size());
    const float wound = std::stof(cells[column("turns_to_wind")]);
    EXPECT_LE(std::stof(cells[column("computed_tap_turns")]), wound);
    EXPECT_GE(wound, std::stof(cells[column("turns")]));
    // An empty cell means the low end is reached. The low tap then lies in the last turn wound, as
    // with 14.20 on 15: one turn fewer would not hold it.
    if (cells[column("reaches_down_to_khz")].empty()) {
      EXPECT_LE(std::stof(cells[column("low_tap_turns")]), wound);
      EXPECT_GT(std::stof(cells[column("low_tap_turns")]), wound - 1);
    } else {
      // 15 is the most turns the design winds; the low end lies beyond it and has no tap.
      EXPECT_EQ(wound, 15.f);
      EXPECT_TRUE(cells[column("low_tap_turns")].empty());
      ++reaching;
    }
    ++count;
  }
  EXPECT_EQ(count, 1337);
  EXPECT_GT(reaching, 0);
}

}  // namespace
}  // namespace korvex::testing
