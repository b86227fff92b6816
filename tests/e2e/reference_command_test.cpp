// The formula calculators and the reference charts as commands, against the
// dialogue and the design functions: the same rows as the screen, JSON values
// that are the design's own, the charts' cells as numbers, and every status a
// script can meet.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "reference/chart_tables.h"
#include "reference/coil_inductance_calc.h"
#include "reference/lc_resonance_calc.h"
#include "reference/ohms_law_calc.h"
#include "rules/number_format.h"
#include "rules/number_input.h"
#include "support/command_check.h"
#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

// Keeps a minus sign, which the Ohm's law rows need: -2.5 loses only its trailing blank, 100 also
// the empty sign position before it. The result is typed unchanged into the command and the
// dialogue.
std::string text_of(float value) {
  std::string text = format_free(value);
  text.pop_back();                                // the trailing blank
  return text[0] == ' ' ? text.substr(1) : text;  // the sign position of a positive value
}

// A random value with few digits, as a person types one: `digits` decimals.
float typed(std::mt19937& random, float from, float to, int digits) {
  std::uniform_real_distribution<float> value(from, to);
  // With 2 digits the scale is 100: 3.14159 becomes 314 and then 3.14. With 0 digits a value
  // nearer to 0 than .5 becomes 0, which a caller has to expect.
  const float scale = std::pow(10.f, static_cast<float>(digits));
  return std::round(value(random) * scale) / scale;
}

// The value the dialogue reads for `text`, so that a design is made from
// exactly what both ways were given.
float read_back(const std::string& text) { return *parse_number(text); }

// The newline at the end makes no further line, so a header and ten rows give 11. Blank lines
// inside the text are kept as empty strings, and the tests count them.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// For an expected refusal the caller passes its status; the JSON is parsed either way, since a
// refused calculation writes it too. The status check is an EXPECT because ASSERT cannot be used
// in a function that returns a value.
nlohmann::json json_of(const std::vector<std::string>& args, int status = 0) {
  TemporaryDirectory dir;
  std::vector<std::string> with = args;
  with.push_back("--json");
  const ProcessRun run = run_korvex_in_process(with, dir.path());
  EXPECT_EQ(run.status, status) << with[0] << " " << with[1];
  return nlohmann::json::parse(run.out);
}

// Every result field as JSON shows it: the working value exactly, or null
// where the design did not reach it.
template <class Design>
void expect_fields(const nlohmann::json& json, std::span<const ResultField<Design>> fields, const Design& design) {
  // The count comes first so that a key the field list does not know fails as well. This ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(json["results"].size(), fields.size());
  for (const ResultField<Design>& field : fields) {
    const float value = field.value(design);
    const nlohmann::json& got = json["results"][std::string(field.key)];
    if (std::isnan(value)) {
      EXPECT_TRUE(got.is_null()) << field.key;
    } else {
      EXPECT_EQ(got.get<float>(), value) << field.key;
    }
  }
}

// ---- Solenoid and spiral inductance ----------------------------------------

struct Solenoid {
  // Kept as the characters typed, so the command and the dialogue get the same text, in forms such
  // as .5 or 1E+07 too. Numbers are made from it with read_back only where a check needs them.
  std::string diameter, turns, length;
};

std::vector<std::string> args_of(const Solenoid& s) {
  return {"inductance", "solenoid", "--diameter", s.diameter, "--turns", s.turns, "--length", s.length};
}

SolenoidCoil design_of(const Solenoid& s) {
  return design_solenoid_coil({read_back(s.diameter), read_back(s.turns), read_back(s.length)});
}

void expect_same_rows(const Solenoid& s) {
  // The warning stands on the screen between the last answer and the blank
  // line before the result; on standard error for the command.
  const bool too_long = design_of(s).too_long;
  const std::string warning = too_long ? std::string(kSolenoidTooLongWarning) + "\n" : "";
  expect_command_matches_dialogue(args_of(s), "10\n1\n" + s.diameter + "\n" + s.turns + "\n" + s.length + "\nn\n12\n",
                                  "? " + s.length + "\n" + warning + "\n", !too_long);
}

