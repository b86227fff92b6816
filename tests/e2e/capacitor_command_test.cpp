// `korvex capacitor flat` and `korvex capacitor rolled` against the dialogue
// and the design functions: the same rows as the screen, JSON values that are
// the designs' own, and every status a script can meet.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "capacitor/capacitor_calc.h"
#include "rules/number_format.h"
#include "support/command_check.h"
#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

using namespace capacitor;

// Each case starts as a Flat or Rolled value, and overloads of the same names turn it into the
// three things a test needs: design_of computes the design, args_of spells the command line, and
// dialogue_of picks the typed answers and the screen anchor from that design's verdict. The row
// tests hand the last two to expect_command_matches_dialogue, while the JSON tests compare the
// command's output with the design directly. Fixed tables cover the named edge cases and seeded
// random draws cover the neighbourhood of the accepted band. The remaining tests check exit
// statuses, printed sheets and a sweep, and several of them rely on the order in which args_of
// lists its options.
std::string text_of(float value) {
  // The first character is dropped whatever it is, so a negative value would lose its minus; the
  // tables and draws here hold positive numbers only.
  std::string text = format_free(value);
  return text.substr(1, text.size() - 2);  // without the sign position and the blank
}

// Cuts toward zero rather than to the nearest step: 12.37 at scale 10 becomes 12.3. The scaled
// value must fit an int, which the draws below do by a wide margin.
float rounded(float value, float scale) { return static_cast<float>(static_cast<int>(value * scale)) / scale; }

// The order is the menu's, because Flat::dielectric indexes this array and design_of turns the
// same index into the menu number.
const char* const kDielectricWords[] = {"polyethylene", "polypropylene", "glass", "plexiglas", "mica", "mylar"};

// ---- The flat plate stack -------------------------------------------------

struct Flat {
  // Microfarads; the length, width and thickness are in inches. The tables fill this struct by
  // position, so the field order is part of every row.
  float wanted;
  float length;
  float width;
  int dielectric;  // the menu's row, 0 to 5
  float thickness;
  // A float because fractional counts are tested: 2.5 plates make 1.5 gaps.
  float plates;
};

// The menu counts from 1 and the index from 0, so mica, index 4, goes in as 5.
FlatPlateDesign design_of(const Flat& f) {
  return design_flat_plate_capacitor(
      {f.wanted, f.length, f.width, static_cast<float>(f.dielectric + 1), f.thickness, f.plates});
}

// The value of --plates must stay the last element, since the sweep test replaces args.back() to
// turn it into a range.
std::vector<std::string> args_of(const Flat& f) {
  return {"capacitor",    "flat",
          "--wanted",     text_of(f.wanted),
          "--length",     text_of(f.length),
          "--width",      text_of(f.width),
          "--dielectric", kDielectricWords[f.dielectric],
          "--thickness",  text_of(f.thickness),
          "--plates",     text_of(f.plates)};
}

struct Dialogue {
  // The lines typed from the main menu on, each ended by a newline; too few or too many would put
  // later answers to the wrong questions.
  std::string answers;
  std::string anchor;  // where the screen shows what the command prints
};

