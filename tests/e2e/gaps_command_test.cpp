// `korvex matching`, `korvex series-gaps` and the two `korvex rotary-gap`
// calculations against the dialogue and the design functions: the same rows
// as the screen, JSON values that are the design's own, the sheets the
// dialogue prints, and every status a script can meet.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gaps/rotary_gap_calc.h"
#include "gaps/series_gaps_calc.h"
#include "gaps/transformer_matching_calc.h"
#include "rules/number_format.h"
#include "support/command_check.h"
#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

// Both sides of a comparison get this text, the command as an option value and the dialogue as a
// typed answer, so they start from the same characters. format_free puts one sign position in
// front and one blank behind, so " 15000 " becomes "15000". The first character is dropped
// whatever it is, so a value passed here must not be negative.
std::string text_of(float value) {
  std::string text = format_free(value);
  return text.substr(1, text.size() - 2);  // without the sign position and the blank
}

// A number with at most `decimals` decimals, so that its text reads back as
// the same single.
float rounded(float value, int decimals) {
  // For 12.34 and one decimal the scale is 10: 123.4 rounds to 123 and comes back as 12.3.
  // std::round takes halves away from zero.
  const float scale = std::pow(10.f, static_cast<float>(decimals));
  return std::round(value * scale) / scale;
}

// JSON holds the design's values: every result as the working value itself
// (null where the chain stopped), the verdict key and the section's message.
template <class Design>
void expect_json_holds(std::vector<std::string> args, const Design& design, std::span<const ResultField<Design>> fields,
                       std::string_view verdict_key, const VerdictMessage& message, bool accepted) {
  // The argument list is taken by value, so --json is added to a copy and the caller's words stay
  // as they were.
  TemporaryDirectory dir;
  args.push_back("--json");
  const ProcessRun run = run_korvex_in_process(args, dir.path());
  // Status 65 stands for a design that was refused or stopped by a fault; its JSON is still
  // written and checked below. The label args[2] needs at least three words: it is the voltage for
  // matching and series-gaps, and the first option's name for the rotary-gap calculations.
  EXPECT_EQ(run.status, accepted ? 0 : 65) << args[2];
  // Output that is not JSON makes parse throw, which GoogleTest reports as a failure of the test.
  const nlohmann::json json = nlohmann::json::parse(run.out);
  EXPECT_EQ(json["verdict"], std::string(verdict_key));
  for (const ResultField<Design>& field : fields) {
    const float value = field.value(design);
    const nlohmann::json& got = json["results"][std::string(field.key)];
    // NaN marks a result the design never reached. JSON has no NaN and NaN is unequal to itself,
    // so this case needs its own branch and can't go through the equality below.
    if (std::isnan(value)) {
      EXPECT_TRUE(got.is_null()) << field.key;
    } else {
      // The comparison is exact, without a tolerance: the number must be written with enough
      // digits that reading it back as a float gives the very same single.
      EXPECT_EQ(got.get<float>(), value) << field.key;
    }
  }
  // A verdict without text must give an empty array, not an array that holds an empty string. Only
  // the message's text is compared here.
  const nlohmann::json expected_messages =
      message.text.empty() ? nlohmann::json::array() : nlohmann::json::array({std::string(message.text)});
  EXPECT_EQ(json["messages"], expected_messages);
}

// --- matching ----------------------------------------------------------

struct Matching {
  // The transformer's R.M.S. secondary voltage, the first thing both the command and the dialogue
  // are given.
  float volts;
  // False stands for a fixed gap.
  bool rotary;
  bool fast;  ///< only for a rotary gap
  // False stands for a pole transformer; the choice also decides the unit of the rating below.
  bool neon;
  float rating;           ///< milliamperes for neon, V.A. for pole
  bool gap_given = true;  ///< a fixed gap may be left to the default
};

// The design straight from the calculation, as the reference for both the command and the
// dialogue. A fast flag on a fixed gap is masked out here just as args_of leaves it out, so random
// cases may set it freely and still describe one design.
TransformerMatch design_of(const Matching& m) {
  return design_transformer_match({m.volts, m.neon ? TransformerKind::Neon : TransformerKind::Pole, m.rating,
                                   m.rotary ? SparkGapKind::Rotary : SparkGapKind::Fixed, m.rotary && m.fast});
}

// Builds the command line for the same case that design_of calculates. The worked example with the
// gap left to the default becomes: matching --voltage 10000 --transformer neon --current 30.
std::vector<std::string> args_of(const Matching& m) {
  std::vector<std::string> args{"matching", "--voltage", text_of(m.volts)};
  // Only a fixed gap may go unnamed, because fixed is the default; a rotary gap is named even when
  // gap_given is false.
  if (m.rotary || m.gap_given) args.insert(args.end(), {"--gap", m.rotary ? "rotary" : "fixed"});
  // With a fixed gap this flag would be refused as a mistake on the command line, with status 64,
  // before any design was made.
  if (m.rotary && m.fast) args.push_back("--fast-breaks");
  // The rating's option has to follow the transformer: --current with a pole transformer or --va
  // with a neon one is refused with status 64.
  args.insert(args.end(),
              {"--transformer", m.neon ? "neon" : "pole", m.neon ? "--current" : "--va", text_of(m.rating)});
  return args;
}

