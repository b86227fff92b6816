// `korvex mmc` and `korvex coil --mmc` as a script runs them: the JSON keys
// of the bank, a sweep over the unit, a refusal's status with its message and
// suggestions on standard error and in JSON, and the whole coil whose primary
// is tuned to the bank's own capacitance.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <string>
#include <vector>

#include "support/command_check.h"
#include "support/in_process_korvex.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

using Json = nlohmann::json;
using Args = std::vector<std::string>;

// A target of 0.04 uF at 11312 V peak from units of 0.15 uF and 2000 V. The tests expect 3 strings
// of 12 units: a string holds 0.15 / 12 = 0.0125 uF, so three hold 0.0375 uF. Changing a value
// here moves the counts, costs, currents and drawing ids checked below.
const Args kBank = {"mmc",  "--capacitance",  "0.04", "--peak-volts", "11312", "--unit-capacitance",
                    "0.15", "--unit-voltage", "2000"};
// A whole coil without a bank, so each test adds its own by --mmc or by the two unit options.
const Args kCoil = {"coil",  "--length",
                    "20",    "--diameter",
                    "5",     "--gauge",
                    "24",    "--voltage",
                    "15000", "--transformer",
                    "neon",  "--current",
                    "60",    "--conductor-diameter",
                    ".25",   "--spacing",
                    ".25",   "--clearance",
                    ".5"};