// The dialogue's answers: a refused wanted capacitance or plate count is
// asked again, where 0 abandons; an accepted stack (and one whose rating
// faulted) is shown on a cleared screen and says no to the hard copy.
Dialogue dialogue_of(const Flat& f) {
  const FlatPlateDesign design = design_of(f);
  const std::string wanted = text_of(f.wanted), width = text_of(f.width), plates = text_of(f.plates);
  // 4 picks the capacitor section in the main menu and 1 the flat stack. In the scripts below, the
  // n just before 12 declines to do more, and 12 is then the main menu's answer.
  const std::string start = "4\n1\n" + wanted + "\n";
  const std::string stack = start + text_of(f.length) + "\n" + width + "\n" + std::to_string(f.dielectric + 1) + "\n" +
                            text_of(f.thickness) + "\n" + plates + "\n";
  // The verdict decides how many questions the dialogue asks, so the script has to be chosen from
  // the design before anything runs.
  switch (design.verdict) {
    // This refusal comes straight after the first answer, so the script stops at start: the length
    // and the later values would otherwise be taken as new wanted capacitances.
    case FlatPlateVerdict::WantedCapacitanceTooLow: return {start + "0\nn\n12\n", "desired value.\n? " + wanted + "\n"};
    case FlatPlateVerdict::TooFewPlates:
    case FlatPlateVerdict::CapacitanceTooLow:
    // These three refusals come once the whole stack is entered, and the question repeated is the
    // plate count, so the 0 goes there.
    case FlatPlateVerdict::CapacitanceTooHigh: return {stack + "0\nn\n12\n", "NUMBER OF PLATES\n? " + plates + "\n"};
    // Two n answers, one for the hard copy and one for doing more.
    case FlatPlateVerdict::Accepted: return {stack + "n\nn\n12\n", "\f"};
    default: break;
  }
  // A NaN capacitance means the calculation stopped before or at the capacitance; a number here
  // means only the rating is left to have failed.
  if (std::isnan(design.results.capacitance)) {  // the area or the capacitance faulted
    // The area is worked out as soon as the width is known, so an area fault ends the questions
    // before the dielectric. Sides of 1e30 give 1e60, past the largest float of about 3.4e38,
    // while sides of 1e19 give 1e38 and pass on to the capacitance.
    const bool area = plate_area_fault(design.inputs) != Fault::None;
    return area ? Dialogue{start + text_of(f.length) + "\n" + width + "\nn\n12\n",
                           "width of the plates in inches\n? " + width + "\n"}
                : Dialogue{stack + "n\n12\n", "NUMBER OF PLATES\n? " + plates + "\n"};
  }
  return {stack + "n\n12\n", "\f"};  // the rating faulted after the capacitance
}

// The script follows design_of, so this shows that command and dialogue agree with each other and
// with the design's verdict, not that the design's numbers are right.
void expect_same_rows(const Flat& f) {
  const Dialogue dialogue = dialogue_of(f);
  expect_command_matches_dialogue(args_of(f), dialogue.answers, dialogue.anchor);
}

TEST(CapacitorFlatCommand, RowsAreTheDialoguesRows) {
  // With the formula used for the gaps further down, 12 to 15 plates give about 0.0087, 0.0095,
  // 0.0103 and 0.0110 UF against 0.01 wanted, which crosses the band from below to above. In the
  // last row the huge area and thickness cancel to about 0.0049 UF, close to the 0.005 wanted, so
  // only the rating overflows.
  const Flat table[] = {
      {0.01f, 10, 10, 0, 0.0625f, 12},          // the worked example: too low
      {0.01f, 10, 10, 0, 0.0625f, 13},          // accepted, shows 0.009
      {0.01f, 10, 10, 0, 0.0625f, 14},          // accepted, shows 0.010
      {0.01f, 10, 10, 0, 0.0625f, 15},          // too high
      {0.01f, 10, 10, 0, 0.0625f, 1.9f},        // too few plates
      {0.01f, 10, 10, 0, 0.0625f, 2.5f},        // 1.5 gaps
      {0.001f, 10, 10, 0, 0.0625f, 13},         // too little wanted
      {0.002f, 10, 10, 4, 0.125f, 3},           // the least wanted, mica
      {22, 100, 100, 4, 0.001f, 3},             // a capacitance too wide for its field
      {0.01f, 1e30f, 1e30f, 0, 0.0625f, 13},    // an area beyond a single
      {0.01f, 1e19f, 1e19f, 2, 1e-30f, 3},      // picofarads beyond a single
      {0.005f, 1e18f, 1e18f, 0, 1e36f, 10001},  // a rating beyond a single
  };
  for (const Flat& f : table) expect_same_rows(f);

  // Plate counts around the one that makes the wanted capacitance, so that
  // every verdict of the band comes up.
  std::mt19937 random(20270106);
  // Drawing the logarithm gives small and large capacitances equal weight. The range starts under
  // the .002 minimum so that the refusal of a low wanted value comes up as well.
  std::uniform_real_distribution<float> log_wanted(std::log(0.0015f), std::log(0.2f));
  std::uniform_real_distribution<float> side(2, 40);
  std::uniform_int_distribution<int> dielectric(0, 5);
  std::uniform_real_distribution<float> thickness(0.005f, 0.1f);
  // Wider than the accepted band on both sides, so the aimed counts fall below, inside and above
  // it.
  std::uniform_real_distribution<float> spread(0.8f, 1.25f);
  std::bernoulli_distribution half_plate(0.2);
  // In the order of kDielectricWords. They only aim the plate count; the expected verdict still
  // comes from the design function.
  const float constants[] = {2.2f, 2.3f, 7, 2.7f, 5.3f, 2.35f};
  for (int i = 0; i < 110; ++i) {
    // The design takes these floats while the program reads their text, so they need few enough
    // digits to survive the trip. A braced list is evaluated left to right, which fixes the order
    // of the draws.
    Flat f{rounded(std::exp(log_wanted(random)), 100000),
           rounded(side(random), 10),
           rounded(side(random), 10),
           dielectric(random),
           rounded(thickness(random), 10000),
           0};
    // The capacitance formula solved for the number of gaps. For the worked example it is 625 /
    // 49.28, about 12.7 gaps.
    const float gaps = f.wanted * 1e6f * f.thickness / (0.224f * constants[f.dielectric] * f.length * f.width);
    // Plates are one more than gaps, so 12.7 gaps at a spread of 1 give 13.7, rounded to 14. Very
    // few gaps round to a single plate and bring up the refusal for too few; the added half covers
    // fractional counts.
    f.plates = std::max(1.f, std::round(1 + gaps * spread(random))) + (half_plate(random) ? 0.5f : 0.f);
    expect_same_rows(f);
  }
}