TEST(InductanceCommand, SolenoidRowsAreTheDialoguesRows) {
  const Solenoid table[] = {
      {"4", "500", "16"},      // the worked example: exactly 8 radii, no warning
      {"4", "500", "20"},      // the same coil too long
      {"4", "500", "16.001"},  // just over four diameters
      {".5", "1", ".25"},     {"30", "2000", "100"}, {"1E+07", "3", "2E+07"},  // large values in exponent form
  };
  for (const Solenoid& s : table) expect_same_rows(s);

  // A fixed seed gives the engine the same output on every run, so a failing row can be met again
  // with the same standard library; the distributions themselves may differ between libraries.
  std::mt19937 random(20270117);
  std::uniform_int_distribution<int> turns(1, 2000);
  for (int i = 0; i < 100; ++i) {
    // Diameter and length are drawn apart, up to 30 and 120, so the length can fall on either side
    // of four diameters. Braces evaluate from left to right, which keeps the order of the draws
    // fixed.
    expect_same_rows(Solenoid{text_of(typed(random, .2f, 30, 2)), std::to_string(turns(random)),
                              text_of(typed(random, .2f, 120, 2))});
  }
}

struct Spiral {
  std::string radius, width, turns;
};

std::vector<std::string> args_of(const Spiral& s) {
  return {"inductance", "spiral", "--radius", s.radius, "--width", s.width, "--turns", s.turns};
}

// One anchor serves all spirals: there is no warning here, and the values used reach a result,
// which comes after a blank line.
void expect_same_rows(const Spiral& s) {
  expect_command_matches_dialogue(args_of(s), "10\n2\n" + s.radius + "\n" + s.width + "\n" + s.turns + "\nn\n12\n",
                                  "? " + s.turns + "\n\n");
}

TEST(InductanceCommand, SpiralRowsAreTheDialoguesRows) {
  for (const Spiral& s : {Spiral{"5", "3", "10"}, Spiral{".75", ".125", "3.5"}, Spiral{"40", "30", "60"}}) {
    expect_same_rows(s);
  }
  std::mt19937 random(20270118);
  for (int i = 0; i < 100; ++i) {
    expect_same_rows(Spiral{text_of(typed(random, .5f, 40, 2)), text_of(typed(random, .1f, 30, 3)),
                            text_of(typed(random, 1, 60, 1))});
  }
}

TEST(InductanceCommand, JsonHoldsTheDesignsValues) {
  for (const Solenoid& s : {Solenoid{"4", "500", "16"}, Solenoid{"4", "500", "20"}, Solenoid{"6.6", "917", "23.75"}}) {
    const SolenoidCoil coil = design_of(s);
    const nlohmann::json json = json_of(args_of(s));
    EXPECT_EQ(json["inputs"]["diameter"].get<float>(), read_back(s.diameter));
    EXPECT_EQ(json["inputs"]["turns"].get<float>(), read_back(s.turns));
    EXPECT_EQ(json["inputs"]["length"].get<float>(), read_back(s.length));
    expect_fields(json, solenoid_coil_fields(), coil);
    // A coil too long is still accepted: the warning is its message.
    EXPECT_EQ(json["verdict"], "accepted");
    EXPECT_EQ(json["messages"],
              coil.too_long ? nlohmann::json::array({std::string(kSolenoidTooLongWarning)}) : nlohmann::json::array());
  }
  const Spiral spiral{"5", "3", "10"};
  const nlohmann::json json = json_of(args_of(spiral));
  // Compares the whole object, so an extra input would fail too. nlohmann::json compares numbers
  // by value, so 5 here equals a 5.0 read from the output.
  EXPECT_EQ(json["inputs"], nlohmann::json::parse(R"({"radius":5,"width":3,"turns":10})"));
  expect_fields(json, spiral_coil_fields(), design_spiral_coil({5, 3, 10}));
  // The radius squared times the turns squared, over 8 radii plus 11 widths: 25 x 100 / (40 + 33)
  // = 2500 / 73. The text row of the same coil stops at 34.24657, while JSON keeps the digits that
  // bring back the exact float.
  EXPECT_EQ(json["results"]["inductance_uh"].get<float>(), 34.246574f);
}

// ---- Ohm's law -------------------------------------------------------------

