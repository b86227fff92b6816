#include "rules/design_limits.h"

#include <charconv>

namespace korvex {

std::string bound_text(double bound) {
  char digits[32];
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

const DesignLimit* find_limit(std::span<const DesignLimit> limits, std::string_view key, LimitSide side) {
  const DesignLimit* found = nullptr;
  for (const DesignLimit& limit : limits) {
    if (limit.key != key) continue;
    if (found == nullptr || limit.side == side) found = &limit;
  }
  return found;
}

}  // namespace korvex