// The dialogue's answers up to the point the design stops, and what the
// screen shows just before the command's rows there: a refused voltage is
// asked again (0 abandons), so is a refused current; an accepted design says
// no to the hard copy; a fault goes straight to the closing question.
void expect_same_rows(const Matching& m) {
  // The design is worked out first because its verdict decides how many questions the dialogue
  // asks, and so which answers to supply. An accepted fixed gap with 10000 V and 30 mA gets 2,
  // 10000, 2, 1, 30, n, n, 12, one to a line.
  const TransformerMatch match = design_of(m);
  const std::string volts = text_of(m.volts);
  const std::string rating = text_of(m.rating);
  // The leading 2 picks this section from the main menu.
  std::string input = "2\n" + volts + "\n";
  std::string anchor;
  switch (match.verdict) {
    case TransformerMatchVerdict::VoltageTooLow:
    case TransformerMatchVerdict::VoltageTooHigh:
      // A refused voltage ends the section before the gap and the transformer are asked, so no
      // answers for those may be supplied: 4999 V gives 2, 4999, 0, n, 12.
      input += "0\n";
      anchor = "What is your transformer secondary R.M.S. voltage\n? " + volts + "\n\n";
      break;
    default:
      // A rotary gap is answer 1 and brings a further question about fast breaks; a fixed gap is
      // answer 2 and brings none, so it must add only one line.
      input += m.rotary ? std::string("1\n") + (m.fast ? "y\n" : "n\n") : "2\n";
      input += (m.neon ? "1\n" : "2\n") + rating + "\n";
      // The anchor ends right where the design's rows begin, so it includes the echo of the
      // rating. After the V.A. rating a form feed comes before the rows, which the neon path
      // doesn't have.
      anchor = (m.neon ? "What is your transformer(s) maximum secondary current in m.a.\n? " + rating + "\n"
                       : "What is the continuous V.A. rating of your transformer?\n? " + rating + "\n\f");
      // At most one of these two lines applies. A fault adds neither, because the dialogue then
      // goes on to its closing question without asking for a current again or offering a hard
      // copy.
      if (match.verdict == TransformerMatchVerdict::CurrentTooLow) input += "0\n";
      if (match.verdict == TransformerMatchVerdict::Accepted) input += "n\n";
      break;
  }
  // The n answers the closing question and the 12 ends the program from the main menu, so the
  // dialogue finishes by itself and does not run out of input.
  expect_command_matches_dialogue(args_of(m), input + "n\n12\n", anchor);
}

// The table holds the limits and the faults by hand, since random values would hardly ever hit
// them; the random cases after it mix the options more widely.
TEST(MatchingCommand, RowsAreTheDialoguesRows) {
  const Matching table[] = {
      {10000, false, false, true, 30},         // the worked example
      {10000, false, false, true, 30, false},  // the fixed gap by default
      {10000, true, true, true, 30},           // a fast rotary gap: 0.8 of the capacitance
      {10000, true, false, true, 30},          // a slow rotary gap
      {10000, true, true, false, 1000},        // pole: the short-period power first
      {5000, false, false, true, 15},          // the least voltage and current
      {50000, false, false, true, 15},         // the most voltage
      {4999, false, false, true, 30},          // voltage too low
      {50001, false, false, true, 30},         // voltage too high
      {10000, false, false, true, 14.9f},      // current too low
      {5000, false, false, false, 100000},     // 10 uF or more: "%" before the field
      {5000, false, false, false, 2e38f},      // the watts overflow
      {5000, false, false, false, 1e-40f},     // the impedance overflows after the watts
  };
  // Each case runs the command and the dialogue in full and compares their rows.
  for (const Matching& m : table) expect_same_rows(m);

  // The fixed seed repeats the same sequence on each run, so a failing case comes back when the
  // test is run again.
  std::mt19937 random(20261231);
  // The range reaches past both voltage limits, 5000 and 50000, so refusals turn up among the
  // random cases as well as accepted designs.
  std::uniform_real_distribution<float> volts(4000, 52000);
  // Starts below the 15 mA minimum, so that the refused current is drawn too.
  std::uniform_real_distribution<float> current(10, 200);
  std::uniform_real_distribution<float> volt_amperes(50, 20000);
  std::bernoulli_distribution coin(0.5);
  for (int i = 0; i < 150; ++i) {
    // The members of a braced list are evaluated from left to right, which fixes the order of the
    // draws. The rating starts as 0 because its range depends on the neon flag drawn here; the
    // next line sets it.
    Matching m{rounded(volts(random), 1), coin(random), coin(random), coin(random), 0, coin(random)};
    m.rating = m.neon ? rounded(current(random), 2) : rounded(volt_amperes(random), 1);
    expect_same_rows(m);
  }
}

