#include "rules/number_input.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <system_error>

namespace korvex {
namespace {

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }
bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }
bool is_octal_digit(char ch) { return ch >= '0' && ch <= '7'; }
bool is_hex_digit(char ch) { return is_digit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }
bool is_type_character(char ch) { return ch == '!' || ch == '#' || ch == '%' || ch == '&'; }

bool has_blank(const char* first, const char* last) {
  bool found = false;
  for (; first != last; ++first) found |= is_blank(*first);
  return found;
}

/// Copies of a line live on the stack for any line the console passes; only
/// an unusually long one goes to the heap.
constexpr std::size_t kStackLength = 256;

class Scratch {
 public:
  // The buffer is left uninitialized on purpose: it is only ever read after
  // the caller has copied the line into it.
  // cppcheck-suppress uninitMemberVar
  explicit Scratch(std::size_t length) {
    if (length > kStackLength) {
      heap_.resize(length);
      data_ = heap_.data();
    }
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  char* data() { return data_; }

 private:
  char stack_[kStackLength];
  std::string heap_;
  char* data_ = stack_;
};

// The conversions return a verdict and leave the number in `value`; only
// parse_number builds the optional (a plain enum and float are cheaper to hand
// back through the layers than an optional).
enum class Verdict { accepted, refused, has_blanks };

/// from_chars reports both overflow and underflow as out of range; they are
/// told apart by the decimal order of magnitude of the decimal text
/// "digits[.digits][e[sign]digits]": overflow only when the value is 1 or more.
bool is_overflow(const char* p, const char* last) {
  while (p != last && *p == '0') ++p;
  long long order = -1;  // the place of the leading non-zero digit
  if (p != last && is_digit(*p)) {
    for (; p != last && is_digit(*p); ++p) ++order;
  } else if (p != last && *p == '.') {
    for (++p; p != last && *p == '0'; ++p) --order;
  }
  while (p != last && *p != 'e' && *p != 'E') ++p;
  long long exponent = 0;
  if (p != last) {
    ++p;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) negative = *p++ == '-';
    for (; p != last && is_digit(*p); ++p) {
      if (exponent < 1000000) exponent = exponent * 10 + (*p - '0');  // saturates
    }
    if (negative) exponent = -exponent;
  }
  return order + exponent >= 0;
}

/// Decimal text that from_chars takes as a whole: digits with an optional
/// point, an optional E exponent. An underflow gives 0, an overflow is refused.
Verdict convert_decimal(const char* first, const char* last, float& value) {
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (end != last) return Verdict::refused;
  if (error == std::errc::result_out_of_range) {
    value = 0.0f;
    return is_overflow(first, last) ? Verdict::refused : Verdict::accepted;
  }
  return error == std::errc() ? Verdict::accepted : Verdict::refused;
}

/// "&H..." (hexadecimal), "&O..." or "&..." (octal) after the "&": a
/// non-negative integer, converted to the nearest single; refused when too
/// large for one.
Verdict convert_radix_integer(const char* first, const char* last, float& value) {
  bool hexadecimal = false;
  if (first != last && (*first == 'H' || *first == 'h')) {
    hexadecimal = true;
    ++first;
  } else if (first != last && (*first == 'O' || *first == 'o')) {
    ++first;
  }
  if (first == last) return Verdict::refused;
  for (const char* p = first; p != last; ++p) {
    if (hexadecimal ? !is_hex_digit(*p) : !is_octal_digit(*p)) return Verdict::refused;
  }
  while (first != last - 1 && *first == '0') ++first;

  // Octal digits are regrouped into hexadecimal ones so that from_chars does
  // the rounding. More than 43 significant octal digits is 2^128 or more.
  char regrouped[48];
  if (!hexadecimal) {
    const std::ptrdiff_t digits = last - first;
    if (digits > 43) return Verdict::refused;
    const int total_bits = static_cast<int>(digits) * 3;
    int pending_bits = (4 - total_bits % 4) % 4;  // leading zero bits of the first nibble
    std::uint32_t pending = 0;
    int length = 0;
    for (const char* p = first; p != last; ++p) {
      pending = (pending << 3) | static_cast<std::uint32_t>(*p - '0');
      pending_bits += 3;
      while (pending_bits >= 4) {
        pending_bits -= 4;
        regrouped[length++] = "0123456789abcdef"[(pending >> pending_bits) & 0xfu];
      }
      pending &= (1u << pending_bits) - 1u;
    }
    first = regrouped;
    last = regrouped + length;
  }
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::hex);
  return error == std::errc() && end == last ? Verdict::accepted : Verdict::refused;
}

