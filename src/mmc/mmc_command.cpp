/*
 * Declares the `mmc` command to the shared command code, which supplies the running of it. Values
 * arrive as a list in the order of `kOptions`, `mmc_bank_inputs` lays them into the bank's inputs,
 * and the design's result then goes to the report, sheet, drawing or suggestion callbacks. The
 * tables and the command are function-local statics, built at first use and kept to the end of the
 * program because they refer to one another. The order of the options is the one agreement that
 * several functions here depend on.
 */
#include "mmc/mmc_command.h"

#include <array>
#include <string>
#include <vector>

#include "command/data_format.h"
#include "mmc/mmc_bank_report.h"
#include "mmc/mmc_bank_search.h"
#include "mmc/mmc_drawing.h"
#include "mmc/preferred_values.h"

namespace korvex {
namespace {

using namespace mmc;

// An option's position is its index in the value list, so `fields` in `mmc_bank_inputs` must
// follow the same order. The names are also matched as text by `mmc_option_in_effect`, the
// catalogue searches and the suggestions; renaming one here means renaming it there. Price alone
// lacks `zero_refused`, so that flag does not stop a cost of nothing. The defaults quoted in the
// help are plain text and must be kept in step with the design's own.
constexpr std::array kOptions{
    OptionShape{.name = "capacitance",
                .unit = "UF",
                .help = "capacitance wanted (the matching's largest)",
                .zero_refused = true},
    OptionShape{.name = "peak-volts", .unit = "V", .help = "peak voltage the bank must hold", .zero_refused = true},
    OptionShape{
        .name = "unit-capacitance", .unit = "UF", .help = "capacitance of one film capacitor", .zero_refused = true},
    OptionShape{.name = "unit-voltage", .unit = "V", .help = "DC rating of one film capacitor", .zero_refused = true},
    OptionShape{.name = "unit-peak-current",
                .unit = "A",
                .help = "the unit's peak current rating (datasheet)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "unit-rms-current",
                .unit = "A",
                .help = "the unit's RMS current rating (datasheet)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "unit-dvdt",
                .unit = "V/US",
                .help = "the unit's dv/dt rating (datasheet)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "price", .unit = "", .help = "price of one unit, for the cost", .optional = true},
    OptionShape{.name = "safety",
                .unit = "",
                .help = "DC rating over the peak voltage (default 2)",
                .zero_refused = true,
                .optional = true},
    OptionShape{
        .name = "frequency", .unit = "KHZ", .help = "the primary's frequency", .zero_refused = true, .optional = true},
    OptionShape{.name = "primary-inductance",
                .unit = "UH",
                .help = "the primary's inductance",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "break-rate",
                .unit = "BPS",
                .help = "breaks per second (default 120, a static gap)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "bleed-time",
                .unit = "S",
                .help = "the bleeders drain the bank within (default 10)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "safe-volts",
                .unit = "V",
                .help = "to this voltage (default 50)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "unit-length",
                .unit = "IN",
                .help = "the unit's body length, for the drawing (default 1.25)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "unit-width",
                .unit = "IN",
                .help = "the unit's body width, for the drawing (default 0.5)",
                .zero_refused = true,
                .optional = true},
};

// The texts of the last message asked for, kept until the next: a command
// writes each message out before it designs the next bank.
VerdictMessage bank_message(const MmcBank& bank) {
  // One string serves all calls, so calls from two threads must not overlap.
  static std::string text;
  text = mmc_bank_refusal(bank);
  return {text, {}};
}

// The suggestions of the bank's own search, as the command writes them.
std::vector<korvex::Suggestion> bank_suggestions(std::span<const float>, const MmcBank& refused) {
  // The two `Suggestion` types must be written with their namespaces, since the using directive
  // makes the bare name ambiguous. The list of values is left unnamed because the refused bank
  // carries its own inputs.
  std::vector<korvex::Suggestion> out;
  for (const mmc::Suggestion& s : suggest_mmc_bank(refused)) {
    std::string text;
    // The value goes out both as text and as a number; the shortest form gives 0.15 rather than
    // the digits of the single nearest to it.
    append_shortest(text, s.value);
    out.push_back({std::string(s.option), text, s.value, s.reason});
  }
  return out;
}

// The catalogue the unit's capacitance and voltage are searched over where
// the whole coil searches them, as singles.
std::span<const float> as_singles(std::span<const double> values, std::vector<float>& kept) {
  // Appends to `kept` and returns a view into it. The vector must start empty, outlive the view
  // and not grow afterwards, as growth could move its storage.
  for (const double value : values) kept.push_back(static_cast<float>(value));
  return kept;
}

std::span<const OptionSearch> bank_searches() {
  // These hold the storage that the views in `searches` point to, so they are static too and
  // declared before it. They are filled while `searches` is initialised, which happens once;
  // filling them on each call would repeat the catalogue and could leave the views dangling.
  static std::vector<float> capacitances;
  static std::vector<float> voltages;
  static const std::array searches{
      OptionSearch{.name = "unit-capacitance",
                   .lower = "smallest standard unit",
                   .higher = "largest standard unit",
                   .values = as_singles(film_capacitances_uf(), capacitances)},
      OptionSearch{.name = "unit-voltage",
                   .lower = "lowest standard rating",
                   .higher = "highest standard rating",
                   .values = as_singles(film_voltages_vdc(), voltages)},
  };
  return searches;
}

// Swaps the arguments: the shared code passes the refused bank first, `mmc_bank_mends` takes the
// changed one first. A bank that gets as far as a rating's refusal can therefore pass here without
// being accepted.
bool bank_passes(const MmcBank& refused, const MmcBank& candidate) {
  return mmc_bank_mends(candidate, refused.verdict);
}

// Turns the option's index into its name for the lookup. An index past the table gives NaN instead
// of reading beyond its end.
float in_effect(const MmcBank& bank, std::size_t option) {
  return option < kOptions.size() ? mmc_option_in_effect(bank, kOptions[option].name) : kNotComputed;
}

const DesignSuggestions<MmcBank>& bank_suggestions_rules() {
  // Static because `mmc_design_command` keeps its address.
  static const DesignSuggestions<MmcBank> rules{.limits = mmc_bank_limits(),
                                                .options = bank_searches(),
                                                .passes = bank_passes,
                                                .in_effect = in_effect,
                                                .search = bank_suggestions};
  return rules;
}

}  // namespace

MmcBankInputs mmc_bank_inputs(std::span<const float> v) {
  MmcBankInputs inputs;
  // Pointers to the members in the order of `kOptions`: the ninth value, `safety`, goes to the
  // ninth pointer.
  float* const fields[] = {&inputs.wanted_capacitance,
                           &inputs.peak_volts,
                           &inputs.unit_capacitance,
                           &inputs.unit_voltage,
                           &inputs.unit_peak_current,
                           &inputs.unit_rms_current,
                           &inputs.unit_dvdt,
                           &inputs.price,
                           &inputs.safety,
                           &inputs.frequency,
                           &inputs.primary_inductance,
                           &inputs.break_rate,
                           &inputs.bleed_seconds,
                           &inputs.safe_volts,
                           &inputs.unit_length,
                           &inputs.unit_width};
  // Catches an option added without a field, or the reverse. It compares the counts alone: two
  // entries swapped in one list would still compile and put values in the wrong members.
  static_assert(std::size(fields) == kOptions.size());
  // A shorter list leaves the remaining members as `MmcBankInputs` initialises them, and values
  // past the last option are ignored.
  for (std::size_t i = 0; i < kOptions.size() && i < v.size(); ++i) *fields[i] = v[i];
  return inputs;
}

float mmc_option_in_effect(const MmcBank& bank, std::string_view option) {
  // Reads `used`, where the design has put its defaults. The six names below are the optional
  // inputs that have one; the ratings, the price, the frequency and the primary inductance have
  // none and fall through to NaN, as do the required options and unknown names.
  const MmcBankInputs& u = bank.used;
  if (option == "safety") return u.safety;
  if (option == "break-rate") return u.break_rate;
  if (option == "bleed-time") return u.bleed_seconds;
  if (option == "safe-volts") return u.safe_volts;
  if (option == "unit-length") return u.unit_length;
  if (option == "unit-width") return u.unit_width;
  return kNotComputed;
}

// Made at its first use, not before main: building it could throw.
const DesignCommand<MmcBank>& mmc_design_command() {
  // Further calls return the same object, so its address and the views taken from it stay good.
  // The lambdas capture nothing; what they need comes in through their arguments.
  static const DesignCommand<MmcBank> command{
      .name = "mmc",
      .summary = "tank capacitor as a bank of film capacitors (MMC): strings, bleeders, currents",
      .options = kOptions,
      .design = [](std::span<const float> v) { return design_mmc_bank(mmc_bank_inputs(v)); },
      .fields = mmc_bank_fields(),
      .accepted = [](const MmcBank& b) { return b.verdict == MmcBankVerdict::Accepted; },
      .verdict_key = [](const MmcBank& b) { return mmc_bank_verdict_key(b.verdict); },
      .message = bank_message,
      .write_report = write_mmc_bank_report,
      .print_sheet = print_mmc_bank_sheet,
      .drawing = mmc_bank_drawing,
      .suggestions = &bank_suggestions_rules(),
  };
  return command;
}

const CommandEntry& mmc_command() {
  static const CommandEntry entry{
      mmc_design_command().name, mmc_design_command().summary,
      [](std::span<const std::string> args, CommandStreams& streams) {
        // Asks for the command again instead of capturing it, which returns the object already
        // built for the name and summary above.
        return run_design_command(mmc_design_command(), args, streams);
      }};
  return entry;
}

}  // namespace korvex
