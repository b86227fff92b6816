// format_free and format_masked over arbitrary single-precision bit patterns,
// every mask of the program and arbitrary masks.
//
// The input: one byte with the number of values (up to 8), the values as four
// bytes each, then the bytes of a mask. Kept for every input: each rendering
// equals an independent one worked out from printf's exact digits; a free
// rendering reads back (parse_number) within its seven digits; nothing shows
// "inf" or "nan".

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "rules/number_format.h"
#include "rules/number_input.h"
#include "support/output_check.h"
#include "support/program_masks.h"
#include "support/references.h"

namespace {

using korvex::fuzz::check;
using korvex::fuzz::printable;

constexpr std::size_t kMostValues = 8;
constexpr std::size_t kLongestMask = 400;

std::string bits_of(float value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", std::bit_cast<std::uint32_t>(value));
  return text;
}

float displayable(float value) {
  if (std::isnan(value)) return 0.0f;
  if (std::isinf(value)) return std::copysign(FLT_MAX, value);
  return value;
}

void check_free(float value) {
  const std::string shown = korvex::format_free(value);
  const std::string where = " for " + bits_of(value) + ": \"" + shown + "\"";
  const float finite = displayable(value);
  check(shown == korvex::testing::reference_free(finite), "free rendering differs from the reference" + where);
  check(!korvex::testing::has_not_a_number_word(shown), "inf or nan shown" + where);
  const std::optional<float> read = korvex::parse_number(shown);
  check(read.has_value(), "the free rendering does not read back" + where);
  // Seven digits: half a unit of the seventh, plus the rounding of the read.
  const double error = std::fabs(static_cast<double>(*read) - static_cast<double>(finite));
  check(error <= 5.7e-7 * std::fabs(static_cast<double>(finite)) + 1.5e-45, "reads back too far off" + where);
}

void check_masked(std::string_view mask, std::span<const float> values) {
  const std::string shown = korvex::format_masked(mask, values);
  const std::string expected = korvex::testing::reference_masked(mask, values);
  std::string where = " for mask \"" + printable(std::string(mask)) + "\" with";
  for (float value : values) where += " " + bits_of(value);
  check(shown == expected,
        "masked rendering \"" + printable(shown) + "\" differs from \"" + printable(expected) + "\"" + where);
  if (!korvex::testing::has_not_a_number_word(mask)) {
    check(!korvex::testing::has_not_a_number_word(shown), "inf or nan shown" + where);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t wanted = data[0] % (kMostValues + 1);
  std::size_t at = 1;
  std::vector<float> values;
  for (; values.size() < wanted && at + 4 <= size; at += 4) {
    std::uint32_t bits;
    std::memcpy(&bits, data + at, 4);
    values.push_back(std::bit_cast<float>(bits));
  }
  const std::string mask(reinterpret_cast<const char*>(data + at), std::min(size - at, kLongestMask));

  for (float value : values) check_free(value);
  for (std::string_view program_mask : korvex::testing::kProgramMasks) check_masked(program_mask, values);
  check_masked(mask, values);
  return 0;
}