/// The exponent of a number written with D ("1.5D3"): `letter` points at the D
/// that ends from_chars' part. from_chars knows only E, so the text up to the
/// end of the exponent is converted from a copy with the letter replaced.
Verdict convert_d_exponent(const char* first, const char* letter, const char* last, float& value) {
  const char* p = letter + 1;
  if (p != last && (*p == '+' || *p == '-')) ++p;
  const char* const digits = p;
  while (p != last && is_digit(*p)) ++p;
  if (p == digits) return Verdict::refused;
  const char* const number_end = p;
  if (p != last && is_type_character(*p)) ++p;
  if (p != last) return Verdict::refused;

  const std::size_t length = static_cast<std::size_t>(number_end - first);
  Scratch copy(length);
  std::memcpy(copy.data(), first, length);
  copy.data()[letter - first] = 'e';
  return convert_decimal(copy.data(), copy.data() + length, value);
}

/// The text of a number. Parsing goes as far as it can on the text as typed;
/// a blank or tab where it stops sends the caller back to remove them first.
Verdict convert_text(const char* const text, const char* const last, float& value) {
  value = 0.0f;
  if (text == last) return Verdict::accepted;  // an empty answer is 0
  const char* p = text;
  const bool negative = *p == '-';
  if (*p == '+' || *p == '-') ++p;
  if (p != last && *p == '&') {
    if (has_blank(p, last)) return Verdict::has_blanks;
    if (p != text) return Verdict::refused;  // such integers carry no sign
    return convert_radix_integer(p + 1, last, value);
  }
  // The sign is ours: from_chars must see digits or the point first (it
  // would take a second "-", "inf" or "nan").
  if (p == last || !(is_digit(*p) || *p == '.')) {
    return has_blank(p, last) ? Verdict::has_blanks : Verdict::refused;
  }

  const auto [end, error] = std::from_chars(p, last, value, std::chars_format::general);
  if (error == std::errc::invalid_argument || has_blank(end, last)) {
    return has_blank(p, last) ? Verdict::has_blanks : Verdict::refused;
  }
  // After the number only its type character may follow, or a D exponent.
  const bool whole_text = end == last || (is_type_character(*end) && end + 1 == last);
  Verdict verdict = Verdict::accepted;
  if (end != last && (*end == 'D' || *end == 'd')) {
    verdict = convert_d_exponent(p, end, last, value);
  } else if (error == std::errc::result_out_of_range && whole_text) {
    value = 0.0f;
    if (is_overflow(p, end)) verdict = Verdict::refused;
  } else if (error != std::errc() || !whole_text) {
    verdict = Verdict::refused;
  }
  if (negative) value = -value;
  return verdict;
}

Verdict convert_line(std::string_view line, float& value) {
  const char* const first = line.data();
  const char* const last = first + line.size();
  const Verdict verdict = convert_text(first, last, value);
  if (verdict != Verdict::has_blanks) return verdict;

  Scratch text(line.size());
  char* kept = text.data();
  for (const char* p = first; p != last; ++p) {
    if (!is_blank(*p)) *kept++ = *p;
  }
  return convert_text(text.data(), kept, value);
}

/// The common line, plain decimal text that from_chars takes whole after an
/// optional sign: true with the value, or false to go the whole way.
bool convert_plain(std::string_view line, float& value) {
  const char* p = line.data();
  const char* const last = p + line.size();
  if (p == last) return false;
  const bool negative = *p == '-';
  if (negative || *p == '+') ++p;
  if (p == last || !(is_digit(*p) || *p == '.')) return false;
  const auto [end, error] = std::from_chars(p, last, value, std::chars_format::general);
  if (end != last || error != std::errc()) return false;
  if (negative) value = -value;
  return true;
}

}  // namespace

bool parse_number_into(std::string_view line, float& value) {
  value = 0.0f;
  if (!convert_plain(line, value) && convert_line(line, value) != Verdict::accepted) return false;
  if (value == 0.0f) value = 0.0f;  // no negative zero
  return true;
}

std::optional<std::string> parse_answer(std::string_view line) {
  auto trim_trailing = [](std::string_view text) {
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
  };
  std::size_t start = 0;
  while (start < line.size() && is_blank(line[start])) ++start;
  const std::string_view rest = line.substr(start);
  if (!rest.empty() && rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return std::string(trim_trailing(rest.substr(1)));
    if (!trim_trailing(rest.substr(close + 1)).empty()) return std::nullopt;
    return std::string(rest.substr(1, close - 1));
  }
  const std::string_view answer = trim_trailing(rest);
  if (answer.find(',') != std::string_view::npos) return std::nullopt;
  return std::string(answer);
}

bool is_yes(std::string_view answer) { return answer == "Y" || answer == "y"; }

std::int64_t round_choice(float choice) {
  constexpr double kLimit = 2147483647.0;
  const double rounded = std::nearbyint(static_cast<double>(choice));
  if (std::isnan(rounded)) return 0;
  if (rounded > kLimit) return static_cast<std::int64_t>(kLimit);
  if (rounded < -kLimit) return -static_cast<std::int64_t>(kLimit);
  return static_cast<std::int64_t>(rounded);
}

}  // namespace korvex