// Two accepted designs, one for each transformer, and three that stop at different points: at the
// voltage, at the current and at a fault. A stopped design must still show the values it had
// reached and null for the rest.
TEST(MatchingCommand, JsonHoldsTheDesignsValues) {
  const Matching table[] = {
      {10000, false, false, true, 30},    {12000, true, true, false, 1500},    {4999, false, false, true, 30},
      {10000, false, false, true, 14.9f}, {5000, false, false, false, 1e-40f},
  };
  for (const Matching& m : table) {
    const TransformerMatch match = design_of(m);
    // A fault's text comes from the fault itself, such as "Overflow"; the other verdicts carry
    // their own message.
    const VerdictMessage message = match.verdict == TransformerMatchVerdict::Fault
                                       ? VerdictMessage{fault_message(match.fault), {}}
                                       : transformer_match_message(match.verdict);
    // The field list supplies both the JSON key and the way to read the value from the design, so
    // a result added to that list is checked here without a change to this test.
    expect_json_holds(args_of(m), match, transformer_match_fields(), transformer_match_verdict_key(match.verdict),
                      message, match.verdict == TransformerMatchVerdict::Accepted);
  }
  // The inputs: words for the menu answers, and null for the rating that
  // does not go with the transformer.
  TemporaryDirectory dir;
  const ProcessRun run = run_korvex_in_process({"matching", "--voltage", "12000", "--gap", "rotary", "--fast-breaks",
                                                "--transformer", "pole", "--va", "1500", "--json"},
                                               dir.path());
  const nlohmann::json inputs = nlohmann::json::parse(run.out)["inputs"];
  // Whole objects are compared, so an extra or missing input fails, while the order of the keys
  // doesn't matter. The library compares numbers by value, so 12000 and 12000.0 count as equal.
  EXPECT_EQ(inputs, nlohmann::json::parse(R"({"voltage":12000,"gap":"rotary","fast_breaks":true,)"
                                          R"("transformer":"pole","current":null,"va":1500})"));
}

// --- series-gaps -------------------------------------------------------

void expect_same_series_rows(float volts) {
  // With 15000 V the design is accepted and the answers are 3, 15000, n, n, 12; with 4999 V they
  // are 3, 4999, 0, n, 12. The 3 picks the section from the main menu.
  const SeriesGapStack stack = design_series_gap_stack({volts});
  const std::string text = text_of(volts);
  // A refused voltage is asked again, where 0 abandons; an accepted one
  // says no to the hard copy.
  const std::string input =
      "3\n" + text + "\n" + (stack.verdict == SeriesGapStackVerdict::Accepted ? "n\n" : "0\n") + "n\n12\n";
  expect_command_matches_dialogue({"series-gaps", "--voltage", text}, input,
                                  "What is your transformer R.M.S. secondary voltage\n? " + text + "\n\n");
}

TEST(SeriesGapsCommand, RowsAreTheDialoguesRows) {
  // 15000: 8.33 gaps; 5000 and 50000 the ends; 9900: 5.5 rounds up.
  for (const float volts : {15000.f, 5000.f, 50000.f, 4999.f, 50001.f, 9900.f}) expect_same_series_rows(volts);
  // As for matching, the range runs past 5000 and 50000 volts so that both refusals are drawn.
  std::mt19937 random(20261232);
  std::uniform_real_distribution<float> volts(4000, 52000);
  for (int i = 0; i < 100; ++i) expect_same_series_rows(rounded(volts(random), 1));
}

TEST(SeriesGapsCommand, JsonHoldsTheDesignsValues) {
  // Two accepted voltages and one refusal on each side of the allowed range.
  for (const float volts : {15000.f, 9900.f, 4999.f, 50001.f}) {
    const SeriesGapStack stack = design_series_gap_stack({volts});
    expect_json_holds({"series-gaps", "--voltage", text_of(volts)}, stack, series_gap_stack_fields(),
                      series_gap_stack_verdict_key(stack.verdict), series_gap_stack_message(stack.verdict),
                      stack.verdict == SeriesGapStackVerdict::Accepted);
  }
}

// --- rotary-gap --------------------------------------------------------

template <class Design>
VerdictMessage rotary_message(const Design& d) {
  // Both rotary-gap designs carry the same kind of verdict and a fault, so one template serves
  // them. A fault is described by its own text, since the verdict only says that one happened.
  return d.verdict == RotaryGapVerdict::Fault ? VerdictMessage{fault_message(d.fault), {}}
                                              : rotary_gap_message(d.verdict);
}

// The calculation is a second command word, so the options start at index 2.
std::vector<std::string> break_rate_args(float rpm, float electrodes) {
  return {"rotary-gap", "break-rate", "--rpm", text_of(rpm), "--electrodes", text_of(electrodes)};
}

