// Numbers with unit suffixes as builders write them, through whole commands:
// a design in millimetres, nanofarads and kilovolts is the design in the
// documented units; a sweep in millimetres is the sweep of the same lengths
// in inches; a unit of the wrong kind is a usage error that names the option,
// the number and the units it takes; design files stay in the documented
// units.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/korvex_process.h"

namespace korvex {
namespace {

using testing::ProcessRun;

ProcessRun run(const std::vector<std::string>& args) {
  const testing::TemporaryDirectory dir;
  return testing::run_korvex_command(args, dir.path());
}

// numerator / denominator as a decimal with `digits` digits after the point,
// by long division: the exact value a length in millimetres has in inches,
// written out independently of the program's conversion.
std::string decimal(std::uint64_t numerator, std::uint64_t denominator, int digits = 24) {
  std::string text = std::to_string(numerator / denominator) + ".";
  std::uint64_t rest = numerator % denominator;
  for (int i = 0; i < digits; ++i) {
    rest *= 10;
    text += static_cast<char>('0' + rest / denominator);
    rest %= denominator;
  }
  return text;
}

// The coil many builders start with, in the documented units and as a
// builder outside the USA would give it.
const std::vector<std::string> kCoilInches = {
    "coil",  "--length",      "24",   "--diameter",  "6",  "--gauge",       "22",    "--voltage",
    "15000", "--transformer", "neon", "--current",   "60", "--capacitance", ".0075", "--conductor-diameter",
    ".25",   "--spacing",     ".25",  "--clearance", ".5"};
const std::vector<std::string> kCoilMetric = {
    "coil",   "--length",      "609.6mm", "--diameter",  "15.24cm", "--gauge",       "22",    "--voltage",
    "15kV",   "--transformer", "neon",    "--current",   "0.06A",   "--capacitance", "7.5nF", "--conductor-diameter",
    "6.35mm", "--spacing",     "0.25in",  "--clearance", "12.7 mm"};

TEST(UnitSuffixCommand, AMetricCoilIsTheCoilInInches) {
  for (const std::string_view format : {"", "--json"}) {
    std::vector<std::string> inches = kCoilInches, metric = kCoilMetric;
    if (!format.empty()) {
      inches.emplace_back(format);
      metric.emplace_back(format);
    }
    const ProcessRun in_inches = run(inches);
    const ProcessRun in_metric = run(metric);
    EXPECT_EQ(in_metric.status, in_inches.status) << format;
    EXPECT_EQ(in_metric.out, in_inches.out) << format;
    EXPECT_EQ(in_metric.err, in_inches.err) << format;
    EXPECT_EQ(in_inches.status, 0) << in_inches.err;
    EXPECT_NE(in_inches.out, "") << format;
  }
}

TEST(UnitSuffixCommand, ASweepInMillimetresIsTheSweepInInches) {
  // 500 mm to 700 mm by 10 mm, and the same 21 lengths in inches written
  // exactly: (500 + 10 k) / 25.4 = (2500 + 50 k) / 127.
  std::string inches;
  for (std::uint64_t k = 0; k <= 20; ++k) inches += (k == 0 ? "" : ",") + decimal(2500 + 50 * k, 127);
  const ProcessRun millimetres =
      run({"secondary", "--length", "500mm:700mm:10mm", "--diameter", "152.4mm", "--gauge", "22:26:2", "--csv"});
  const ProcessRun converted = run({"secondary", "--length", inches, "--diameter", "6", "--gauge", "22:26:2", "--csv"});
  ASSERT_EQ(millimetres.status, 0) << millimetres.err;
  EXPECT_EQ(millimetres.out, converted.out);
  EXPECT_EQ(std::count(millimetres.out.begin(), millimetres.out.end(), '\n'), 1 + 21 * 3);
  // A range written in whole inches in millimetres is that range.
  EXPECT_EQ(run({"secondary", "--length", "508mm:609.6mm:25.4mm", "--diameter", "6", "--gauge", "22", "--csv"}).out,
            run({"secondary", "--length", "20:24:1", "--diameter", "6", "--gauge", "22", "--csv"}).out);
}

TEST(UnitSuffixCommand, TheToroidInMillimetres) {
  const ProcessRun inches = run({"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--model", "field",
                                 "--toroid", "24,6", "--json"});
  const ProcessRun metric = run({"secondary", "--length", "20", "--diameter", "5", "--gauge", "24", "--model", "field",
                                 "--toroid", "609.6mm,152.4mm", "--json"});
  ASSERT_EQ(inches.status, 0) << inches.err;
  EXPECT_EQ(metric.out, inches.out);
}

// Each kind's wrong-kind refusal as the user sees it, and the checks that
// follow the conversion: a length of 0 mm is a length of 0.
TEST(UnitSuffixCommand, WrongKindsAreUsageErrors) {
  const std::vector<std::string> secondary = {"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"};
  const auto with = [](std::vector<std::string> args, const std::string& option, const std::string& value) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
      if (args[i] == option) args[i + 1] = value;
    }
    return args;
  };
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::string try_secondary = "Try 'korvex secondary --help'\n";
  const std::string try_coil = "Try 'korvex coil --help'\n";
  const Case cases[] = {
      {with(secondary, "--diameter", "5uF"),
       "korvex secondary: --diameter takes a length (in, ft, mm, cm, m): '5uF'\n" + try_secondary},
      {with(secondary, "--length", "500mm:700mm:10kHz"),
       "korvex secondary: --length takes a length (in, ft, mm, cm, m): '10kHz'\n" + try_secondary},
      {with(secondary, "--length", "500mm:700:10mm"),
       "korvex secondary: --length wants a positive number (IN): '500mm:700:10mm' gives a unit to some of its "
       "values, not to all\n" +
           try_secondary},
      {with(secondary, "--length", "0mm"),
       "korvex secondary: --length wants a positive number (IN), not '0mm'\n" + try_secondary},
      {with(secondary, "--gauge", "22awg"),
       "korvex secondary: --gauge wants a number not below 0 (GAUGE): '22awg' is not a number\n" + try_secondary},
      {with(kCoilInches, "--capacitance", "7.5mm"),
       "korvex coil: --capacitance takes a capacitance (pF, nF, uF, \u00b5F): '7.5mm'\n" + try_coil},
      {with(kCoilInches, "--voltage", "15kA"), "korvex coil: --voltage takes a voltage (V, kV): '15kA'\n" + try_coil},
      {with(kCoilInches, "--current", "60mV"), "korvex coil: --current takes a current (mA, A): '60mV'\n" + try_coil},
      {{"primary", "--frequency", "200kV", "--capacitance", ".01", "--secondary-diameter", "6", "--conductor-diameter",
        ".25", "--spacing", ".25", "--clearance", ".75"},
       "korvex primary: --frequency takes a frequency (Hz, kHz, MHz): '200kV'\nTry 'korvex primary --help'\n"},
      {{"matching", "--voltage", "10000", "--transformer", "pole", "--va", "1.5kV"},
       "korvex matching: --va takes a power (W, kW, VA, kVA): '1.5kV'\nTry 'korvex matching --help'\n"},
      {{"ohms-law", "current", "--voltage", "12", "--resistance", "4mA"},
       "korvex ohms-law current: --resistance takes a resistance (ohm, kohm): '4mA'\n"
       "Try 'korvex ohms-law current --help'\n"},
  };
  for (const Case& c : cases) {
    const ProcessRun got = run(c.args);
    EXPECT_EQ(got.status, 64) << c.args[1] << " " << c.err;
    EXPECT_EQ(got.err, c.err);
    EXPECT_EQ(got.out, "");
  }
}