// Without a precision, to_chars writes the fewest digits that read back as the same float, so
// 0.15f becomes "0.15" and not the longer digits of its double. It adds no terminating null, so
// the string is built from the end pointer it returns.
std::string shortest(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Takes its first list by value, so kBank and kCoil stay as they are. It only appends: an option
// already in the list would then stand there twice.
Args with(Args args, const Args& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The directory belongs to this one call. Tests that read back a printed sheet or a drawing hold
// their own directory and call run_korvex_command instead.
ProcessRun run(const Args& args) {
  TemporaryDirectory dir;
  ProcessRun result = run_korvex_in_process(args, dir.path());
  EXPECT_FALSE(result.hung);
  return result;
}

TEST(MmcCommand, JsonHasTheBanksKeys) {
  const ProcessRun plain = run(with(kBank, {"--json"}));
  ASSERT_EQ(plain.status, 0) << plain.err;
  const Json bank = Json::parse(plain.out);
  std::vector<std::string> keys;
  // The library's default object keeps its keys sorted, so the expected list is alphabetical
  // whatever order the program prints; a new result key belongs at its sorted place.
  for (const auto& [key, value] : bank["results"].items()) keys.push_back(key);
  EXPECT_EQ(keys,
            (std::vector<std::string>{"bleeder_ohm", "bleeder_rated_watts", "bleeder_watts", "capacitance_uf",
                                      "capacitor_count", "cost", "difference_pct", "dvdt_v_per_us", "parallel_count",
                                      "peak_current_a", "rating_vdc", "rms_current_a", "series_count"}));
  // Cost needs a price and the peak current a frequency. With neither given the keys remain and
  // hold null.
  EXPECT_TRUE(bank["results"]["cost"].is_null());
  EXPECT_TRUE(bank["results"]["peak_current_a"].is_null());
  EXPECT_FALSE(bank.contains("suggestions"));  // an accepted bank has none

  const Json tank = Json::parse(run(with(kBank, {"--frequency", "200", "--price", "1.5", "--json"})).out);
  // 36 units at 1.5 make 54, which a float holds exactly, so equality is fair here.
  EXPECT_EQ(tank["results"]["cost"].get<float>(), 54.f);
  // 2 pi x 200 kHz x 0.0375 uF x 11312 V is about 533 A for the whole bank, just above this bound.
  EXPECT_GT(tank["results"]["peak_current_a"].get<float>(), 500.f);
  EXPECT_EQ(tank["inputs"]["safety"], nullptr);  // the default, left out
}

TEST(MmcCommand, SweepsTheUnitForItsCost) {
  const ProcessRun sweep = run({"mmc", "--capacitance", "0.04", "--peak-volts", "11312", "--unit-capacitance",
                                "0.1,0.15,0.22", "--unit-voltage", "1600,2000,3000", "--price", "2", "--csv"});
  ASSERT_EQ(sweep.status, 0) << sweep.err;
  std::vector<std::string> rows;
  // Each pass takes the text up to the next newline and resumes one past it; the loop ends when no
  // newline is left.
  for (std::size_t at = 0, end; (end = sweep.out.find('\n', at)) != std::string::npos; at = end + 1) {
    rows.push_back(sweep.out.substr(at, end - at));
  }
  // One header and 3 x 3 combinations of capacitance and voltage. It must hold before rows[0] is
  // read.
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_NE(rows[0].find(",cost,"), std::string::npos);
  // 0.15 uF at 2000 V: 3 strings of 12, 36 units at 2.
  EXPECT_NE(sweep.out.find("0.04,11312,0.15,2000,,,,2,,,,,,,,,12,3,0.0375,"), std::string::npos) << sweep.out;
}

TEST(MmcCommand, ARefusalNamesItsRatingAndWhatWouldPass) {
  const ProcessRun text = run(with(kBank, {"--frequency", "200", "--unit-peak-current", "150"}));
  EXPECT_EQ(text.status, 65);
  // The bank's 533 A divides over 3 strings into 177.6885 A each. A 0.1 uF unit in strings of 12
  // would carry about 118 A, under the 150 A rating, and 178 is the next whole ampere above the
  // present load.
  EXPECT_EQ(text.err,
            "Each string carries 177.6885 A peak, more than the unit's 150 A peak current rating.\n"
            "  try --unit-capacitance 0.1 (more strings of a smaller unit with the same ratings: 4 strings of 12, "
            "0.03333 uF)\n"
            "  try --unit-peak-current 178 (a unit rated for the peak current each string carries)\n");
  const ProcessRun json = run(with(kBank, {"--frequency", "200", "--unit-peak-current", "150", "--json"}));
  EXPECT_EQ(json.status, 65);
  const Json bank = Json::parse(json.out);
  EXPECT_EQ(bank["verdict"], "peak-current-exceeds-rating");
  // Asserted, because the lines below index the second suggestion.
  ASSERT_EQ(bank["suggestions"].size(), 2u);
  EXPECT_EQ(bank["suggestions"][1]["option"], "unit-peak-current");
  EXPECT_EQ(bank["suggestions"][1]["value"].get<float>(), 178.f);
  // The suggestion passes.
  EXPECT_EQ(run(with(kBank, {"--frequency", "200", "--unit-peak-current", "178"})).status, 0);
}

TEST(MmcCommand, CoilTunesThePrimaryToTheBank) {
  const ProcessRun coil_run = run(with(kCoil, {"--mmc", "0.15,2000", "--json"}));
  ASSERT_EQ(coil_run.status, 0) << coil_run.err;
  const Json coil = Json::parse(coil_run.out);
  const Json& bank = coil["mmc"];
  // The bank for the matching's largest capacitance at its peak voltage.
  EXPECT_EQ(bank["inputs"]["capacitance"], coil["matching"]["results"]["capacitance_uf"]);
  EXPECT_EQ(bank["inputs"]["peak_volts"], coil["matching"]["results"]["peak_volts"]);
  EXPECT_EQ(bank["inputs"]["unit_capacitance"].get<float>(), 0.15f);
  EXPECT_EQ(bank["inputs"]["unit_voltage"].get<float>(), 2000.f);
  // The primary resonates with the bank's capacitance, below the matching's.
  EXPECT_EQ(coil["primary"]["inputs"]["capacitance"], bank["results"]["capacitance_uf"]);
  EXPECT_LT(bank["results"]["capacitance_uf"].get<float>(), coil["matching"]["results"]["capacitance_uf"].get<float>());
  // The bank's tank is the primary's: its inductance is the one the primary needs.
  EXPECT_EQ(bank["inputs"]["primary_inductance"], coil["primary"]["results"]["needed_inductance_uh"]);
  EXPECT_EQ(bank["inputs"]["frequency"], coil["primary"]["inputs"]["frequency"]);

  // The bank's object is what `korvex mmc` prints for its inputs.
  Args own = {"mmc"};
  // Rebuilds a command line from the reported inputs: peak_volts becomes --peak-volts, and an
  // input that is null was not given and is left out.
  for (const auto& [key, value] : bank["inputs"].items()) {
    if (value.is_null()) continue;
    std::string name = key;
    for (char& ch : name) ch = ch == '_' ? '-' : ch;
    own.insert(own.end(), {"--" + name, shortest(value.get<float>())});
  }
  own.push_back("--json");
  // Parsed values are compared, so layout does not matter, but inputs, results and verdict must
  // all agree. That is why the numbers pass through shortest.
  EXPECT_EQ(Json::parse(run(own).out), bank);

  const ProcessRun text = run(with(kCoil, {"--mmc", "0.15,2000"}));
  // One string of 22: 0.15 / 22 = 0.006818 uF, and 22 x 2000 V = 44 kV.
  EXPECT_NE(text.out.find("\nMMC: 1 string of 22 x 0.15 uF 2000 V, 0.006818 uF, 44 kV DC\n"), std::string::npos)
      << text.out;
  // With the field model's frequency too.
  const Json field = Json::parse(run(with(kCoil, {"--model", "field", "--mmc", "0.15,2000", "--json"})).out);
  EXPECT_EQ(field["primary"]["inputs"]["capacitance"], field["mmc"]["results"]["capacitance_uf"]);
  EXPECT_EQ(field["mmc"]["inputs"]["frequency"], field["primary"]["inputs"]["frequency"]);
  // The two models must give different frequencies; otherwise the checks above would not show that
  // the bank follows the chosen one.
  EXPECT_NE(field["primary"]["inputs"]["frequency"], coil["primary"]["inputs"]["frequency"]);

  // The two unit options are the same bank.
  const ProcessRun spelled = run(with(kCoil, {"--unit-capacitance", "0.15", "--unit-voltage", "2000"}));
  EXPECT_EQ(spelled.out, text.out);
}

TEST(MmcCommand, CoilRefusesWhatTheBankRefuses) {
  const ProcessRun refused = run(with(kCoil, {"--mmc", "0.15,2000", "--unit-dvdt", "1000", "--json"}));
  EXPECT_EQ(refused.status, 65);
  const Json coil = Json::parse(refused.out);
  EXPECT_EQ(coil["verdict"], "mmc:dvdt-exceeds-rating");
  // A refused bank ends the design before the primary, which is tuned to the bank's capacitance.
  EXPECT_FALSE(coil.contains("primary"));
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(coil["suggestions"].empty());
  EXPECT_NE(refused.err.find("  try --unit-dvdt "), std::string::npos) << refused.err;
  // The coil's own options, a standard unit among them; each passes the bank's dv/dt.
  bool standard_unit = false;
  for (const Json& suggestion : coil["suggestions"]) {
    const std::string option = "--" + suggestion["option"].get<std::string>();
    standard_unit = standard_unit || option == "--unit-voltage";
    // The unit is spelled as two options because --mmc together with --unit-voltage is a usage
    // error, as checked below, and a suggestion may name --unit-voltage.
    const Args args =
        with(with_options(with(kCoil, {"--unit-capacitance", "0.15", "--unit-voltage", "2000", "--unit-dvdt", "1000"}),
                          {option, shortest(suggestion["value"].get<float>())}),
             {"--json"});
    const Json again = Json::parse(run(args).out);
    EXPECT_EQ(again["mmc"]["verdict"], "accepted") << option;
  }
  EXPECT_TRUE(standard_unit);

  // One number, three numbers, a capacitance without its voltage, and both spellings at once:
  // usage errors with status 64, unlike the 65 of a refused design.
  for (const Args& wrong : {Args{"--mmc", "0.15"}, Args{"--mmc", "0.15,2000,3"}, Args{"--unit-capacitance", "0.15"},
                            Args{"--mmc", "0.15,2000", "--unit-voltage", "1600"}}) {
    const ProcessRun usage = run(with(kCoil, wrong));
    EXPECT_EQ(usage.status, 64) << wrong[1];
    EXPECT_NE(usage.err.find("korvex coil: "), std::string::npos) << usage.err;
  }
}

TEST(MmcCommand, PrintsItsSheetAndDrawsItsLayout) {
  TemporaryDirectory dir;
  // The drawing's relative name lands in the directory passed here, while KORVEX_PRINTER gives the
  // sheet's file by its full path.
  const ProcessRun printed = run_korvex_command(with(kBank, {"--price", "1.5", "--print", "--drawing", "bank.svg"}),
                                                dir.path(), "KORVEX_PRINTER=" + dir.path() + "/bank.prn");
  ASSERT_EQ(printed.status, 0) << printed.err;
  const std::string sheet = read_file(dir.path() + "/bank.prn");
  EXPECT_EQ(sheet.substr(0, sheet.find("\r\n")), "MMC TANK CAPACITOR SPECIFICATIONS:");
  EXPECT_NE(sheet.find("THE BANK IS 3 STRINGS OF 12 UNITS IN SERIES, 36 UNITS IN ALL\r\n"), std::string::npos);
  EXPECT_NE(sheet.find("EACH UNIT HAS A BLEEDER OF 12 MEGOHMS, .25 WATT"), std::string::npos) << sheet;
  EXPECT_NE(sheet.find("THE COST OF THE UNITS IS 54"), std::string::npos);
  EXPECT_TRUE(sheet.ends_with("*******************************************************************\r\n"));
  const std::string svg = read_file(dir.path() + "/bank.svg");
  // Ids run string first, then unit: 3-12 is the last unit of the last string, and the absence of
  // 4-1 shows there is no fourth string.
  EXPECT_NE(svg.find("id=\"unit-3-12\""), std::string::npos);
  EXPECT_EQ(svg.find("id=\"unit-4-1\""), std::string::npos);

  // A refused bank prints and draws nothing.
  const ProcessRun refused =
      run_korvex_command({"mmc", "--capacitance", "0.005", "--peak-volts", "11312", "--unit-capacitance", "0.15",
                          "--unit-voltage", "2000", "--print", "--drawing", "refused.svg"},
                         dir.path(), "KORVEX_PRINTER=" + dir.path() + "/refused.prn");
  EXPECT_EQ(refused.status, 65);
  EXPECT_EQ(read_file(dir.path() + "/refused.prn"), "");
  EXPECT_EQ(read_file(dir.path() + "/refused.svg"), "");

  // The whole coil's sheet and drawing hold the bank's.
  const ProcessRun coil = run_korvex_command(with(kCoil, {"--mmc", "0.15,2000", "--print", "--drawing", "coil.svg"}),
                                             dir.path(), "KORVEX_PRINTER=" + dir.path() + "/coil.prn");
  ASSERT_EQ(coil.status, 0) << coil.err;
  EXPECT_NE(read_file(dir.path() + "/coil.prn").find("MMC TANK CAPACITOR SPECIFICATIONS:"), std::string::npos);
  // In the coil's drawing something precedes "unit" in the id, hence the leading hyphen; 1-22 is
  // the end of the single string of 22.
  EXPECT_NE(read_file(dir.path() + "/coil.svg").find("-unit-1-22\""), std::string::npos);
}

}  // namespace
}  // namespace korvex::testing
