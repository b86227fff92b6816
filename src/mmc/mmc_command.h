#pragma once
// `korvex mmc`: the tank capacitor as a bank of film capacitors, as a command
// with the usual report, JSON, CSV, sweeps, --print and --drawing; a refusal
// names the rating or limit it breaks and what would pass.

#include <span>
#include <string_view>

#include "command/command.h"
#include "command/design_command.h"
#include "mmc/mmc_bank_calc.h"

namespace korvex {

/// The command's declaration, which the whole coil takes its bank's options from.
const DesignCommand<mmc::MmcBank>& mmc_design_command();

/// The bank for the command's values, one per option in its order.
mmc::MmcBankInputs mmc_bank_inputs(std::span<const float> values);

/// The value the bank takes for an option of `korvex mmc` left out (its
/// defaults), by the option's name; NaN where it has none.
float mmc_option_in_effect(const mmc::MmcBank& bank, std::string_view option);

const CommandEntry& mmc_command();

}  // namespace korvex