// The comparisons are exact, not within a tolerance, so the JSON must carry enough digits to read
// back as the same float.
TEST(CapacitorFlatCommand, JsonHoldsTheDesignsValues) {
  TemporaryDirectory dir;
  const Flat cases[] = {
      {0.01f, 10, 10, 0, 0.0625f, 13},
      {0.01f, 10, 10, 0, 0.0625f, 12},
      {0.001f, 10, 10, 0, 0.0625f, 13},
      {0.0173f, 12.5f, 8.25f, 5, 0.0312f, 16.5f},
  };
  for (const Flat& f : cases) {
    std::vector<std::string> args = args_of(f);
    args.push_back("--json");
    const ProcessRun run = run_korvex_in_process(args, dir.path());
    const FlatPlateDesign design = design_of(f);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    // A refused design still prints its JSON object; only the status and the verdict tell it
    // apart.
    EXPECT_EQ(run.status, design.verdict == FlatPlateVerdict::Accepted ? 0 : 65);
    EXPECT_EQ(json["inputs"]["wanted"].get<float>(), f.wanted);
    EXPECT_EQ(json["inputs"]["dielectric"], kDielectricWords[f.dielectric]);
    EXPECT_EQ(json["inputs"]["plates"].get<float>(), f.plates);
    EXPECT_EQ(json["verdict"], std::string(flat_plate_verdict_key(design.verdict)));
    // Walks the design's own field list, so a field added there is checked here without a change
    // to the test.
    for (const ResultField<FlatPlateDesign>& field : flat_plate_fields()) {
      const float value = field.value(design);
      // NaN marks a result the design did not reach. JSON has no such number, and NaN never equals
      // itself, so null has to be checked separately.
      if (std::isnan(value)) {
        EXPECT_TRUE(json["results"][std::string(field.key)].is_null()) << field.key;
      } else {
        EXPECT_EQ(json["results"][std::string(field.key)].get<float>(), value) << field.key;
      }
    }
  }
}

// A band refusal names the capacitance in its message, in JSON and CSV too.
TEST(CapacitorFlatCommand, BandRefusalsNameTheCapacitance) {
  TemporaryDirectory dir;
  std::vector<std::string> args = args_of(Flat{0.01f, 10, 10, 0, 0.0625f, 15});
  const ProcessRun text = run_korvex_in_process(args, dir.path());
  // In text form a refusal leaves standard output empty and speaks on standard error; in JSON and
  // CSV the message travels in the output itself.
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(refusal_message(text.err), "TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 0.011 UFD.\n");
  args.push_back("--json");
  EXPECT_EQ(nlohmann::json::parse(run_korvex_in_process(args, dir.path()).out)["messages"],
            nlohmann::json::array({"TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 0.011 UFD."}));
  // Replaces the --json just added, so one format is asked for at a time.
  args.back() = "--csv";
  const ProcessRun csv = run_korvex_in_process(args, dir.path());
  // The two adjacent commas are the rating, left empty for a refused stack. The message is quoted
  // because it contains a comma. The capacitance column keeps the full 0.011038721 where the
  // message rounds to 0.011.
  EXPECT_EQ(csv.out,
            "wanted,length,width,dielectric,thickness,plates,capacitance_uf,rated_voltage_volts,verdict,message\n"
            "0.01,10,10,polyethylene,0.0625,15,0.011038721,,capacitance-too-high,"
            "\"TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 0.011 UFD.\"\n");
}