struct OhmsCase {
  const char* name;   // the command's second word
  const char* menu;   // the dialogue's menu choice
  const char* first;  // the options, in the order the dialogue asks
  const char* second;
  // Selects in solve() which two inputs first and second are, so it has to agree with the two
  // option names.
  OhmsLawUnknown unknown;
};

// In menu order: element 0 is choice 1 and so on. The tests below pick rows by index, so the order
// matters to them as well.
constexpr OhmsCase kOhmsCases[] = {
    {"voltage", "1", "--current", "--resistance", OhmsLawUnknown::Voltage},
    {"current", "2", "--voltage", "--resistance", OhmsLawUnknown::Current},
    {"resistance", "3", "--voltage", "--current", OhmsLawUnknown::Resistance},
};

// first and second change their meaning with the unknown: 120 and .5 are volts and ohms when the
// current is sought, volts and amperes when the resistance is. The comma joins the two assignments
// into one statement in front of the break.
OhmsLawCircuit solve(const OhmsCase& c, float first, float second) {
  OhmsLawInputs inputs{.unknown = c.unknown};
  switch (c.unknown) {
    case OhmsLawUnknown::Voltage: inputs.current = first, inputs.resistance = second; break;
    case OhmsLawUnknown::Current: inputs.voltage = first, inputs.resistance = second; break;
    case OhmsLawUnknown::Resistance: inputs.voltage = first, inputs.current = second; break;
  }
  return solve_ohms_law(inputs);
}

std::vector<std::string> args_of(const OhmsCase& c, const std::string& first, const std::string& second) {
  return {"ohms-law", c.name, c.first, first, c.second, second};
}

void expect_same_rows(const OhmsCase& c, const std::string& first, const std::string& second) {
  // A fault is shown straight after the answer; a result after a blank line.
  const bool fault = solve(c, read_back(first), read_back(second)).verdict == OhmsLawVerdict::Fault;
  // 10 and 3 lead from the main menu to the three calculations, then comes the case's own choice.
  // The anchor takes in the blank line only when there is a result; with a fault the rows to
  // compare begin right below the answer.
  expect_command_matches_dialogue(args_of(c, first, second),
                                  "10\n3\n" + std::string(c.menu) + "\n" + first + "\n" + second + "\nn\n12\n",
                                  "? " + second + "\n" + (fault ? "" : "\n"));
}

TEST(OhmsLawCommand, RowsAreTheDialoguesRows) {
  // The worked examples, signed values, and a result too large for a single.
  expect_same_rows(kOhmsCases[0], "2", "50");
  expect_same_rows(kOhmsCases[1], "120", ".5");
  expect_same_rows(kOhmsCases[2], "120", ".5");
  expect_same_rows(kOhmsCases[0], "-2", "50");
  expect_same_rows(kOhmsCases[1], "-120", "-.5");
  // 3E+30 / 1E-20 would be 3E+50 and the product below 2E+60, both beyond the largest float of
  // about 3.4E+38, so these two rows end in a fault.
  expect_same_rows(kOhmsCases[2], "3E+30", "1E-20");
  expect_same_rows(kOhmsCases[0], "1E+30", "2E+30");

  std::mt19937 random(20270119);
  std::uniform_int_distribution<int> which(0, 2);
  std::uniform_int_distribution<int> digits(0, 3);
  for (int i = 0; i < 120; ++i) {
    const OhmsCase& c = kOhmsCases[which(random)];
    float first = typed(random, -1000, 1000, digits(random));
    float second = typed(random, -1000, 1000, digits(random));
    // 0 is refused as an input and can come up, above all with no decimals. The replacements are
    // plain valid values, one of either sign.
    if (first == 0) first = 1;
    if (second == 0) second = -1;
    expect_same_rows(c, text_of(first), text_of(second));
  }
}

TEST(OhmsLawCommand, JsonHoldsTheCircuitsValues) {
  for (const OhmsCase& c : kOhmsCases) {
    const OhmsLawCircuit circuit = solve(c, -12.5f, 0.3f);
    const nlohmann::json json = json_of(args_of(c, "-12.5", ".3"));
    // The JSON key is the option's name without its two dashes, so + 2 turns --current into
    // current.
    EXPECT_EQ(json["inputs"][std::string(c.first + 2)].get<float>(), -12.5f) << c.name;
    EXPECT_EQ(json["inputs"][std::string(c.second + 2)].get<float>(), 0.3f) << c.name;
    // The quantity sought must not be listed among the inputs.
    ASSERT_EQ(json["inputs"].size(), 2u);
    expect_fields(json, ohms_law_fields(), circuit);
    EXPECT_EQ(json["verdict"], "accepted");
    EXPECT_EQ(json["messages"], nlohmann::json::array());
  }
}

