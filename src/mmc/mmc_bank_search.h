#pragma once
// What would pass when a bank is refused: for each refusal, the nearest
// values of one input at a time, the others held, found by running the
// bank's own design function. Catalogue inputs (the unit's capacitance and
// voltage) are searched over the values units are sold in; a rating or the
// safety factor over the figure the bank needs, rounded up to three
// significant digits. Pure; no I/O.

#include <string>
#include <string_view>
#include <vector>

#include "mmc/mmc_bank_calc.h"

namespace korvex::mmc {

/// One way out of a refusal: the option (its name on the command line), the
/// value to give it, and why.
struct Suggestion {
  std::string_view option;
  float value = 0;
  std::string reason;
};

/// The suggestions for a refused bank (none for an accepted one or a fault).
/// Each suggested value, put in the bank's inputs with the others held,
/// designs a bank that passes the check that refused it and every check
/// before it (a rating checked after it may still refuse, with suggestions
/// of its own).
std::vector<Suggestion> suggest_mmc_bank(const MmcBank& bank);

/// A changed bank has mended the refusal `refused`: it is accepted, or
/// refused only by a unit's rating, and for a rating's refusal only by a
/// later rating.
bool mmc_bank_mends(const MmcBank& changed, MmcBankVerdict refused);

/// `value` rounded up to three significant digits: 178.21 to 179, 0.01234 to
/// 0.0124; the single that is not below `value`.
float up_to_three_digits(double value);

}  // namespace korvex::mmc