// Status 0 is an accepted design, 65 one the calculation refused or could not finish, and 64 a
// command line that was not understood.
TEST(CapacitorFlatCommand, Statuses) {
  TemporaryDirectory dir;
  const std::string try_help = "Try 'korvex capacitor flat --help'\n";
  // Starts from the accepted 13-plate stack and changes one option, so the outcome of a row is due
  // to that option. An empty value stands for leaving the option out, as the rows expecting a
  // missing option show.
  const auto with = [](const std::string& option, const std::string& value) {
    return with_options(args_of(Flat{0.01f, 10, 10, 0, 0.0625f, 13}), {option, value});
  };
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {with("--plates", "13"), 0, ""},
      {with("--wanted", "0.001"), 65,
       " NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT\n"
       "LEVEL IS TOO LOW, VALIDATE INPUTS AND TRY AGAIN THIS PROGRAM REQUIRES AT LEAST .002 U.F.D. \n"},
      {with("--plates", "1.9"), 65, "YOU NEED AT LEAST TWO PLATES!!\n"},
      {with("--plates", "12"), 65, "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT 0.009 UFD.\n"},
      {with("--plates", "15"), 65, "TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 0.011 UFD.\n"},
      {with_options(with("--length", "1E30"), {"--width", "1E30"}), 65, "Overflow\n"},
      {with("--thickness", "0"), 64,
       "korvex capacitor flat: --thickness wants a positive number (IN), not '0'\n" + try_help},
      {with("--wanted", "-0.01"), 64,
       "korvex capacitor flat: --wanted wants a positive number (UF), not '-0.01'\n" + try_help},
      {with("--plates", "a dozen"), 64,
       "korvex capacitor flat: --plates wants a positive number: 'a dozen' is not a number\n" + try_help},
      {with("--dielectric", "1"), 64,
       "korvex capacitor flat: --dielectric wants one of polyethylene, polypropylene, glass, plexiglas, mica or "
       "mylar, not '1'\n" +
           try_help},
      {with("--dielectric", ""), 64,
       "korvex capacitor flat: missing --dielectric (one of polyethylene, polypropylene, glass, plexiglas, mica or "
       "mylar)\n" +
           try_help},
      {with("--width", ""), 64,
       "korvex capacitor flat: missing --width IN (overlapping width of the plates)\n" + try_help},
  };
  for (const Case& c : cases) {
    // The joined command line labels a failure, since the rows have no names.
    std::string words;
    for (const std::string& arg : c.args) words += " " + arg;
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    EXPECT_EQ(run.status, c.status) << words;
    EXPECT_EQ(refusal_message(run.err), c.err) << words;
    // A usage error must not leave partial output that a script could take for a result.
    if (c.status == 64) {
      EXPECT_EQ(run.out, "") << words;
    }
  }
  // Each word is its row of the menu: the same stack in each dielectric.
  for (int d = 0; d < 6; ++d) {
    const Flat f{0.01f, 10, 10, d, 0.0625f, 13};
    std::vector<std::string> args = args_of(f);
    args.push_back("--json");
    const nlohmann::json json = nlohmann::json::parse(run_korvex_in_process(args, dir.path()).out);
    // The capacitance is compared whatever the verdict: with the constants above, glass gives
    // about 0.030 UF for 0.01 wanted, a refused stack whose JSON still holds the figure.
    EXPECT_EQ(json["results"]["capacitance_uf"].get<float>(), design_of(f).results.capacitance) << d;
  }
}

// ---- The rolled pair of plates --------------------------------------------

struct Rolled {
  // The wanted capacitance comes last here and first in Flat, so rows cannot be copied from one
  // table to the other.
  float thickness;
  float length;
  float width;
  float wanted;
};

RolledPlateDesign design_of(const Rolled& r) {
  return design_rolled_plate_capacitor({r.thickness, r.length, r.width, r.wanted});
}