// ---- L-C resonance ---------------------------------------------------------

std::vector<std::string> lc_args(const std::string& capacitance, const std::string& inductance) {
  return {"lc-resonance", "--capacitance", capacitance, "--inductance", inductance};
}

void expect_same_lc_rows(const std::string& capacitance, const std::string& inductance) {
  // Only a fault changes the screen here: its message follows the answer directly, while a result
  // has three blank lines before it.
  const bool fault =
      design_lc_circuit({read_back(capacitance), read_back(inductance)}).verdict == LcCircuitVerdict::Fault;
  expect_command_matches_dialogue(lc_args(capacitance, inductance),
                                  "10\n5\n" + capacitance + "\n" + inductance + "\nn\n12\n",
                                  "? " + inductance + "\n" + (fault ? "" : "\n\n\n"));
}

TEST(LcResonanceCommand, RowsAreTheDialoguesRows) {
  expect_same_lc_rows(".01", "10000");    // 15.9 kHz
  expect_same_lc_rows(".005", "50");      // 318.5 kHz
  expect_same_lc_rows(".0001", "1");      // too wide for its field
  expect_same_lc_rows("1E-30", "2E-30");  // L x C below the smallest single: no frequency
  std::mt19937 random(20270120);
  std::uniform_real_distribution<float> exponent(-5, 1);
  for (int i = 0; i < 100; ++i) {
    // Has all the digits of a float, more than text_of may write. That does no harm, as both sides
    // and the fault check start from the text and this number is not used again.
    const float capacitance = std::pow(10.f, exponent(random));
    expect_same_lc_rows(text_of(capacitance), text_of(typed(random, 1, 100000, 1)));
  }
}

TEST(LcResonanceCommand, JsonHoldsTheDesignsValues) {
  // std::pair deduces const char* for the literals, so the three pairs have one type although the
  // strings differ in length.
  for (const auto& [c, l] : {std::pair{".01", "10000"}, std::pair{".005", "50"}, std::pair{".0001", "1"}}) {
    const LcCircuit circuit = design_lc_circuit({read_back(c), read_back(l)});
    const nlohmann::json json = json_of(lc_args(c, l));
    EXPECT_EQ(json["inputs"]["capacitance"].get<float>(), read_back(c));
    EXPECT_EQ(json["inputs"]["inductance"].get<float>(), read_back(l));
    expect_fields(json, lc_circuit_fields(), circuit);
    EXPECT_EQ(json["verdict"], "accepted");
  }
  // 1E-30 x 1E-30 is 1E-60, which a float can only hold as 0, and the division by it is the fault.
  // The JSON is still written, with null for the frequency.
  const nlohmann::json fault = json_of(lc_args("1E-30", "1E-30"), 65);
  EXPECT_EQ(fault["verdict"], "numeric-fault");
  EXPECT_TRUE(fault["results"]["resonant_frequency_khz"].is_null());
  EXPECT_EQ(fault["messages"], nlohmann::json::array({"Division by zero"}));
}

// ---- Statuses of the design commands ---------------------------------------

