#pragma once
// The bank of film capacitors as text: the report a command prints (as far
// as the design got) and the printed specification sheet of an accepted
// bank, both written through a LineOutput like every section's.

#include <string>

#include "mmc/mmc_bank_calc.h"
#include "rules/design_fields.h"
#include "rules/line_output.h"

namespace korvex::mmc {

/// The report: the wanted bank and the unit, the counts, the bank's
/// capacitance and rating, the cost, the bleeder and, with the primary's
/// figures, the tank's currents and dv/dt against the unit's ratings. A
/// refusal before the counts prints nothing.
void write_mmc_bank_report(LineOutput& out, const MmcBank& bank);

/// The specification sheet of an accepted bank, in capitals, ending with the
/// row of asterisks.
void print_mmc_bank_sheet(LineOutput& out, const MmcBank& bank);

/// The refusal's text: which rating or limit the bank breaks, with its
/// figures ("Each string carries 177.7 A peak, more than the unit's 150 A.").
/// Empty for an accepted bank; the fault's own message for a fault.
std::string mmc_bank_refusal(const MmcBank& bank);

/// A figure to four significant digits in its shortest form: 0.003333 for
/// 0.0033333334, 0.15 for 0.15.
std::string mmc_figure(float value);

/// A resistance as resistors are marked: "12 megohms", "470 kilohms", "68 ohms".
std::string mmc_resistance(float ohms);

/// "1 string of 12", "3 strings of 12".
std::string mmc_strings(float strings, float series);

/// The bank in one line, as the whole coil's summary names it:
/// "3 strings of 12 x 0.15 uF 2000 V, 0.0375 uF, 24 kV DC".
std::string mmc_bank_summary(const MmcBank& bank);

}  // namespace korvex::mmc
