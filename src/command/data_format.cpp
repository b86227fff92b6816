#include "command/data_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace korvex {
namespace {

// "00" to "99": two digits per table look-up.
constexpr auto kDigitPairs = [] {
  struct {
    char text[200];
  } pairs{};
  for (std::size_t i = 0; i < 100; ++i) {
    pairs.text[2 * i] = static_cast<char>('0' + i / 10);
    pairs.text[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

/// Writes the decimal digits of `value` so that they end just before `end`;
/// returns where they start.
char* digits_before(char* end, std::uint64_t value) {
  while (value >= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs.text[2 * (value % 100)], 2);
    value /= 100;
  }
  if (value >= 10) {
    end -= 2;
    std::memcpy(end, &kDigitPairs.text[2 * value], 2);
  } else {
    *--end = static_cast<char>('0' + value);
  }
  return end;
}

/// The eight decimal digits of `value` < 10^8, zeros first where it has
/// fewer, one digit (0 to 9, not yet a character) per byte, the first digit
/// in the lowest byte: the order they have in memory once stored. The
/// halves, quarters and digits are split in the lanes of one word at once;
/// each step's multiply-and-shift is an exact division below its bound
/// (x * 10486 >> 20 is x / 100 for x < 10^4, y * 103 >> 10 is y / 10 for
/// y < 100).
std::uint64_t eight_digits(std::uint32_t value) {
  const std::uint64_t halves = (value / 10000) | (std::uint64_t{value % 10000} << 32);
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000'007f'0000'007fu;
  const std::uint64_t quarters = hundreds | ((halves - hundreds * 100) << 16);
  const std::uint64_t tens = ((quarters * 103) >> 10) & 0x000f'000f'000f'000fu;
  return tens | ((quarters - tens * 10) << 8);
}

constexpr std::uint64_t kZeros = 0x3030'3030'3030'3030u;  // '0' in every byte

/// Stores the eight characters of `word`, lowest byte first.
void store8(char* at, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  std::memcpy(at, &word, 8);
}

/// The digits of a value < 10^8 as characters, the first digit in the lowest
/// byte, with their count: the zeros ahead of them are shifted out, so the
/// bytes above the digits are 0.
struct DigitWord {
  std::uint64_t word;
  int count;
};

DigitWord digit_word(std::uint32_t value) {
  const std::uint64_t digits = eight_digits(value);
  // The leading zeros are the low zero bytes (value > 0: not all of them).
  const int zeros = std::countr_zero(digits) / 8;
  return {(digits + kZeros) >> (8 * zeros), 8 - zeros};
}

bool csv_special(std::string_view text) { return text.find_first_of(",\"\r\n") != std::string_view::npos; }

}  // namespace

char* write_shortest(char* at, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  if (bits >> 31) *at++ = '-';
  const std::uint32_t magnitude_bits = bits & 0x7fff'ffffu;
  if (magnitude_bits >= 0x7f80'0000u) {
    const std::string_view word = magnitude_bits == 0x7f80'0000u ? "inf" : "nan";
    return std::copy(word.begin(), word.end(), at);
  }
  if (magnitude_bits == 0) {
    *at = '0';
    return at + 1;
  }
  const float magnitude = std::bit_cast<float>(magnitude_bits);

  // The shortest digits that read back as the value, nearest to it among
  // those (Dragonbox, which drops trailing zeros): the value is
  // significand x 10^exponent, the significand below 10^9.
  const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
  const std::uint32_t significand = decimal.significand;
  const int exponent = decimal.exponent;
  // The digits as characters in one word: with nine, the first apart.
  const bool nine = significand >= 100'000'000u;
  const DigitWord low =
      nine ? DigitWord{eight_digits(significand % 100'000'000u) + kZeros, 8} : digit_word(significand);
  const char lead = nine ? static_cast<char>('0' + significand / 100'000'000u) : static_cast<char>(low.word);
  // After the first digit.
  const std::uint64_t rest = nine ? low.word : low.word >> 8;
  const int count = nine ? 9 : low.count;
  const int point_exponent = exponent + count - 1;  // d.ddd x 10^point_exponent

  // Both lengths without the sign. A single's exponent has at most two
  // digits (1e-45 to 3.4e+38), and to_chars writes at least two.
  const int exponent_length = count + (count > 1 ? 1 : 0) + 4;
  const int plain_length = exponent >= 0         ? count + exponent
                           : point_exponent >= 0 ? count + 1
                                                 : count + 1 - point_exponent;
  if (plain_length > exponent_length) {
    at[0] = lead;
    at[1] = '.';
    store8(at + 2, rest);
    at += count > 1 ? count + 1 : 1;
    at[0] = 'e';
    at[1] = point_exponent < 0 ? '-' : '+';
    const auto exponent_magnitude = static_cast<std::size_t>(point_exponent < 0 ? -point_exponent : point_exponent);
    std::memcpy(at + 2, &kDigitPairs.text[2 * exponent_magnitude], 2);
    return at + 4;
  }
  if (exponent >= 0) {
    // A whole number, below 10^15 where it is written plain: its digits are
    // those of the exact value (123456792, not 123456790), which are as many
    // as the shortest digits and their zeros, and nearer still.
    const auto whole = static_cast<std::uint64_t>(magnitude);
    char* const end = at + plain_length;
    if (whole < 100'000'000u) {
      store8(at, digit_word(static_cast<std::uint32_t>(whole)).word);
    } else {
      digits_before(end, whole);
    }
    return end;
  }
  if (point_exponent >= 0) {
    // The point after the first whole_digits digits.
    const int whole_digits = point_exponent + 1;
    at[0] = lead;
    store8(at + 1, rest);
    at[whole_digits] = '.';
    store8(at + whole_digits + 1, rest >> (8 * (whole_digits - 1)));
    return at + plain_length;
  }
  // "0.", up to three zeros (more would make the exponent form shorter), the
  // digits.
  constexpr std::string_view kLeadingZeros = "0.000";
  std::copy(kLeadingZeros.begin(), kLeadingZeros.end(), at);
  char* const digits = at + 1 - point_exponent;
  digits[0] = lead;
  store8(digits + 1, rest);
  return at + plain_length;
}

void append_shortest(std::string& out, float value) {
  char text[kShortestRoom];
  out.append(text, write_shortest(text, value));
}

void append_json_number(std::string& out, float value) {
  if (std::isnan(value)) {
    out += "null";
  } else {
    append_shortest(out, value);
  }
}

void append_json_string(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char ch : text) {
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (static_cast<unsigned char>(ch) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(ch));
          out += escape;
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

void append_csv_number(std::string& out, float value) {
  if (!std::isnan(value)) append_shortest(out, value);
}

void append_csv_text(std::string& out, std::string_view text) {
  if (!csv_special(text)) {
    out.append(text);
    return;
  }
  out.push_back('"');
  for (const char ch : text) {
    if (ch == '"') out.push_back('"');
    out.push_back(ch);
  }
  out.push_back('"');
}

void RowText::put_long(std::string_view text) {
  spill();
  out_.append(text);
}

void RowText::quoted_csv(std::string_view text) {
  for (const char ch : text) {
    if (ch == '"') put('"');
    put(ch);
  }
}

void RowText::csv_text(std::string_view text) {
  if (!csv_special(text)) {
    put(text);
    return;
  }
  put('"');
  quoted_csv(text);
  put('"');
}

void RowText::csv_text(std::string_view text, std::string_view more) {
  if (!csv_special(text) && !csv_special(more)) {
    put(text);
    put(' ');
    put(more);
    return;
  }
  put('"');
  quoted_csv(text);
  put(' ');
  quoted_csv(more);
  put('"');
}

}  // namespace korvex
