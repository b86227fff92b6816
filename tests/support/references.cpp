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

/// A mask's numeric field as a regular expression matched it: the text of
/// its "#" positions and point.
struct MaskField {
  int integer = 0;
  bool point = false;
  int fraction = 0;

  explicit MaskField(const std::string& text) {
    const std::size_t dot = text.find('.');
    point = dot != std::string::npos;
    integer = static_cast<int>(point ? dot : text.size());
    fraction = point ? static_cast<int>(text.size() - dot - 1) : 0;
  }
};

/// The magnitude's exact fixed-point digits rounded half away from zero at
/// `fraction` places: the whole part without leading zeros ("" below 1), and
/// exactly `fraction` digits after the point.
void round_fixed(float magnitude, int fraction, std::string& whole, std::string& places) {
  std::vector<char> fixed(400);
  std::snprintf(fixed.data(), fixed.size(), "%.160f", static_cast<double>(magnitude));
  const std::string text = fixed.data();
  const std::size_t point = text.find('.');
  const auto kept_places = static_cast<std::size_t>(fraction);
  std::string all_places = text.substr(point + 1) + std::string(kept_places + 1, '0');
  std::string kept = text.substr(0, point) + all_places.substr(0, kept_places);
  if (all_places[kept_places] >= '5') increment(kept);
  places = kept.substr(kept.size() - kept_places);
  whole = kept.substr(0, kept.size() - kept_places);
  const std::size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "" : whole.substr(first);
}

/// One field: the number as written without room to spare ("-12.50"), then
/// set right in the field's integer positions; a "%" before a number that does
/// not fit, and the exponent form for one more than four positions too wide.
std::string reference_field(const MaskField& field, float raw) {
  float value = raw;
  if (std::isnan(value)) value = 0.0f;
  if (std::isinf(value)) value = std::copysign(FLT_MAX, value);
  const float magnitude = std::fabs(value);
  const std::string sign = value < 0.0f ? "-" : "";
  std::string whole;
  std::string places;
  round_fixed(magnitude, field.fraction, whole, places);
  const std::string point_part = field.point ? "." + places : "";
  std::string before_point = sign + whole;
  const int too_wide = static_cast<int>(before_point.size()) - field.integer;

  if (too_wide > 4) {
    // The integer positions less one (a lone "#" keeps its one), then the
    // fraction positions: at least one significant digit in all.
    const int before = (field.integer == 1 && !field.point) ? 1 : field.integer - 1;
    const Significant rounded = round_significant(exact_significant(magnitude), std::max(before + field.fraction, 1));
    const auto split = static_cast<std::size_t>(before);
    std::string out = "%" + (sign.empty() ? std::string(" ") : sign) + rounded.digits.substr(0, split);
    if (field.point || before == 0) out += "." + rounded.digits.substr(split);
    return out + exponent_text(rounded.exponent - before + 1);
  }
  if (too_wide > 0) return "%" + before_point + point_part;
  // A value below 1 shows its 0 when a position is left for it.
  if (whole.empty() && too_wide < 0) before_point = sign + "0";
  return std::string(static_cast<std::size_t>(field.integer) - before_point.size(), ' ') + before_point + point_part;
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
  // A field is a run of "#", with a point and the "#" after it; any other
  // character (a point too that follows no "#") is the mask's own text.
  static const std::regex field_pattern(R"(#+(\.#*)?)");
  const std::string text(mask);
  std::string out;
  std::size_t used = 0;
  auto literal_from = text.cbegin();
  for (auto match = std::sregex_iterator(text.begin(), text.end(), field_pattern); match != std::sregex_iterator();
       ++match) {
    out.append(literal_from, (*match)[0].first);
    if (used == values.size()) return out;
    out += reference_field(MaskField(match->str()), values[used++]);
    literal_from = (*match)[0].second;
  }
  return out.append(literal_from, text.cend());
}

}  // namespace korvex::testing