TEST(FormulaCommands, Statuses) {
  TemporaryDirectory dir;
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
  };
  const std::string try_solenoid = "Try 'korvex inductance solenoid --help'\n";
  const std::string try_spiral = "Try 'korvex inductance spiral --help'\n";
  const std::string try_ohms = "Try 'korvex ohms-law current --help'\n";
  const std::string try_lc = "Try 'korvex lc-resonance --help'\n";
  // The first two results follow from the radius of 2: 2 x 2 x 500 x 500 / (9 x 2 + 10 x 16) =
  // 1,000,000 / 178 = 5617.978, and 1,000,000 / 218 = 4587.156 for the length of 20. In the row
  // with 1,2 and x only the x is refused, because 1,2 is a list of two values for a sweep. A
  // negative result stands right after its word, as in is-240, since the minus takes the sign
  // position.
  const Case cases[] = {
      // Accepted; the too-long warning with status 0; a fault after it.
      {{"inductance", "solenoid", "--diameter", "4", "--turns", "500", "--length", "16"},
       0,
       "The inductance of this coil is 5617.978 U.H.\n",
       ""},
      {{"inductance", "solenoid", "--diameter", "4", "--turns", "500", "--length", "20"},
       0,
       "The inductance of this coil is 4587.156 U.H.\n",
       "COIL IS TOO LONG, INCREASE DIA. OR SHORTEN\n"},
      {{"inductance", "solenoid", "--diameter", "1E+30", "--turns", "1E+30", "--length", "1E+38"},
       65,
       "",
       "COIL IS TOO LONG, INCREASE DIA. OR SHORTEN\nOverflow\n"},
      {{"inductance", "solenoid", "--diameter", "0", "--turns", "500", "--length", "16"},
       64,
       "",
       "korvex inductance solenoid: --diameter wants a positive number (IN), not '0'\n" + try_solenoid},
      {{"inductance", "solenoid", "--diameter", "4", "--turns", "-500", "--length", "16"},
       64,
       "",
       "korvex inductance solenoid: --turns wants a positive number, not '-500'\n" + try_solenoid},
      {{"inductance", "solenoid", "--diameter", "4", "--turns", "500", "--length", "16kHz"},
       64,
       "",
       "korvex inductance solenoid: --length takes a length (in, ft, mm, cm, m): '16kHz'\n" + try_solenoid},
      {{"inductance", "solenoid", "--diameter", "4", "--turns", "500"},
       64,
       "",
       "korvex inductance solenoid: missing --length IN (winding length)\n" + try_solenoid},
      {{"inductance", "solenoid", "--diameter", "4", "--turns", "500", "--length", "16", "--print"},
       64,
       "",
       "korvex inductance solenoid: unknown option '--print'\n" + try_solenoid},

      {{"inductance", "spiral", "--radius", "5", "--width", "3", "--turns", "10"},
       0,
       "The inductance of this coil is 34.24657 U.H.\n",
       ""},
      {{"inductance", "spiral", "--radius", "1E+20", "--width", "3", "--turns", "1E+20"}, 65, "", "Overflow\n"},
      {{"inductance", "spiral", "--radius", "5", "--width", "0", "--turns", "10"},
       64,
       "",
       "korvex inductance spiral: --width wants a positive number (IN), not '0'\n" + try_spiral},
      {{"inductance", "spiral", "--radius", "-5", "--width", "3", "--turns", "10"},
       64,
       "",
       "korvex inductance spiral: --radius wants a positive number (IN), not '-5'\n" + try_spiral},
      {{"inductance", "spiral", "--radius", "5", "--width", "3", "--turns", "ten"},
       64,
       "",
       "korvex inductance spiral: --turns wants a positive number: 'ten' is not a number\n" + try_spiral},
      {{"inductance", "spiral", "--radius", "5", "--turns", "10"},
       64,
       "",
       "korvex inductance spiral: missing --width IN (radial width W of the winding)\n" + try_spiral},

      // Ohm's law keeps the signs and refuses 0 only.
      {{"ohms-law", "current", "--voltage", "-120", "--resistance", ".5"}, 0, "The current level is-240 amp(s)\n", ""},
      {{"ohms-law", "voltage", "--current", "2", "--resistance", "50"}, 0, "The voltage is 100 volt(s)\n", ""},
      {{"ohms-law", "resistance", "--voltage", "120", "--current", "-.5"}, 0, "The resistance is-240 ohm(s)\n", ""},
      {{"ohms-law", "resistance", "--voltage", "3E+30", "--current", "1E-20"}, 65, "", "Overflow\n"},
      {{"ohms-law", "current", "--voltage", "120", "--resistance", "0"},
       64,
       "",
       "korvex ohms-law current: --resistance wants a number other than 0 (OHM), not '0'\n" + try_ohms},
      {{"ohms-law", "current", "--voltage", "1,2", "--resistance", "x"},
       64,
       "",
       "korvex ohms-law current: --resistance wants a number other than 0 (OHM): 'x' is not a number\n" + try_ohms},
      {{"ohms-law", "current", "--resistance", "2"},
       64,
       "",
       "korvex ohms-law current: missing --voltage V (voltage)\n" + try_ohms},
      {{"ohms-law", "current", "--voltage", "1", "--resistance", "2", "--current", "3"},
       64,
       "",
       "korvex ohms-law current: unknown option '--current'\n" + try_ohms},
      {{"ohms-law", "power", "--voltage", "1"},
       64,
       "",
       "korvex: ohms-law: unknown calculation 'power' (one of voltage, current, resistance)\nTry 'korvex --help'\n"},

      {{"lc-resonance", "--capacitance", ".005", "--inductance", "50"},
       0,
       "The resonate frequency of this L-C combination is  318.5 khz.\n",
       ""},
      {{"lc-resonance", "--capacitance", "1E-30", "--inductance", "1E-30"}, 65, "", "Division by zero\n"},
      {{"lc-resonance", "--capacitance", "-.005", "--inductance", "50"},
       64,
       "",
       "korvex lc-resonance: --capacitance wants a positive number (UF), not '-.005'\n" + try_lc},
      {{"lc-resonance", "--capacitance", ".005", "--inductance", "0"},
       64,
       "",
       "korvex lc-resonance: --inductance wants a positive number (UH), not '0'\n" + try_lc},
      {{"lc-resonance", "--capacitance", ".005", "--inductance", "5O"},
       64,
       "",
       "korvex lc-resonance: --inductance takes an inductance (nH, uH, mH, H): '5O'\n" + try_lc},
      {{"lc-resonance", "--inductance", "50"},
       64,
       "",
       "korvex lc-resonance: missing --capacitance UF (capacitance)\n" + try_lc},
  };
  for (const Case& c : cases) {
    std::string words;
    for (const std::string& arg : c.args) words += " " + arg;
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    EXPECT_EQ(run.status, c.status) << words;
    EXPECT_EQ(run.out, c.out) << words;
    // Status 65 may come with two messages, as for the solenoid that is too long and then
    // overflows; both are compared, in their order.
    EXPECT_EQ(refusal_message(run.err), c.err) << words;
  }
}