// A rotor too fast is refused before the electrodes are asked; a refused
// break rate asks the rotor speed again (0 abandons).
void expect_same_break_rate_rows(float rpm, float electrodes) {
  // For 1800 RPM and 3 electrodes the rate is 1800 * 3 / 60 = 90 breaks per second, below 120. The
  // dialogue therefore gets 8, 1, 1800, 3, 0, n, 12.
  const BreakRateDesign design = design_break_rate({rpm, electrodes});
  const std::string speed = text_of(rpm);
  const std::string count = text_of(electrodes);
  std::string input = "8\n1\n" + speed + "\n";
  std::string anchor = "Enter rotor speed in R.P.M.\n? " + speed + "\n";
  // The anchor must be the last question the dialogue really reaches. With a rotor at 6001 RPM the
  // electrodes are never asked, so the anchor stays at the rotor speed and no count is supplied.
  if (design.verdict != RotaryGapVerdict::RotorTooFast) {
    input += count + "\n";
    anchor = "Enter number of rotating electrodes\n? " + count + "\n";
  }
  // An accepted design and a fault both lead straight to the closing question. A 0 supplied there
  // would be taken as its answer and shift the answers that follow.
  const bool asked_again = design.verdict != RotaryGapVerdict::Accepted && design.verdict != RotaryGapVerdict::Fault;
  expect_command_matches_dialogue(break_rate_args(rpm, electrodes), input + (asked_again ? "0\n" : "") + "n\n12\n",
                                  anchor);
}

TEST(BreakRateCommand, RowsAreTheDialoguesRows) {
  const float table[][2] = {
      {3600, 8},      // 480 breaks per second
      {1800, 4},      // 120 exactly: accepted
      {1800, 3},      // 90: too low
      {1800, 0},      // no electrodes: too low
      {6000, 20},     // the fastest rotor, 2000 exactly
      {6000, 21},     // too high
      {6001, 8},      // the rotor too fast
      {6000, 1e38f},  // the break rate overflows
  };
  for (const auto& row : table) expect_same_break_rate_rows(row[0], row[1]);
  // Speeds run past the 6000 RPM limit and counts run from 0 to 40, so the random cases fall on
  // both sides of the 120 and 2000 breaks per second limits.
  std::mt19937 random(20261233);
  std::uniform_real_distribution<float> rpm(100, 6500);
  std::uniform_int_distribution<int> electrodes(0, 40);
  for (int i = 0; i < 100; ++i) {
    expect_same_break_rate_rows(rounded(rpm(random), 1), static_cast<float>(electrodes(random)));
  }
}

TEST(BreakRateCommand, JsonHoldsTheDesignsValues) {
  // The first element names the pair type and the plain braces after it take it over. The rates
  // are 480 (accepted) and 90 (too low); then comes a rotor too fast, and last about 601.8, an
  // accepted rate that isn't a whole number.
  for (const auto& [rpm, electrodes] : {std::pair{3600.f, 8.f}, {1800.f, 3.f}, {6001.f, 8.f}, {2777.7f, 13.f}}) {
    const BreakRateDesign design = design_break_rate({rpm, electrodes});
    expect_json_holds(break_rate_args(rpm, electrodes), design, break_rate_fields(),
                      rotary_gap_verdict_key(design.verdict), rotary_message(design),
                      design.verdict == RotaryGapVerdict::Accepted);
  }
}

// The diameter comes first, as in the dialogue, although an option's place on the command line is
// not what the dialogue comparison rests on.
std::vector<std::string> electrode_speed_args(float diameter, float rpm) {
  return {"rotary-gap", "electrode-speed", "--diameter", text_of(diameter), "--rpm", text_of(rpm)};
}

// A diameter whose circumference overflows is refused before the rotor speed
// is asked; a rotor too fast asks the speed again, an electrode too fast
// the diameter (0 abandons either).
void expect_same_electrode_speed_rows(float diameter, float rpm) {
  // A 15 inch pattern at 3600 RPM is refused for its electrode speed, so its answers are 8, 2, 15,
  // 3600, 0, n, 12.
  const ElectrodeSpeedDesign design = design_electrode_speed({diameter, rpm});
  const std::string across = text_of(diameter);
  const std::string speed = text_of(rpm);
  std::string input = "8\n2\n" + across + "\n";
  std::string anchor = "Enter rotor electrode pattern diameter in inches\n? " + across + "\n";
  // The design's verdict can't settle this, because an overflow of the circumference and one of
  // the later speed are both a Fault. The diameter is therefore checked alone: 1e38 stops before
  // the rotor speed is asked, while 1e37 at 6000 RPM gets both questions.
  if (pattern_diameter_fault(diameter) == Fault::None) {
    input += speed + "\n";
    anchor = "Enter rotor speed in R.P.M.\n? " + speed + "\n";
  }
  // Whichever of the two questions is asked again, one 0 is enough, so the two refusals need no
  // separate handling here.
  const bool asked_again = design.verdict != RotaryGapVerdict::Accepted && design.verdict != RotaryGapVerdict::Fault;
  expect_command_matches_dialogue(electrode_speed_args(diameter, rpm), input + (asked_again ? "0\n" : "") + "n\n12\n",
                                  anchor);
}

