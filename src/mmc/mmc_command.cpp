#include "mmc/mmc_command.h"

#include <array>
#include <cstdio>
#include <string>

#include "command/data_format.h"
#include "command/json_schema.h"
#include "mmc/mmc_bank_report.h"
#include "mmc/mmc_bank_search.h"
#include "mmc/mmc_drawing.h"

namespace korvex {
namespace {

using namespace mmc;

constexpr std::array kOptions{
    OptionShape{.name = "capacitance", .unit = "UF", .help = "capacitance wanted (the matching's largest)",
                .zero_refused = true},
    OptionShape{.name = "peak-volts", .unit = "V", .help = "peak voltage the bank must hold", .zero_refused = true},
    OptionShape{.name = "unit-capacitance", .unit = "UF", .help = "capacitance of one film capacitor",
                .zero_refused = true},
    OptionShape{.name = "unit-voltage", .unit = "VDC", .help = "DC rating of one film capacitor", .zero_refused = true},
    OptionShape{.name = "unit-peak-current", .unit = "A", .help = "the unit's peak current rating (datasheet)",
                .zero_refused = true, .optional = true},
    OptionShape{.name = "unit-rms-current", .unit = "A", .help = "the unit's RMS current rating (datasheet)",
                .zero_refused = true, .optional = true},
    OptionShape{.name = "unit-dvdt", .unit = "V/US", .help = "the unit's dv/dt rating (datasheet)",
                .zero_refused = true, .optional = true},
    OptionShape{.name = "price", .unit = "", .help = "price of one unit, for the cost", .optional = true},
    OptionShape{.name = "safety", .unit = "", .help = "DC rating over the peak voltage (default 2)",
                .zero_refused = true, .optional = true},
    OptionShape{.name = "frequency", .unit = "KHZ", .help = "the primary's frequency", .zero_refused = true,
                .optional = true},
    OptionShape{.name = "primary-inductance", .unit = "UH", .help = "the primary's inductance", .zero_refused = true,
                .optional = true},
    OptionShape{.name = "break-rate", .unit = "BPS", .help = "breaks per second (default 120, a static gap)",
                .zero_refused = true, .optional = true},
    OptionShape{.name = "bleed-time", .unit = "S", .help = "the bleeders drain the bank within (default 10)",
                .zero_refused = true, .optional = true},
    OptionShape{.name = "safe-volts", .unit = "V", .help = "to this voltage (default 50)", .zero_refused = true,
                .optional = true},
    OptionShape{.name = "unit-length", .unit = "IN", .help = "the unit's body length, for the drawing (default 1.25)",
                .zero_refused = true, .optional = true},
    OptionShape{.name = "unit-width", .unit = "IN", .help = "the unit's body width, for the drawing (default 0.5)",
                .zero_refused = true, .optional = true},
};

// The texts of the last message asked for, kept until the next: a command
// writes each message out before it designs the next bank.
VerdictMessage bank_message(const MmcBank& bank) {
  static std::string text;
  text = mmc_bank_refusal(bank);
  return {text, {}};
}

// The last bank designed: a single design's refusal is followed by its
// suggestions once the command has written its message.
MmcBank& last_bank() {
  static MmcBank bank;
  return bank;
}

MmcBank design_of(std::span<const float> values) {
  last_bank() = design_mmc_bank(mmc_bank_inputs(values));
  return last_bank();
}

void append_bank_json(std::string& out, std::span<const float> values, const MmcBank& bank) {
  append_mmc_json(out, values, bank, suggest_mmc_bank(bank));
}

std::string suggestions_schema() {
  return R"({"type":"array","items":{"type":"object","properties":{"option":{"type":"string"},)"
         R"("value":{"type":"number"},"reason":{"type":"string"}},)"
         R"("required":["option","value","reason"],"additionalProperties":false}})";
}

std::string bank_schema() {
  std::vector<std::string_view> keys;
  for (const auto& field : mmc_bank_fields()) keys.push_back(field.key);
  std::string schema = design_object_schema(kOptions, keys, false);
  const std::string messages = R"("messages":)";
  schema.insert(schema.find(messages), R"("suggestions":)" + suggestions_schema() + ",");
  const std::string required = R"("required":["inputs","results","verdict","messages")";
  schema.insert(schema.rfind(required) + required.size(), R"(,"suggestions")");
  return schema;
}

}  // namespace

MmcBankInputs mmc_bank_inputs(std::span<const float> v) {
  MmcBankInputs inputs;
  float* const fields[] = {&inputs.wanted_capacitance, &inputs.peak_volts,     &inputs.unit_capacitance,
                           &inputs.unit_voltage,       &inputs.unit_peak_current, &inputs.unit_rms_current,
                           &inputs.unit_dvdt,          &inputs.price,          &inputs.safety,
                           &inputs.frequency,          &inputs.primary_inductance, &inputs.break_rate,
                           &inputs.bleed_seconds,      &inputs.safe_volts,     &inputs.unit_length,
                           &inputs.unit_width};
  static_assert(std::size(fields) == kOptions.size());
  for (std::size_t i = 0; i < kOptions.size() && i < v.size(); ++i) *fields[i] = v[i];
  return inputs;
}

void write_mmc_suggestions(std::span<const Suggestion> suggestions) {
  for (const Suggestion& s : suggestions) {
    std::string value;
    append_shortest(value, s.value);
    std::fprintf(stderr, "  try --%.*s %s (%s)\n", int(s.option.size()), s.option.data(), value.c_str(),
                 s.reason.c_str());
  }
}

void append_mmc_json(std::string& out, std::span<const float> values, const MmcBank& bank,
                     std::span<const Suggestion> suggestions) {
  static const command_detail::InputKeys keys(kOptions);
  std::string object;
  append_json_object(object, mmc_design_command(), keys, values, bank);
  object.pop_back();  // the closing brace
  out += object;
  out += ",\"suggestions\":[";
  bool first = true;
  for (const Suggestion& s : suggestions) {
    out += first ? "{\"option\":" : ",{\"option\":";
    first = false;
    append_json_string(out, s.option);
    out += ",\"value\":";
    append_json_number(out, s.value);
    out += ",\"reason\":";
    append_json_string(out, s.reason);
    out += '}';
  }
  out += "]}";
}

// Made at its first use, not before main: building it could throw.
const DesignCommand<MmcBank>& mmc_design_command() {
  static const DesignCommand<MmcBank> command{
      .name = "mmc",
      .summary = "tank capacitor as a bank of film capacitors (MMC): strings, bleeders, currents",
      .options = kOptions,
      .design = design_of,
      .fields = mmc_bank_fields(),
      .accepted = [](const MmcBank& b) { return b.verdict == MmcBankVerdict::Accepted; },
      .verdict_key = [](const MmcBank& b) { return mmc_bank_verdict_key(b.verdict); },
      .message = bank_message,
      .write_report = write_mmc_bank_report,
      .print_sheet = print_mmc_bank_sheet,
      .append_json = append_bank_json,
      .json_schema = bank_schema,
      .drawing = mmc_bank_drawing,
  };
  return command;
}

const CommandEntry& mmc_command() {
  static const CommandEntry entry{mmc_design_command().name, mmc_design_command().summary,
                                  [](std::span<const std::string> args) {
                                    const int status = run_design_command(mmc_design_command(), args);
                                    // Only a single design ends with 65 for its refusal.
                                    if (status == kDataStatus && last_bank().verdict != MmcBankVerdict::Accepted) {
                                      write_mmc_suggestions(suggest_mmc_bank(last_bank()));
                                    }
                                    return status;
                                  }};
  return entry;
}

}  // namespace korvex