// One sweep over a formula: every row is the design for its values.
TEST(FormulaCommands, SweepSmoke) {
  TemporaryDirectory dir;
  // Five numbers of turns, both ends included, with two lengths each: ten rows and the header.
  const ProcessRun run = run_korvex_in_process(
      {"inductance", "solenoid", "--diameter", "4", "--turns", "100:500:100", "--length", "16,20", "--csv"},
      dir.path());
  EXPECT_EQ(run.status, 0);
  const std::vector<std::string> lines = split_lines(run.out);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "diameter,turns,length,inductance_uh,verdict,message");
  std::size_t row = 1;
  // The nesting is the order of the rows: the option given last changes fastest, so 100,16 is
  // followed by 100,20 and then 200,16.
  for (const float turns : {100.f, 200.f, 300.f, 400.f, 500.f}) {
    for (const float length : {16.f, 20.f}) {
      const SolenoidCoil coil = design_solenoid_coil({4, turns, length});
      // The first row starts with 4,100,16 and a comma. The casts are needed because to_string
      // writes a float with six decimals, 100.000000.
      std::string expected =
          "4," + std::to_string(static_cast<int>(turns)) + "," + std::to_string(static_cast<int>(length)) + ",";
      EXPECT_EQ(lines[row].substr(0, expected.size()), expected) << lines[row];
      std::istringstream fields(lines[row].substr(expected.size()));
      float inductance = 0;
      // The extraction stops at the comma after the number, and the value read must be the exact
      // float of the design.
      fields >> inductance;
      EXPECT_EQ(inductance, coil.results.inductance_uh) << lines[row];
      // 10 is the length of ,accepted, with both commas, so what is left is the message field
      // alone, empty for the coils of length 16.
      EXPECT_EQ(lines[row].substr(lines[row].find(",accepted,") + 10),
                coil.too_long ? "\"" + std::string(kSolenoidTooLongWarning) + "\"" : "")  // it holds a comma
          << lines[row];
      ++row;
    }
  }
}

// ---- The charts ------------------------------------------------------------