TEST(ElectrodeSpeedCommand, RowsAreTheDialoguesRows) {
  const float table[][2] = {
      {12, 3600},     // 188.4 feet per second, about 128.51 mph
      {14, 3600},     // about 149.93 mph: shown
      {15, 3600},     // about 160.64 mph: too fast
      {10, 6000},     // the fastest rotor
      {10, 6001},     // the rotor too fast
      {1e38f, 3600},  // the circumference overflows at once
      {1e37f, 6000},  // the speed overflows
  };
  for (const auto& row : table) expect_same_electrode_speed_rows(row[0], row[1]);
  // At the upper end of both ranges the electrodes pass 150 mph and the rotor passes 6000 RPM, so
  // both refusals can occur among the accepted designs.
  std::mt19937 random(20261234);
  std::uniform_real_distribution<float> diameter(0.5f, 20);
  std::uniform_real_distribution<float> rpm(100, 6500);
  for (int i = 0; i < 100; ++i) expect_same_electrode_speed_rows(rounded(diameter(random), 2), rounded(rpm(random), 1));
}

TEST(ElectrodeSpeedCommand, JsonHoldsTheDesignsValues) {
  // Two accepted designs around the two refusals, the electrode too fast at 15 inches and the
  // rotor too fast at 6001 RPM.
  for (const auto& [diameter, rpm] : {std::pair{12.f, 3600.f}, {15.f, 3600.f}, {10.f, 6001.f}, {7.25f, 4321.f}}) {
    const ElectrodeSpeedDesign design = design_electrode_speed({diameter, rpm});
    expect_json_holds(electrode_speed_args(diameter, rpm), design, electrode_speed_fields(),
                      rotary_gap_verdict_key(design.verdict), rotary_message(design),
                      design.verdict == RotaryGapVerdict::Accepted);
  }
}

// --- statuses, sheets, a sweep -----------------------------------------

struct StatusCase {
  std::vector<std::string> args;
  int status;
  // The whole expected error text, line ends included; empty when the design is accepted.
  std::string err;
};

// The two lines that follow a mistake in a command's options. The command may be two words: with
// "rotary-gap break-rate" the hint reads "Try 'korvex rotary-gap break-rate --help'". Refused
// designs, with status 65, print only their message and don't use this.
std::string usage(const std::string& command, const std::string& message) {
  return "korvex " + command + ": " + message + "\nTry 'korvex " + command + " --help'\n";
}

