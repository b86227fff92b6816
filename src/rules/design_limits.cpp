/*
 * Turns declared limits into text and looks them up by key. limit_phrase words a single limit,
 * while limit_lines merges those that share a quantity into one line. Both print numbers through
 * bound_text, so a bound reads the same in either.
 */
#include "rules/design_limits.h"

#include <algorithm>
#include <charconv>

namespace korvex {

std::string bound_text(double bound) {
  char digits[32];
  // The shortest form of a double takes at most 24 characters, so 32 hold any bound.
  const auto end = std::to_chars(digits, digits + sizeof digits, bound).ptr;
  return std::string(digits, end);
}

std::string limit_phrase(const DesignLimit& limit) {
  std::string phrase(limit.quantity);
  switch (limit.side) {
    case LimitSide::AtLeast: phrase += " at least "; break;
    case LimitSide::AtMost: phrase += " at most "; break;
    case LimitSide::Rule: return std::string(limit.rule);
  }
  phrase += bound_text(limit.bound);
  if (!limit.unit.empty()) phrase += " " + std::string(limit.unit);
  return phrase;
}

std::vector<LimitLine> limit_lines(std::span<const DesignLimit> limits) {
  std::vector<LimitLine> lines;
  for (const DesignLimit& limit : limits) {
    // The first limit of a quantity gathers the later ones as well, so those are skipped here.
    if (std::any_of(lines.begin(), lines.end(), [&](const LimitLine& l) { return l.quantity == limit.quantity; })) {
      continue;
    }
    const DesignLimit* least = nullptr;
    const DesignLimit* most = nullptr;
    std::string rules;
    for (const DesignLimit& same : limits) {
      if (same.quantity != limit.quantity) continue;
      if (same.side == LimitSide::AtLeast) least = &same;
      if (same.side == LimitSide::AtMost) most = &same;
      if (same.side == LimitSide::Rule) rules += (rules.empty() ? "" : ", ") + std::string(same.rule);
    }
    std::string bounds;
    const std::string_view unit = least != nullptr ? least->unit : most != nullptr ? most->unit : std::string_view{};
    if (least != nullptr && most != nullptr) {
      bounds = bound_text(least->bound) + " to " + bound_text(most->bound);
    } else if (least != nullptr) {
      bounds = "at least " + bound_text(least->bound);
    } else if (most != nullptr) {
      bounds = "at most " + bound_text(most->bound);
    }
    if (!bounds.empty() && !unit.empty()) bounds += " " + std::string(unit);
    // Bounds 10 and 30 with a rule give "10 to 30, " and then the rule; without bounds the rule
    // stands alone.
    if (!rules.empty()) bounds += (bounds.empty() ? "" : ", ") + rules;
    lines.push_back({limit.quantity, bounds});
  }
  return lines;
}

const DesignLimit* find_limit(std::span<const DesignLimit> limits, std::string_view key, LimitSide side) {
  const DesignLimit* found = nullptr;
  for (const DesignLimit& limit : limits) {
    if (limit.key != key) continue;
    // The first key match is a fallback that a match on side replaces: for a range declared
    // AtLeast then AtMost, asking for AtMost gives the second, the default Rule the first.
    if (found == nullptr || limit.side == side) found = &limit;
  }
  return found;
}

}  // namespace korvex