std::vector<std::string> args_of(const Rolled& r) {
  return {"capacitor",       "rolled",  "--thickness",    text_of(r.thickness), "--length",
          text_of(r.length), "--width", text_of(r.width), "--wanted",           text_of(r.wanted)};
}

// The dialogue's answers: a roll out of the band asks the overlap again and a
// low wanted capacitance itself again, where 0 abandons; every answer to the
// capacitance question clears the screen, and an accepted roll (or one whose
// rating faulted) is shown two rows below and says no to the hard copy.
Dialogue dialogue_of(const Rolled& r) {
  const RolledPlateDesign design = design_of(r);
  const std::string width = text_of(r.width), wanted = text_of(r.wanted);
  // The 2 picks the rolled pair. The answers stop at the width because the area is checked before
  // the wanted capacitance is asked.
  const std::string overlap = "4\n2\n" + text_of(r.thickness) + "\n" + text_of(r.length) + "\n" + width + "\n";
  // Must come before the switch: the scripts there answer a capacitance question that this fault
  // never reaches.
  if (plate_area_fault(design.inputs) != Fault::None) {
    return {overlap + "n\n12\n", "width of the plates in inches\n? " + width + "\n"};
  }
  // Ends with the form feed, so the comparison starts on the cleared screen and not at the
  // question.
  const std::string asked = "desired amount\n? " + wanted + "\n\f";
  switch (design.verdict) {
    case RolledPlateVerdict::Accepted: return {overlap + wanted + "\nn\nn\n12\n", asked + "\n\n"};
    case RolledPlateVerdict::Fault:
      // Without a capacitance the message stands right after the clear; with one, the results are
      // laid out as for an accepted roll and the fault follows in them.
      return {overlap + wanted + "\nn\n12\n", std::isnan(design.results.capacitance) ? asked : asked + "\n\n"};
    default:  // a low wanted capacitance, a roll out of the band
      // Both refusals can share one script, since 0 abandons whichever question is repeated.
      return {overlap + wanted + "\n0\nn\n12\n", asked};
  }
}

void expect_same_rows(const Rolled& r) {
  const Dialogue dialogue = dialogue_of(r);
  expect_command_matches_dialogue(args_of(r), dialogue.answers, dialogue.anchor);
}

TEST(CapacitorRolledCommand, RowsAreTheDialoguesRows) {
  // The capacitance is 0.9 times the area over the thickness: the worked example gives 900 /
  // 0.0625 = 14400 pF, which lies within the band for 0.015 wanted, above it for 0.013 and below
  // it for 0.017. The last row has an area of 3e38, just within a float, and about 2700 pF, so the
  // overflow waits until the rating.
  const Rolled table[] = {
      {0.0625f, 100, 10, 0.015f},       // the worked example: accepted, shows 0.014
      {0.0625f, 100, 10, 0.013f},       // too high
      {0.0625f, 100, 10, 0.017f},       // too low
      {0.0625f, 100, 10, 0.001f},       // too little wanted
      {0.002f, 90, 1, 0.045f},          // 40500 pF, at the band's lower end
      {0.0001f, 1000, 20, 190},         // a capacitance too wide for its field
      {0.0625f, 1e30f, 1e30f, 0.015f},  // an area beyond a single
      {1e-30f, 1e10f, 1e10f, 1},        // picofarads beyond a single
      {1e35f, 1e19f, 3e19f, 0.0027f},   // a rating beyond a single
  };
  for (const Rolled& r : table) expect_same_rows(r);

  // Widths around the one that makes the wanted capacitance.
  std::mt19937 random(20270107);
  std::uniform_real_distribution<float> log_wanted(std::log(0.0015f), std::log(0.2f));
  std::uniform_real_distribution<float> length(10, 500);
  std::uniform_real_distribution<float> thickness(0.005f, 0.1f);
  std::uniform_real_distribution<float> spread(0.8f, 1.25f);
  for (int i = 0; i < 100; ++i) {
    // The width stays 0 until the other three are known, because it is derived from them.
    Rolled r{rounded(thickness(random), 10000), rounded(length(random), 10), 0,
             rounded(std::exp(log_wanted(random)), 100000)};
    // That formula solved for the width: the worked example needs 15000 x 0.0625 / 0.9 / 100,
    // about 10.4 inches.
    const float width = r.wanted * 1e6f * r.thickness / 0.9f / r.length;
    // The floor keeps the width positive, as the command refuses 0. Cutting to hundredths matters
    // for narrow plates: 0.0133 becomes 0.01, a quarter less capacitance than aimed for.
    r.width = std::max(0.01f, rounded(width * spread(random), 100));
    expect_same_rows(r);
  }
}

