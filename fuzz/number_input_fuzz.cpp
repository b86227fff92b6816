// The number and answer rules of the input line over arbitrary lines.
//
// Kept for every input: a number is finite and never -0; blanks and tabs
// anywhere change nothing; on a line the console can pass (255 characters)
// the number agrees bit for bit with an independent reading through strtof;
// an answer is a part of the line, plain text without quotes or commas is
// taken trimmed, and only a lone Y or y (quoted or not) is a yes.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "frame/console.h"
#include "fuzz_check.h"
#include "rules/number_input.h"
#include "support/references.h"

namespace {

using korvex::fuzz::check;
using korvex::fuzz::printable;

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

std::string without_blanks(const std::string& line) {
  std::string text;
  for (char ch : line) {
    if (!is_blank(ch)) text += ch;
  }
  return text;
}

std::string trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

bool same(const std::optional<float>& a, const std::optional<float>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::bit_cast<std::uint32_t>(*a) == std::bit_cast<std::uint32_t>(*b);
}

void check_number(const std::string& line) {
  const std::optional<float> number = korvex::parse_number(line);
  const std::string where = " for \"" + printable(line) + "\"";
  if (number) {
    check(std::isfinite(*number), "a number that is not finite" + where);
    check(!(*number == 0.0f && std::signbit(*number)), "negative zero" + where);
  }
  const std::string compact = without_blanks(line);
  check(same(number, korvex::parse_number(compact)), "blanks changed the number" + where);

  // The reference reads radix integers through 64 bits only.
  const bool long_radix = !compact.empty() && compact[0] == '&' && compact.size() > 18;
  if (line.size() <= korvex::Console::kMaxInputLength && !long_radix) {
    const std::optional<float> expected = korvex::testing::reference_number(line);
    check(same(number, expected), "differs from the strtof reading" + where);
  }
}

void check_answer(const std::string& line) {
  const std::optional<std::string> answer = korvex::parse_answer(line);
  const std::string where = " for \"" + printable(line) + "\"";
  if (answer) {
    check(line.find(*answer) != std::string::npos, "an answer that is not part of the line" + where);
  }
  if (line.find('"') == std::string::npos) {
    if (line.find(',') == std::string::npos) {
      check(answer && *answer == trimmed(line), "plain text not taken trimmed" + where);
    } else {
      check(!answer, "a comma outside quotes taken" + where);
    }
  }
  // A quote that is never closed runs to the end of the line.
  const std::string text = trimmed(line);
  const bool yes = text == "Y" || text == "y" || text == "\"Y\"" || text == "\"y\"" || text == "\"Y" || text == "\"y";
  check((answer && korvex::is_yes(*answer)) == yes, "yes or no misread" + where);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  check_number(line);
  check_answer(line);
  return 0;
}