// Status 0 is an accepted design, 65 a design refused by a limit or a fault, and 64 a mistake in
// the command line. The split shows at the voltage: 4999 is a valid option value and ends in 65,
// while 0 is turned down by the option itself with 64. An unknown calculation is reported by the
// program and not by a command, so its text is written out without usage().
TEST(GapCommands, Statuses) {
  const StatusCase cases[] = {
      // matching: every verdict, then the command line's mistakes.
      {{"matching", "--voltage", "10000", "--transformer", "neon", "--current", "30"}, 0, ""},
      {{"matching", "--voltage", "4999", "--transformer", "neon", "--current", "30"},
       65,
       "VOLTAGE MUST BE 5000 OR GREATER\n"},
      {{"matching", "--voltage", "50001", "--transformer", "neon", "--current", "30"},
       65,
       "MUST BE LESS THAN 50000 VOLTS !!!\n"},
      {{"matching", "--voltage", "10000", "--transformer", "neon", "--current", "14.9"},
       65,
       "NOT ENOUGH CURRENT FOR TESLA COIL WORK, THIS PROGRAM REQUIRES AT LEAST 15 MA.\n"},
      {{"matching", "--voltage", "5000", "--transformer", "pole", "--va", "2E38"}, 65, "Overflow\n"},
      {{"matching", "--voltage", "0", "--transformer", "neon", "--current", "30"},
       64,
       usage("matching", "--voltage wants a positive number (V), not '0'")},
      {{"matching", "--voltage", "10000", "--transformer", "pole", "--va", "-500"},
       64,
       usage("matching", "--va wants a positive number (VA), not '-500'")},
      {{"matching", "--voltage", "10000", "--transformer", "neon", "--current", "3O"},
       64,
       usage("matching", "--current takes a current (mA, A): '3O'")},
      {{"matching", "--voltage", "10000", "--current", "30"},
       64,
       usage("matching", "missing --transformer (one of neon or pole)")},
      {{"matching", "--voltage", "10000", "--transformer", "neon"},
       64,
       usage("matching", "missing --current MA (maximum secondary current)")},
      {{"matching", "--voltage", "10000", "--transformer", "pole"},
       64,
       usage("matching", "missing --va VA (continuous V.A. rating)")},
      {{"matching", "--voltage", "10000", "--transformer", "pole", "--current", "30"},
       64,
       usage("matching", "--current goes with --transformer neon, not pole")},
      {{"matching", "--voltage", "10000", "--transformer", "neon", "--current", "30", "--va", "500"},
       64,
       usage("matching", "--va goes with --transformer pole, not neon")},
      {{"matching", "--voltage", "10000", "--fast-breaks", "--transformer", "neon", "--current", "30"},
       64,
       usage("matching", "--fast-breaks goes with --gap rotary, not fixed")},
      {{"matching", "--voltage", "10000", "--gap", "fixed", "--fast-breaks", "--transformer", "neon", "--current",
        "30"},
       64,
       usage("matching", "--fast-breaks goes with --gap rotary, not fixed")},
      // A flag said no is as good as left out.
      {{"matching", "--voltage", "10000", "--fast-breaks=false", "--transformer", "neon", "--current", "30"}, 0, ""},
      {{"matching", "--voltage", "10000", "--gap", "rotary", "--fast-breaks=maybe", "--transformer", "neon",
        "--current", "30"},
       64,
       usage("matching", "--fast-breaks wants no value (or =true, =false)")},
      {{"matching", "--voltage", "10000", "--gap", "sparky", "--transformer", "neon", "--current", "30"},
       64,
       usage("matching", "--gap wants one of rotary or fixed, not 'sparky'")},
      {{"matching", "--voltage", "10000", "--transformer", "neon", "--current", "30", "--ohms", "5"},
       64,
       usage("matching", "unknown option '--ohms'")},
      // series-gaps
      {{"series-gaps", "--voltage", "15000"}, 0, ""},
      {{"series-gaps", "--voltage", "4999"}, 65, "MUST BE 5000 VOLTS OR GREATER\n"},
      {{"series-gaps", "--voltage", "50001"}, 65, "MUST BE LESS THAN 50000 VOLTS !!!\n"},
      {{"series-gaps", "--voltage", "0"}, 64, usage("series-gaps", "--voltage wants a positive number (V), not '0'")},
      {{"series-gaps", "--voltage", "-15000"},
       64,
       usage("series-gaps", "--voltage wants a positive number (V), not '-15000'")},
      {{"series-gaps", "--voltage", "15kVA"}, 64, usage("series-gaps", "--voltage takes a voltage (V, kV): '15kVA'")},
      {{"series-gaps"}, 64, usage("series-gaps", "missing --voltage V (transformer R.M.S. secondary voltage)")},
      {{"series-gaps", "--voltage", "15000", "--gaps", "8"}, 64, usage("series-gaps", "unknown option '--gaps'")},
      // rotary-gap break-rate
      {{"rotary-gap", "break-rate", "--rpm", "3600", "--electrodes", "8"}, 0, ""},
      {{"rotary-gap", "break-rate", "--rpm", "6001", "--electrodes", "8"},
       65,
       "DANGER! EXCESSIVE ROTOR SPEED - EXCEEDS 6000 RPM\n"},
      {{"rotary-gap", "break-rate", "--rpm", "6000", "--electrodes", "21"},
       65,
       "BREAK RATE TOO HIGH - EXCEEDS 2000 BPS\n"},
      {{"rotary-gap", "break-rate", "--rpm", "1800", "--electrodes", "0"},
       65,
       "BREAK RATE TOO LOW - LESS THAN 120 BPS\n"},
      {{"rotary-gap", "break-rate", "--rpm", "6000", "--electrodes", "1E38"}, 65, "Overflow\n"},
      {{"rotary-gap", "break-rate", "--rpm", "0", "--electrodes", "8"},
       64,
       usage("rotary-gap break-rate", "--rpm wants a positive number (RPM), not '0'")},
      {{"rotary-gap", "break-rate", "--rpm", "3600", "--electrodes", "-8"},
       64,
       usage("rotary-gap break-rate", "--electrodes wants a number not below 0, not '-8'")},
      {{"rotary-gap", "break-rate", "--rpm", "fast", "--electrodes", "8"},
       64,
       usage("rotary-gap break-rate", "--rpm wants a positive number (RPM): 'fast' is not a number")},
      {{"rotary-gap", "break-rate", "--rpm", "3600"},
       64,
       usage("rotary-gap break-rate", "missing --electrodes N (number of rotating electrodes)")},
      {{"rotary-gap", "break-rate", "--rpm", "3600", "--electrodes", "8", "--diameter", "12"},
       64,
       usage("rotary-gap break-rate", "unknown option '--diameter'")},
      // rotary-gap electrode-speed
      {{"rotary-gap", "electrode-speed", "--diameter", "12", "--rpm", "3600"}, 0, ""},
      {{"rotary-gap", "electrode-speed", "--diameter", "12", "--rpm", "6001"},
       65,
       "DANGER! EXCESSIVE ROTOR SPEED - EXCEEDS 6000 RPM\n"},
      {{"rotary-gap", "electrode-speed", "--diameter", "15", "--rpm", "3600"},
       65,
       "DANGER! EXCESSIVE ELECTRODE SPEED - EXCEEDS 150 MPH\n"},
      {{"rotary-gap", "electrode-speed", "--diameter", "1E38", "--rpm", "3600"}, 65, "Overflow\n"},
      {{"rotary-gap", "electrode-speed", "--diameter", "0", "--rpm", "3600"},
       64,
       usage("rotary-gap electrode-speed", "--diameter wants a positive number (IN), not '0'")},
      {{"rotary-gap", "electrode-speed", "--diameter", "-12", "--rpm", "3600"},
       64,
       usage("rotary-gap electrode-speed", "--diameter wants a positive number (IN), not '-12'")},
      {{"rotary-gap", "electrode-speed", "--diameter", "12", "--rpm", "0"},
       64,
       usage("rotary-gap electrode-speed", "--rpm wants a positive number (RPM), not '0'")},
      {{"rotary-gap", "electrode-speed", "--diameter", "12rpm", "--rpm", "3600"},
       64,
       usage("rotary-gap electrode-speed", "--diameter takes a length (in, ft, mm, cm, m): '12rpm'")},
      {{"rotary-gap", "electrode-speed", "--rpm", "3600"},
       64,
       usage("rotary-gap electrode-speed", "missing --diameter IN (rotor electrode pattern diameter)")},
      {{"rotary-gap", "electrode-speed", "--diameter", "12", "--rpm", "3600", "--electrodes", "8"},
       64,
       usage("rotary-gap electrode-speed", "unknown option '--electrodes'")},
      {{"rotary-gap", "spin-rate"},
       64,
       "korvex: rotary-gap: unknown calculation 'spin-rate' (one of break-rate, electrode-speed)\n"
       "Try 'korvex --help'\n"},
  };
  TemporaryDirectory dir;
  for (const StatusCase& c : cases) {
    // The joined words label a failure, since the cases have no names of their own.
    std::string words;
    for (const std::string& arg : c.args) words += " " + arg;
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    EXPECT_EQ(run.status, c.status) << words;
    // What refusal_message returns must equal the expected text in full, so a changed word or line
    // end fails; an accepted design must leave it empty.
    EXPECT_EQ(refusal_message(run.err), c.err) << words;
  }
}