TEST(CapacitorRolledCommand, JsonHoldsTheDesignsValues) {
  TemporaryDirectory dir;
  const Rolled cases[] = {
      {0.0625f, 100, 10, 0.015f},
      {0.0625f, 100, 10, 0.013f},
      {0.0625f, 100, 10, 0.001f},
      {0.031f, 212.5f, 14.25f, 0.09f},
  };
  for (const Rolled& r : cases) {
    std::vector<std::string> args = args_of(r);
    args.push_back("--json");
    const ProcessRun run = run_korvex_in_process(args, dir.path());
    const RolledPlateDesign design = design_of(r);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(run.status, design.verdict == RolledPlateVerdict::Accepted ? 0 : 65);
    EXPECT_EQ(json["inputs"]["thickness"].get<float>(), r.thickness);
    EXPECT_EQ(json["inputs"]["wanted"].get<float>(), r.wanted);
    EXPECT_EQ(json["verdict"], std::string(rolled_plate_verdict_key(design.verdict)));
    // Same rule as for the flat stack: null for a value not reached, the exact float otherwise.
    for (const ResultField<RolledPlateDesign>& field : rolled_plate_fields()) {
      const float value = field.value(design);
      if (std::isnan(value)) {
        EXPECT_TRUE(json["results"][std::string(field.key)].is_null()) << field.key;
      } else {
        EXPECT_EQ(json["results"][std::string(field.key)].get<float>(), value) << field.key;
      }
    }
  }
}

TEST(CapacitorRolledCommand, Statuses) {
  TemporaryDirectory dir;
  const std::string try_help = "Try 'korvex capacitor rolled --help'\n";
  // The base roll is the accepted worked example, so a changed option alone accounts for the row's
  // status.
  const auto with = [](const std::string& option, const std::string& value) {
    return with_options(args_of(Rolled{0.0625f, 100, 10, 0.015f}), {option, value});
  };
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  // The overflow row has an area of 1E20, which fits; dividing by a thickness of 1E-30 is what
  // exceeds a float. The row with .0625uF has a readable number but a capacitance unit where a
  // length is wanted, and gets its own message.
  const Case cases[] = {
      {with("--wanted", "0.015"), 0, ""},
      {with("--wanted", "0.001"), 65,
       "NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT\n"
       "LEVEL IS TOO LOW, PLEASE VALIDATE INPUT AND TRY AGAIN.  THIS PROGRAM REQUIRES AT LEAST .002 U.F.D.\n"},
      {with("--wanted", "0.013"), 65, "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT 0.014 UFD.\n"},
      {with("--wanted", "0.017"), 65, "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT 0.014 UFD.\n"},
      {with_options(with("--length", "1E10"), {"--width", "1E10", "--thickness", "1E-30"}), 65, "Overflow\n"},
      {with("--length", "0"), 64,
       "korvex capacitor rolled: --length wants a positive number (IN), not '0'\n" + try_help},
      {with("--width", "-10"), 64,
       "korvex capacitor rolled: --width wants a positive number (IN), not '-10'\n" + try_help},
      {with("--thickness", ".0625uF"), 64,
       "korvex capacitor rolled: --thickness takes a length (in, ft, mm, cm, m): '.0625uF'\n" + try_help},
      {with("--wanted", ""), 64, "korvex capacitor rolled: missing --wanted UF (wanted capacitance)\n" + try_help},
  };
  for (const Case& c : cases) {
    std::string words;
    for (const std::string& arg : c.args) words += " " + arg;
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    EXPECT_EQ(run.status, c.status) << words;
    EXPECT_EQ(refusal_message(run.err), c.err) << words;
    if (c.status == 64) {
      EXPECT_EQ(run.out, "") << words;
    }
  }
  // An option of the flat command is unknown to this one. It is given without a value, and the
  // complaint is still about the name.
  std::vector<std::string> plates = with("--wanted", "0.015");
  plates.push_back("--plates");
  const ProcessRun run = run_korvex_in_process(plates, dir.path());
  EXPECT_EQ(run.status, 64);
  EXPECT_EQ(run.err, "korvex capacitor rolled: unknown option '--plates'\n" + try_help);
}

