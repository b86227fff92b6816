/*
 * Joins the options of the separate step commands into one list for the whole coil, leaving out
 * those the coil works out for itself, and rewrites the --mmc shorthand into the bank's two unit
 * options. Values travel as plain arrays beside these lists, so an option's position is its
 * identity: inserting one moves the index of those after it. The lists are built once, on first
 * use, and the field model's list extends the formula's.
 */
#include "program/coil_options.h"

#include "field/field_options.h"
#include "gaps/matching_command.h"
#include "mmc/mmc_command.h"
#include "primary/primary_command.h"
#include "secondary/secondary_command.h"

namespace korvex::whole_coil {
namespace {

// The primary's options the coil sets itself from the other steps.
bool set_by_the_coil(std::string_view name) {
  // Dropping the primary's capacitance also makes room for the coil's own optional one of the same
  // name; with both, a search by name would find only the first.
  return name == "frequency" || name == "capacitance" || name == "secondary-diameter";
}

// The bank's options the coil sets itself: the wanted capacitance, the
// matching's peak voltage and the primary's frequency and inductance.
bool set_by_the_coil_for_the_bank(std::string_view name) {
  return name == "capacitance" || name == "peak-volts" || name == "frequency" || name == "primary-inductance";
}

}  // namespace

const std::vector<OptionShape>& coil_options() {
  static const std::vector<OptionShape> options = [] {
    std::vector<OptionShape> made;
    for (const OptionShape& option : secondary_design_command().options) made.push_back(option);
    for (const OptionShape& option : matching_design_command().options) made.push_back(option);
    for (const OptionShape& option : primary_design_command().options) {
      if (!set_by_the_coil(option.name)) made.push_back(option);
    }
    made.push_back({.name = "capacitance",
                    .unit = "UF",
                    .help = "primary capacitor, instead of the largest the transformer can charge",
                    .zero_refused = true,
                    .optional = true});
    made.push_back({.name = "measured-frequency",
                    .unit = "KHZ",
                    .help = "resonant frequency measured with the terminal on",
                    .zero_refused = true,
                    .optional = true});
    made.push_back({.name = "streamers",
                    .kind = OptionKind::Flag,
                    .help = "also tune the primary for a running coil's streamers"});
    made.push_back({.name = "spark-length",
                    .unit = "IN",
                    .help = "spark length for --streamers, instead of the spark chart's",
                    .zero_refused = true,
                    .optional = true});
    made.push_back({.name = "tuning-margin",
                    .unit = "PCT",
                    .help = "the primary's tuning range, percent either way of its frequency (default 10)",
                    .optional = true});
    // A bank of film capacitors as the tank capacitor: the unit makes it one
    // (--mmc UF,VDC sets both), the other options of `korvex mmc` go with it.
    for (OptionShape option : mmc_design_command().options) {
      if (set_by_the_coil_for_the_bank(option.name)) continue;
      if (option.name == "unit-capacitance")
        option.help = "a bank of film capacitors (MMC) of this unit (--mmc UF,VDC)";
      if (option.name == "unit-voltage") option.help = "the bank's unit's DC rating (with --unit-capacitance)";
      // A coil need not have a bank, so even an option the mmc command insists on may be left out
      // here.
      option.optional = true;
      made.push_back(option);
    }
    return made;
  }();
  return options;
}

bool is_a_bank_option(std::string_view name) {
  // Asked first because "capacitance" is a name in both lists but means the tank capacitor in the
  // coil's. Without this test append_coil_json would treat it as a bank option and leave it out
  // when not given.
  if (set_by_the_coil_for_the_bank(name)) return false;
  for (const OptionShape& option : mmc_design_command().options) {
    if (option.name == name) return true;
  }
  return false;
}

const std::vector<OptionShape>& coil_field_options() {
  static const std::vector<OptionShape> options = [] {
    // Copied whole and only appended to, which is what keeps an index from coil_options() good for
    // this list too.
    std::vector<OptionShape> made = coil_options();
    for (const OptionShape& option : field_options()) made.push_back(option);
    made.push_back({.name = "primary-height",
                    .unit = "IN",
                    .help = "the primary's plane above the winding's bottom, for the coupling (default 0)",
                    .may_be_negative = true,
                    .optional = true});
    return made;
  }();
  return options;
}

std::size_t field_option_index(std::string_view name) {
  const auto& options = coil_field_options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].name == name) return i;
  }
  return options.size();
}

std::size_t option_index(std::string_view name) {
  const auto& options = coil_options();
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i].name == name) return i;
  }
  return options.size();
}

// Turns "--mmc 0.15,2000" into "--unit-capacitance 0.15 --unit-voltage 2000" and passes other
// words through in their order. Returns nothing on success. After a message, words may already
// hold the part handled before it. The halves are not checked to be numbers here.
std::optional<std::string> expand_mmc_option(std::span<const std::string> args, std::vector<std::string>& words) {
  bool capacitance = false;
  bool voltage = false;
  bool shorthand = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    std::optional<std::string> value;
    if (word == "--mmc") {
      if (i + 1 == args.size()) return "--mmc wants UNIT_UF,UNIT_VDC";
      // Steps over the value as well, so the loop does not take it for a word of its own.
      value = args[++i];
    } else if (word.starts_with("--mmc=")) {
      value = word.substr(6);
    }
    if (!value) {
      const bool unit_capacitance = word == "--unit-capacitance" || word.starts_with("--unit-capacitance=");
      const bool unit_voltage = word == "--unit-voltage" || word.starts_with("--unit-voltage=");
      // Catches a unit option after --mmc; the test further down catches one before it, so the
      // order on the command line does not matter.
      if (shorthand && (unit_capacitance || unit_voltage)) return "--mmc gives the unit already: " + word;
      capacitance = capacitance || unit_capacitance;
      voltage = voltage || unit_voltage;
      words.push_back(word);
      continue;
    }
    if (capacitance || voltage || shorthand)
      return "--mmc gives the unit once, and not with --unit-capacitance or --unit-voltage";
    shorthand = true;
    const std::size_t comma = value->find(',');
    // Exactly one comma is accepted: "0.15" and "0.15,2000,3" are both refused.
    if (comma == std::string::npos || value->find(',', comma + 1) != std::string::npos) {
      return "--mmc wants UNIT_UF,UNIT_VDC: '" + *value + "'";
    }
    words.insert(words.end(),
                 {"--unit-capacitance", value->substr(0, comma), "--unit-voltage", value->substr(comma + 1)});
    capacitance = voltage = true;
  }
  // Unequal flags mean one half of the unit was given. Neither is fine, as that is a coil without
  // a bank.
  if (capacitance != voltage) return "a bank of film capacitors wants both --unit-capacitance and --unit-voltage";
  return std::nullopt;
}

}  // namespace korvex::whole_coil
