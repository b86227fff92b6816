#pragma once
// `korvex mmc`: the tank capacitor as a bank of film capacitors, as a command
// with the usual report, JSON, CSV, sweeps, --print and --drawing; a refusal
// names the rating or limit it breaks and what would pass.

#include <span>

#include "command/command.h"
#include "command/design_command.h"
#include "mmc/mmc_bank_calc.h"
#include "mmc/mmc_bank_search.h"

namespace korvex {

/// The command's declaration, which the whole coil takes its bank's options from.
const DesignCommand<mmc::MmcBank>& mmc_design_command();

/// The bank for the command's values, one per option in its order.
mmc::MmcBankInputs mmc_bank_inputs(std::span<const float> values);

/// Suggestions as the command prints them on standard error, after the
/// refusal's message, one line each: "  try --unit-capacitance 0.1 (reason)".
void write_mmc_suggestions(std::span<const mmc::Suggestion> suggestions);

/// The bank's JSON object, the usual one with `"suggestions":[{"option":...,
/// "value":...,"reason":...},...]` after its messages.
void append_mmc_json(std::string& out, std::span<const float> values, const mmc::MmcBank& bank,
                     std::span<const mmc::Suggestion> suggestions);

const CommandEntry& mmc_command();

}  // namespace korvex