// ---- Both ------------------------------------------------------------------

// The sheet --print sends is the one a yes at the hard copy question prints.
TEST(CapacitorCommands, PrintSendsTheDialoguesSheet) {
  TemporaryDirectory dir;
  struct Case {
    std::vector<std::string> args;
    // Typed by hand instead of built by dialogue_of, because these scripts say y to the hard copy;
    // the n and 12 after it leave as usual.
    std::string answers;
    std::string line;  // a line of the sheet
  };
  const Case cases[] = {
      {args_of(Flat{0.01f, 10, 10, 0, 0.0625f, 13}), "4\n1\n.01\n10\n10\n1\n.0625\n13\ny\nn\n12\n",
       "THE NUMBER OF PLATES IS 13"},
      {args_of(Rolled{0.0625f, 100, 10, 0.015f}), "4\n2\n.0625\n100\n10\n.015\ny\nn\n12\n",
       "THE OVERLAPPING LENGTH OF THE PLATES IS 100 INCHES"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back("--print");
    // Command and dialogue print to separate files, so neither sheet can overwrite or extend the
    // other before they are compared.
    const ProcessRun command = run_korvex_in_process(args, dir.path(), "KORVEX_PRINTER=" + dir.path() + "/command.prn");
    EXPECT_EQ(command.status, 0) << c.args[1];
    const ProcessRun dialogue = run_korvex(c.answers, dir.path(), "KORVEX_PRINTER=" + dir.path() + "/dialogue.prn");
    EXPECT_EQ(dialogue.status, 0) << c.args[1];
    const std::string sheet = read_file(dir.path() + "/command.prn");
    // Equality alone would also hold for two empty sheets, so a known line must be present first.
    EXPECT_NE(sheet.find(c.line), std::string::npos) << sheet;
    EXPECT_EQ(sheet, read_file(dir.path() + "/dialogue.prn")) << c.args[1];
    // Both cases use the same file names; without the removal, a case that printed nothing could
    // be compared using the sheets of the case before.
    std::remove((dir.path() + "/command.prn").c_str());
    std::remove((dir.path() + "/dialogue.prn").c_str());
  }
  // A refused stack prints nothing.
  std::vector<std::string> args = args_of(Flat{0.01f, 10, 10, 0, 0.0625f, 15});
  args.push_back("--print");
  EXPECT_EQ(run_korvex_in_process(args, dir.path(), "KORVEX_PRINTER=" + dir.path() + "/refused.prn").status, 65);
  // The status alone would not show whether a sheet was sent before the refusal.
  EXPECT_EQ(read_file(dir.path() + "/refused.prn"), "");
}

// A sweep over the plate count: one row per count, each the single command's.
TEST(CapacitorCommands, SweepSmoke) {
  TemporaryDirectory dir;
  std::vector<std::string> args = args_of(Flat{0.01f, 10, 10, 0, 0.0625f, 13});
  // First count, last count and step, put in place of the 13 that args_of leaves at the end.
  args.back() = "11:16:1";
  const ProcessRun run = run_korvex_in_process(args, dir.path());
  // The sweep succeeds as a whole even though some of its counts are refused designs.
  EXPECT_EQ(run.status, 0);
  std::istringstream rows(run.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  // A heading and six counts. This has to stop the test on failure, because the loop below indexes
  // the lines.
  ASSERT_EQ(lines.size(), 7u);
  for (int plates = 11; plates <= 16; ++plates) {
    std::vector<std::string> single = args_of(Flat{0.01f, 10, 10, 0, 0.0625f, static_cast<float>(plates)});
    single.push_back("--csv");
    const std::string csv = run_korvex_in_process(single, dir.path()).out;
    EXPECT_EQ(csv, lines[0] + "\n" + lines[static_cast<std::size_t>(plates - 10)] + "\n");
  }
  // Only 13 and 14 plates land in the band. The commas on both sides tie the match to a whole
  // column.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find(",accepted,") != std::string::npos; }),
            2);
}

}  // namespace
}  // namespace korvex::testing