TEST(GapCommands, HelpNamesTheOptionsWithTheirUnits) {
  TemporaryDirectory dir;
  const ProcessRun matching = run_korvex_in_process({"matching", "--help"}, dir.path());
  EXPECT_EQ(matching.status, 0);
  // The blank after a unit is part of the search: "--voltage V " would not be found in a line that
  // said "--voltage VA".
  for (const char* line : {"--voltage V ", "--gap WORD ", "(rotary|fixed; default fixed)",
                           "--fast-breaks                   the break rate exceeds 360 bps (with --gap rotary)",
                           "--current MA ", "(with --transformer neon)", "--va VA ", "(with --transformer pole)"}) {
    EXPECT_NE(matching.out.find(line), std::string::npos) << line;
  }
  const ProcessRun rotary = run_korvex_in_process({"rotary-gap", "--help"}, dir.path());
  EXPECT_EQ(rotary.status, 0);
  // Without a calculation, the help is just this short list, compared whole; a new calculation
  // changes this text.
  EXPECT_EQ(rotary.out, "Usage: korvex rotary-gap CALCULATION [OPTIONS]\nCalculations: break-rate, electrode-speed\n");
  const ProcessRun program = run_korvex_in_process({"--help"}, dir.path());
  // In the main menu's order, after the secondary.
  const std::size_t at[] = {program.out.find("\n  secondary "), program.out.find("\n  matching "),
                            program.out.find("\n  series-gaps "), program.out.find("\n  rotary-gap break-rate "),
                            program.out.find("\n  rotary-gap electrode-speed ")};
  // Each searched name begins with a line break and two blanks, so it is found only at the start
  // of a line of the list and not in running text.
  for (std::size_t i = 0; i < std::size(at); ++i) {
    // A name that isn't found has the position npos, the largest value of its type, and would pass
    // the order check below as the later one. It must be ruled out first.
    ASSERT_NE(at[i], std::string::npos) << i;
    if (i > 0) {
      EXPECT_LT(at[i - 1], at[i]) << i;
    }
  }
}