// A design kept with --json is read back in the documented units: its
// numbers are numbers, and a suffix written into a file is no number.
TEST(UnitSuffixCommand, DesignFilesStayInTheDocumentedUnits) {
  const testing::TemporaryDirectory dir;
  const ProcessRun kept = testing::run_korvex_command(
      {"secondary", "--length", "500mm", "--diameter", "6in", "--gauge", "22", "--json"}, dir.path());
  ASSERT_EQ(kept.status, 0) << kept.err;
  const std::string file = dir.path() + "/kept.json";
  std::ofstream(file) << kept.out;
  const ProcessRun again = testing::run_korvex_command({"secondary", "--inputs", file, "--json"}, dir.path());
  EXPECT_EQ(again.out, kept.out);
  EXPECT_NE(kept.out.find("\"length\":19.68504"), std::string::npos) << kept.out;

  std::ofstream(dir.path() + "/suffixed.json") << R"({"length": "500mm", "diameter": 6, "gauge": 22})";
  const ProcessRun suffixed =
      testing::run_korvex_command({"secondary", "--inputs", dir.path() + "/suffixed.json"}, dir.path());
  EXPECT_EQ(suffixed.status, 64);
  EXPECT_NE(suffixed.err.find("input \"length\" wants a positive number (IN)"), std::string::npos) << suffixed.err;
}

}  // namespace
}  // namespace korvex
