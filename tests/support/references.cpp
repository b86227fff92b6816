#include "support/references.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <vector>

namespace korvex::testing {

std::optional<float> reference_number(const std::string& line) {
  std::string text;
  for (char ch : line) {
    if (ch != ' ' && ch != '\t') text += ch;
  }
  if (text.empty()) return 0.0f;
  static const std::regex decimal(R"(([+-]?)([0-9]+\.?[0-9]*|\.[0-9]+)(([EeDd])([+-]?[0-9]+))?[!#%&]?)");
  static const std::regex radix(R"(&([Hh][0-9A-Fa-f]+|[Oo]?[0-7]+))");
  std::smatch match;
  float value = 0.0f;
  if (std::regex_match(text, match, radix)) {
    std::string digits = match[1].str();
    int base = 8;
    if (digits[0] == 'H' || digits[0] == 'h') base = 16;
    if (base == 16 || digits[0] == 'O' || digits[0] == 'o') digits.erase(0, 1);
    value = static_cast<float>(std::strtoull(digits.c_str(), nullptr, base));  // short lines only
  } else if (std::regex_match(text, match, decimal)) {
    const std::string normal = match[1].str() + match[2].str() + (match[3].matched ? "e" + match[5].str() : "");
    errno = 0;
    value = std::strtof(normal.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return value == 0.0f ? 0.0f : value;
}

namespace {

/// The significant digits of a non-negative finite single, exactly, and the
/// decimal exponent of the first: d1.d2d3... x 10^exponent ("" for zero).
struct Significant {
  std::string digits;
  int exponent = 0;
};

Significant exact_significant(float magnitude) {
  Significant result;
  if (magnitude == 0.0f) return result;
  char exact[160];
  std::snprintf(exact, sizeof exact, "%.120e", static_cast<double>(magnitude));
  const char* p = exact;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') result.digits += *p;
  }
  result.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

/// Adds one to a string of decimal digits; true when it carried out of the front.
bool increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
  return true;
}

/// Exactly `count` significant digits, rounded half away from zero.
Significant round_significant(const Significant& value, int count) {
  Significant result = value;
  const std::size_t keep = static_cast<std::size_t>(count);
  if (result.digits.size() > keep) {
    const bool up = result.digits[keep] >= '5';
    result.digits.resize(keep);
    if (up && increment(result.digits)) {
      result.digits.pop_back();
      ++result.exponent;
    }
  }
  result.digits.resize(keep, '0');
  return result;
}

std::string exponent_text(int exponent) {
  char text[16];
  std::snprintf(text, sizeof text, "E%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  return text;
}

struct MaskField {
  int integer = 0;
  bool point = false;
  int fraction = 0;
};

std::string reference_field(const MaskField& field, float raw) {
  float value = raw;
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = std::copysign(FLT_MAX, value);
  const float magnitude = std::fabs(value);

  // The exact fixed-point digits, then rounded at the field's last place.
  std::vector<char> fixed(400);
  std::snprintf(fixed.data(), fixed.size(), "%.160f", static_cast<double>(magnitude));
  std::string text = fixed.data();
  const std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string places = text.substr(point + 1);
  places.resize(std::max<std::size_t>(places.size(), static_cast<std::size_t>(field.fraction) + 1), '0');
  const std::size_t fraction = static_cast<std::size_t>(field.fraction);
  std::string kept = whole + places.substr(0, fraction);
  if (places[fraction] >= '5') increment(kept);
  std::string integer_digits = kept.substr(0, kept.size() - fraction);
  const std::string fraction_digits = kept.substr(kept.size() - fraction);
  integer_digits.erase(0, std::min(integer_digits.find_first_not_of('0'), integer_digits.size()));
  const bool negative = value < 0.0f;
  const int needed = static_cast<int>(integer_digits.size()) + (negative ? 1 : 0);

  std::string out;
  if (needed - field.integer > 4) {
    // Exponent form: the integer positions less one (a lone "#" keeps its
    // one), the fraction positions, at least one digit in all.
    const int before = (field.integer == 1 && !field.point) ? 1 : field.integer - 1;
    const int count = std::max(before + field.fraction, 1);
    const Significant rounded = round_significant(exact_significant(magnitude), count);
    out = std::string("%") + (negative ? '-' : ' ') + rounded.digits.substr(0, static_cast<std::size_t>(before));
    if (field.point || before == 0) out += "." + rounded.digits.substr(static_cast<std::size_t>(before));
    return out + exponent_text(rounded.exponent - before + 1);
  }
  const int free_positions = field.integer - needed;
  const bool leading_zero = integer_digits.empty() && free_positions > 0;
  if (free_positions < 0) {
    out = "%";
  } else {
    out.assign(static_cast<std::size_t>(free_positions - (leading_zero ? 1 : 0)), ' ');
  }
  if (negative) out += '-';
  if (leading_zero) out += '0';
  out += integer_digits;
  if (field.point) out += "." + fraction_digits;
  return out;
}

}  // namespace

std::string reference_free(float value) {
  char exact[160];
  std::snprintf(exact, sizeof exact, "%.120e", static_cast<double>(std::fabs(value)));
  std::string digits;
  const char* p = exact;
  for (; *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') digits += *p;
  }
  int exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
  const bool up = digits[7] >= '5';
  digits.resize(7);
  if (up) {
    int i = 6;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits = "1000000";
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int significant = static_cast<int>(digits.size());
  const int before = exponent + 1;
  const int after = std::max(0, significant - before);
  const double rounded = std::strtod((digits + "e" + std::to_string(exponent - significant + 1)).c_str(), nullptr);

  char shown[64];
  if (value == 0.0f) {
    std::snprintf(shown, sizeof shown, "0");
  } else if (before <= 7 && after <= 7) {
    std::snprintf(shown, sizeof shown, "%.*f", after, rounded);
  } else {
    std::snprintf(shown, sizeof shown, "%.*E", significant - 1, rounded);
  }
  std::string text = shown;
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return (std::signbit(value) && value != 0.0f ? "-" : " ") + text + " ";
}

std::string reference_masked(std::string_view mask, std::span<const float> values) {
  std::string out;
  std::size_t used = 0;
  std::size_t i = 0;
  while (i < mask.size()) {
    if (mask[i] != '#') {
      out += mask[i++];
      continue;
    }
    if (used == values.size()) break;
    MaskField field;
    for (; i < mask.size() && mask[i] == '#'; ++i) ++field.integer;
    if (i < mask.size() && mask[i] == '.') {
      field.point = true;
      for (++i; i < mask.size() && mask[i] == '#'; ++i) ++field.fraction;
    }
    out += reference_field(field, values[used++]);
  }
  return out;
}

}  // namespace korvex::testing