// --print writes the sheet the dialogue prints after a yes at its hard-copy
// question, byte for byte; the rotary gap has no sheet, so nothing is printed.
TEST(GapCommands, PrintSendsTheDialoguesSheet) {
  struct Case {
    std::vector<std::string> args;
    std::string answers;
  };
  // Each pair describes one design twice. In the first, the answers are the menu's 2, 12000 V,
  // rotary, fast breaks, pole, 1500 V.A., yes to the hard copy, no to the closing question and 12.
  // The second command leaves out --gap, but the dialogue has to answer 2 for the fixed gap.
  const Case cases[] = {
      {{"matching", "--voltage", "12000", "--gap", "rotary", "--fast-breaks", "--transformer", "pole", "--va", "1500"},
       "2\n12000\n1\ny\n2\n1500\ny\nn\n12\n"},
      {{"matching", "--voltage", "10000", "--transformer", "neon", "--current", "30"},
       "2\n10000\n2\n1\n30\ny\nn\n12\n"},
      {{"series-gaps", "--voltage", "15000"}, "3\n15000\ny\nn\n12\n"},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so that no sheet from an earlier case can be read by mistake.
    TemporaryDirectory dir;
    std::vector<std::string> args = c.args;
    args.push_back("--print");
    // The command and the dialogue print to separate files, so that neither sheet is added to or
    // replaces the other.
    const ProcessRun command = run_korvex_in_process(args, dir.path(), "KORVEX_PRINTER=" + dir.path() + "/command.prn");
    EXPECT_EQ(command.status, 0) << c.args[0];
    const ProcessRun dialogue = run_korvex(c.answers, dir.path(), "KORVEX_PRINTER=" + dir.path() + "/dialogue.prn");
    EXPECT_EQ(dialogue.status, 0) << c.args[0];
    const std::string sheet = read_file(dir.path() + "/command.prn");
    // Two empty sheets would compare equal, so the command's sheet must be shown to hold something
    // before the comparison means anything.
    EXPECT_NE(sheet, "") << c.args[0];
    EXPECT_EQ(sheet, read_file(dir.path() + "/dialogue.prn")) << c.args[0];
  }
  // A refused design prints nothing.
  TemporaryDirectory dir;
  const std::string printer = "KORVEX_PRINTER=" + dir.path() + "/refused.prn";
  EXPECT_EQ(run_korvex_in_process({"series-gaps", "--voltage", "4999", "--print"}, dir.path(), printer).status, 65);
  EXPECT_EQ(read_file(dir.path() + "/refused.prn"), "");
  const ProcessRun rotary =
      run_korvex_in_process({"rotary-gap", "break-rate", "--rpm", "3600", "--electrodes", "8", "--print"}, dir.path(),
                            "KORVEX_PRINTER=" + dir.path() + "/rotary.prn");
  // The rotary gap has no hard copy, so its commands take no --print.
  EXPECT_EQ(rotary.status, 64);
  // With a start position of 0, rfind can match only at the very beginning, so this tests that the
  // error starts with the text; the hint that follows it is left open.
  EXPECT_EQ(rotary.err.rfind("korvex rotary-gap break-rate: unknown option '--print'", 0), 0u) << rotary.err;
  EXPECT_EQ(read_file(dir.path() + "/rotary.prn"), "");
}

// The range 10:40:15 runs from 10 to 40 in steps of 15, giving 10, 25 and 40. With two voltages
// that makes six designs, and the header is the seventh line.
TEST(GapCommands, SweepOfTheNeonCurrent) {
  TemporaryDirectory dir;
  const ProcessRun run = run_korvex_in_process(
      {"matching", "--voltage", "10000,20000", "--transformer", "neon", "--current", "10:40:15"}, dir.path());
  // The sweep succeeds even though its 10 mA rows are refused designs: the refusal goes into the
  // row's verdict column and not into the status.
  EXPECT_EQ(run.status, 0);
  std::istringstream rows(run.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(rows, line);) lines.push_back(line);
  // This has to stop the test on failure, because the lines are indexed below.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0],
            "voltage,gap,fast_breaks,transformer,current,va,peak_volts,short_period_watts,capacitance_uf,"
            "rating_volts_ac,verdict,message");
  // The V.A. rating and the watts are empty for a neon transformer.
  EXPECT_EQ(lines[1].rfind("10000,fixed,false,neon,10,,14140,,,,current-too-low,", 0), 0u) << lines[1];
  EXPECT_EQ(lines[2].rfind("10000,fixed,false,neon,25,,14140,,", 0), 0u) << lines[2];
  // The last line has the last value of both lists, 20000 V and 40 mA, with a peak of 28280.
  EXPECT_EQ(lines[6].rfind("20000,fixed,false,neon,40,,28280,,", 0), 0u) << lines[6];
  // A sweep over the rating that does not go with the transformer is refused.
  const ProcessRun wrong = run_korvex_in_process(
      {"matching", "--voltage", "10000", "--transformer", "pole", "--current", "10:40:15"}, dir.path());
  EXPECT_EQ(wrong.status, 64);
}

}  // namespace
}  // namespace korvex::testing
