#pragma once
// The limits a section's design is tested against, each declared once: what
// it bounds, its bound and the verdict key of the refusal it gives. The
// design function tests its values against the declaration, and a command's
// --help and its suggestions read the same declaration, so the three cannot
// drift apart. Pure; no I/O.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

enum class LimitSide {
  AtLeast,  ///< the value may not be below the bound
  AtMost,   ///< the value may not be above the bound
  Rule,     ///< a rule in words (a row of a table, a band around another input)
};

struct DesignLimit {
  std::string_view key;       ///< the refusal's verdict key: "too-many-turns"
  std::string_view quantity;  ///< what it bounds: "turns", "aspect ratio (length / diameter)"
  LimitSide side = LimitSide::Rule;
  double bound = 0;            ///< at its written decimal value; both ends are accepted
  std::string_view unit = {};  ///< as the help shows it after the bound: "mH"; empty for a count
  std::string_view rule = {};  ///< LimitSide::Rule: the rule as a phrase, "an even gauge of the wire table"

  /// The value is within the limit (a Rule holds for every value: its own
  /// check decides). Compared unrounded, as a double.
  constexpr bool holds(double value) const {
    switch (side) {
      case LimitSide::AtLeast: return value >= bound;
      case LimitSide::AtMost: return value <= bound;
      case LimitSide::Rule: break;
    }
    return true;
  }
};

/// The limit in a few words: "turns at most 1000", "frequency at least 16 kHz",
/// or a rule's own phrase.
std::string limit_phrase(const DesignLimit& limit);

/// One quantity's limits as a command's --help lists them: "turns" and
/// "350 to 1000", "wire gauge" and "10 to 30, an even gauge of the wire table".
struct LimitLine {
  std::string_view quantity;
  std::string bounds;
};

/// The limits a quantity at a time, in the order each quantity first comes.
std::vector<LimitLine> limit_lines(std::span<const DesignLimit> limits);

/// The limit whose key is `key`, or nullptr; where two share the key (a
/// range), the one on `side`.
const DesignLimit* find_limit(std::span<const DesignLimit> limits, std::string_view key,
                              LimitSide side = LimitSide::Rule);

/// The bound as written: the shortest decimal that reads back as it (1.25, 0.002, 1000).
std::string bound_text(double bound);

}  // namespace korvex
