#pragma once
// The search behind a refusal's suggestions: along one input, with the others
// held, the nearest value on one side of the refused one at which the design
// passes, exact to the number rules' digits. A coarse scan outward (about 1 %
// a step, over six decades) brackets the edge, a bisection over the singles
// between the bracket finds the last passing single, and the edge is then
// written with seven significant digits, rounded to the passing side: the
// text passes and one unit in its last digit back toward the refused value is
// refused. Pure; the design is reached only through `passes`.

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace korvex {

/// A value found for an option, as it is typed on the command line.
struct FoundValue {
  std::string text;  ///< "21.5", "0.01234568": read by the number rules
  float value = 0;   ///< what the number rules read from the text
  float beyond = 0;  ///< one unit in its last digit back toward the refused value: refused
};

enum class SearchSide {
  Below,  ///< values less than the refused one
  Above,  ///< values greater than it
};

/// The numbers an option takes: a command line refuses the others.
struct NumberDomain {
  bool may_be_negative = false;
  bool zero_allowed = true;
  bool whole = false;  ///< a count of things: the value found is a whole number
};

/// The passing value nearest to `start` on `side`, or nothing where none is
/// found up to the ends of the singles. The scan stays on the sign of `start`
/// (0 itself is tried on the way down where the domain holds it).
std::optional<FoundValue> nearest_passing_number(float start, SearchSide side, NumberDomain domain,
                                                 const std::function<bool(float)>& passes);

/// The passing value of `values` (ascending) nearest to `start` on `side`;
/// `beyond` is the value before it toward `start` (or `start` itself).
std::optional<FoundValue> nearest_passing_value(float start, SearchSide side, std::span<const float> values,
                                                const std::function<bool(float)>& passes);

/// A decimal with seven significant digits, as the search writes it: its
/// text in a form the number rules read (plain from 0.000001 to 999999999,
/// with an exponent beyond), and one unit in its last digit.
struct SevenDigits {
  long long mantissa = 0;  ///< 1000000 to 9999999; 0 for zero
  int exponent = 0;        ///< the value is mantissa x 10^exponent
  static SevenDigits nearest(double value);
  SevenDigits step(int units) const;
  std::string text() const;
};

}  // namespace korvex