struct ChartCase {
  std::vector<std::string> command;
  // A function, not the table itself: it is called when a test runs, so kCharts does not depend on
  // tables of another source file being ready during static initialization.
  const ChartTable& (*table)();
  const char* dialogue;       // the dialogue's answers: to the chart and back
  int blanks_before_heading;  // on the chart's screen, below its title
  std::string after_rows;     // what the screen shows below the rows
};

// The wire chart is reached through the menu of choice 10, the others straight from the main menu.
// The empty answer is the Return that leaves a chart, and 12 follows at the main menu.
const ChartCase kCharts[] = {
    {{"wire-chart"}, wire_chart_table, "10\n4\n\n12\n", 2, "\n\n\nType <Return> for main menu\n? \n"},
    {{"chart", "toroid"}, toroid_chart_table, "7\n\n12\n", 2, "\n\n\nHIT <RETURN> FOR MAIN MENU\n? \n"},
    {{"chart", "sphere"}, sphere_chart_table, "9\n\n12\n", 1, "\nHit <Return> for main menu\n? \n"},
    {{"chart", "spark"}, spark_chart_table, "11\n\n12\n", 1, "Press <Return> to return to main menu\n? \n"},
};

// The text is the screen from the heading to the last row: the title above
// and the closing prompt below are the screen's, not the chart's.
TEST(ChartCommands, TextIsTheScreensRowsFromTheHeading) {
  for (const ChartCase& c : kCharts) {
    const ChartTable& chart = c.table();
    // The anchor is the title with the blank lines below it, so the comparison starts at the
    // heading. For the wire chart that is the title, its newline and two more.
    expect_command_matches_dialogue(
        c.command, c.dialogue, std::string(chart.title) + "\n" + std::string(c.blanks_before_heading, '\n'), false);
    TemporaryDirectory dir;
    const ProcessRun run = run_korvex_in_process(c.command, dir.path());
    EXPECT_EQ(run.status, 0) << chart.key;
    EXPECT_EQ(run.err, "") << chart.key;
    const std::vector<std::string> lines = split_lines(run.out);
    // The command writes the blank lines between the heading and the rows too, so they count; the
    // ones above the heading do not appear in its output.
    ASSERT_EQ(lines.size(), 1 + chart.blanks_before_rows + chart.rows.size()) << chart.key;
    EXPECT_EQ(lines.front(), chart.heading);
    EXPECT_EQ(lines.back(), chart.rows.back().line);
    // On the screen the closing prompt follows the last row.
    const ProcessRun dialogue = run_korvex(c.dialogue, dir.path());
    // Looks for both texts as one piece, which shows that nothing stands between the last row and
    // the closing prompt.
    EXPECT_NE(dialogue.out.find(run.out + c.after_rows), std::string::npos) << chart.key;
  }
}

TEST(ChartCommands, JsonAndCsvHoldTheCellsAsNumbers) {
  for (const ChartCase& c : kCharts) {
    const ChartTable& chart = c.table();
    TemporaryDirectory dir;
    std::vector<std::string> args = c.command;
    args.push_back("--json");
    ProcessRun run = run_korvex_in_process(args, dir.path());
    EXPECT_EQ(run.status, 0);
    const nlohmann::json json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json.size(), 3u);
    EXPECT_EQ(json["chart"], std::string(chart.key));
    ASSERT_EQ(json["columns"].size(), chart.columns.size());
    for (std::size_t i = 0; i < chart.columns.size(); ++i) {
      // The nested braces become an object, not an array, because each inner list is a pair that
      // starts with a string.
      EXPECT_EQ(json["columns"][i], nlohmann::json({{"key", chart.columns[i].key}, {"unit", chart.columns[i].unit}}));
    }
    ASSERT_EQ(json["rows"].size(), chart.rows.size());

    // Replaces --json instead of adding to it, as the two exclude each other.
    args.back() = "--csv";
    run = run_korvex_in_process(args, dir.path());
    EXPECT_EQ(run.status, 0);
    const std::vector<std::string> lines = split_lines(run.out);
    ASSERT_EQ(lines.size(), 1 + chart.rows.size());
    std::string header;
    for (const ChartColumn& column : chart.columns) header += (header.empty() ? "" : ",") + std::string(column.key);
    EXPECT_EQ(lines[0], header);

    for (std::size_t r = 0; r < chart.rows.size(); ++r) {
      const nlohmann::json& row = json["rows"][r];
      ASSERT_EQ(row.size(), chart.columns.size());
      std::istringstream csv(lines[r + 1]);
      for (std::size_t i = 0; i < chart.columns.size(); ++i) {
        // Every cell of these charts is a figure: the number its digits say.
        const float figure = read_back(std::string(chart.rows[r].cells[i]));
        const nlohmann::json& cell = row[std::string(chart.columns[i].key)];
        ASSERT_TRUE(cell.is_number()) << chart.key << " " << chart.rows[r].cells[i];
        EXPECT_EQ(cell.get<float>(), figure) << chart.key << " " << chart.rows[r].cells[i];
        std::string field;
        // A plain split at the commas is enough, as no field here is quoted: each holds one
        // number.
        std::getline(csv, field, ',');
        EXPECT_EQ(read_back(field), figure) << chart.key << " " << lines[r + 1];
      }
    }
  }
}

