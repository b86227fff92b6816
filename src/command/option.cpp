/*
 * Derives an option's data key and the wording of its usage message from its declaration alone, so
 * both follow any change made there.
 */
#include "command/option.h"

#include <algorithm>

namespace korvex {

std::string option_key(std::string_view name) {
  std::string key(name);
  std::replace(key.begin(), key.end(), '-', '_');
  return key;
}

std::string option_wants(const OptionShape& option) {
  switch (option.kind) {
    case OptionKind::Flag: return "no value (or =true, =false)";
    case OptionKind::Word: {
      std::string wants = "one of";
      for (std::size_t i = 0; i < option.words.size(); ++i) {
        // Three words a, b and c read "one of a, b or c"; a single word gets just the blank.
        wants += i == 0 ? " " : (i + 1 == option.words.size() ? " or " : ", ");
        wants += option.words[i];
      }
      return wants;
    }
    case OptionKind::Number: break;
  }
  // The sign and zero rules combine into four wordings, and a unit follows in parentheses.
  std::string wants = option.may_be_negative ? (option.zero_refused ? "a number other than 0" : "a number")
                                             : (option.zero_refused ? "a positive number" : "a number not below 0");
  if (!option.unit.empty()) wants += " (" + std::string(option.unit) + ")";
  return wants;
}

}  // namespace korvex