TEST(ChartCommands, JqReadsTheChart) {
  TemporaryDirectory dir;
  const std::string out = dir.path() + "/out";
  // Runs the built program through a shell, so jq has to be installed. The names are in quotes for
  // paths with blanks.
  const std::string pipeline = "'" KORVEX_BINARY
                               "' chart toroid --json | jq -r '.rows[0].capacitance_pf, "
                               ".rows[11].power_max_watts, (.rows | length), .columns[2].unit' >'" +
                               out + "'";
  ASSERT_EQ(std::system(pipeline.c_str()), 0);
  EXPECT_EQ(read_file(out), "5.1\n20000\n12\npF\n");
}

TEST(ChartCommands, Statuses) {
  TemporaryDirectory dir;
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  // All of these are usage errors. Once the chart is known the message points to the chart's own
  // help; a missing or unknown chart name can only point to korvex --help.
  const Case cases[] = {
      {{"chart", "toroid", "--print"},
       "korvex chart toroid: unknown option '--print'\nTry 'korvex chart toroid --help'\n"},
      {{"chart", "sphere", "4"}, "korvex chart sphere: unexpected argument '4'\nTry 'korvex chart sphere --help'\n"},
      {{"chart", "spark", "--json", "--csv"},
       "korvex chart spark: --json and --csv exclude each other\nTry 'korvex chart spark --help'\n"},
      {{"wire-chart", "--gauge", "24"},
       "korvex wire-chart: unknown option '--gauge'\nTry 'korvex wire-chart --help'\n"},
      {{"chart"}, "korvex: chart: missing calculation (one of toroid, sphere, spark)\nTry 'korvex --help'\n"},
      {{"chart", "cylinder"},
       "korvex: chart: unknown calculation 'cylinder' (one of toroid, sphere, spark)\nTry 'korvex --help'\n"},
  };
  for (const Case& c : cases) {
    const ProcessRun run = run_korvex_in_process(c.args, dir.path());
    EXPECT_EQ(run.status, 64) << c.args.back();
    EXPECT_EQ(run.out, "") << c.args.back();
    EXPECT_EQ(refusal_message(run.err), c.err) << c.args.back();
  }
  // A chart's help offers only the data formats.
  const ProcessRun help = run_korvex_in_process({"chart", "toroid", "--help"}, dir.path());
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--json"), std::string::npos);
  EXPECT_EQ(help.out.find("--print"), std::string::npos);
  EXPECT_EQ(help.out.find("--shard"), std::string::npos);
  // Standard output that cannot be written.
  const int raw = std::system(("'" KORVEX_BINARY "' wire-chart >/dev/full 2>'" + dir.path() + "/err'").c_str());
  // system returns a wait status, from which WEXITSTATUS takes the exit code. A failed write has a
  // code of its own, apart from 64 and 65, so a script can tell lost output from a refusal.
  EXPECT_EQ(WEXITSTATUS(raw), 74);
  // /dev/full lets every write fail with ENOSPC, and this is the system's text for it.
  EXPECT_EQ(read_file(dir.path() + "/err"), "korvex: write error: No space left on device\n");
}

}  // namespace
}  // namespace korvex::testing
