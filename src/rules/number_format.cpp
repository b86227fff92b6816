#include "rules/number_format.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>

namespace korvex {
namespace {

/// Significant digits of the free rendering.
constexpr int kFreeDigits = 7;
/// A free rendering stays in plain form while it needs at most this many
/// digits before and after the point.
constexpr int kPlainPlaces = 7;

/// A non-negative decimal d1.d2d3... x 10^exponent. Zero has no digits; there
/// are no trailing zeros. A float's exact expansion has at most 112 digits.
struct Decimal {
  char digits[128];  // '0'..'9'
  int count = 0;
  int exponent = 0;

  /// The digit worth 10^place, '0' outside the significant digits.
  char digit_at_place(int place) const {
    const int index = exponent - place;
    return index >= 0 && index < count ? digits[index] : '0';
  }

  void strip_trailing_zeros() {
    while (count > 0 && digits[count - 1] == '0') --count;
  }
};

/// What the program shows for a value that is not a finite number: the
/// largest single of the sign for an infinity, zero for NaN.
float displayable(float value) {
  if (std::isnan(value)) return 0.0f;
  if (std::isinf(value)) return std::copysign(FLT_MAX, value);
  return value;
}

/// The exact decimal expansion of a finite non-negative single. The value is
/// m x 2^e with an integer m below 2^24; m x 2^e (e >= 0) or m x 5^-e (e < 0,
/// then shifted by e decimal places) is built in base-1e9 limbs.
Decimal exact_decimal(float magnitude) {
  Decimal result;
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(magnitude) & 0x7fffffffu;
  const std::uint32_t biased = bits >> 23;
  std::uint32_t mantissa = bits & 0x7fffffu;
  int binary_exponent = -149;
  if (biased != 0) {
    mantissa |= 0x800000u;
    binary_exponent = static_cast<int>(biased) - 150;
  }
  if (mantissa == 0) return result;
  const int spare_twos = std::countr_zero(mantissa);
  mantissa >>= spare_twos;
  binary_exponent += spare_twos;

  constexpr std::uint32_t kLimbBase = 1000000000u;
  std::uint32_t limbs[14] = {mantissa};  // least significant first; 2^24 x 5^149 < 1e117
  int used = 1;
  auto multiply = [&](std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (int i = 0; i < used; ++i) {
      const std::uint64_t product = std::uint64_t{limbs[i]} * factor + carry;
      limbs[i] = static_cast<std::uint32_t>(product % kLimbBase);
      carry = product / kLimbBase;
    }
    while (carry != 0) {
      limbs[used++] = static_cast<std::uint32_t>(carry % kLimbBase);
      carry /= kLimbBase;
    }
  };

  int decimal_shift = 0;
  if (binary_exponent > 0) {
    int twos = binary_exponent;
    for (; twos >= 29; twos -= 29) multiply(1u << 29);
    if (twos > 0) multiply(1u << twos);
  } else if (binary_exponent < 0) {
    decimal_shift = binary_exponent;
    int fives = -binary_exponent;
    for (; fives >= 13; fives -= 13) multiply(1220703125u);  // 5^13
    std::uint32_t rest = 1;
    for (; fives > 0; --fives) rest *= 5;
    if (rest > 1) multiply(rest);
  }

  // Most significant limb without leading zeros, the others in nine digits.
  char top[10];
  int top_length = 0;
  for (std::uint32_t v = limbs[used - 1]; v != 0; v /= 10) top[top_length++] = static_cast<char>('0' + v % 10);
  int count = 0;
  while (top_length > 0) result.digits[count++] = top[--top_length];
  for (int i = used - 2; i >= 0; --i) {
    std::uint32_t v = limbs[i];
    for (int j = 8; j >= 0; --j, v /= 10) result.digits[count + j] = static_cast<char>('0' + v % 10);
    count += 9;
  }
  result.count = count;
  result.exponent = count - 1 + decimal_shift;
  result.strip_trailing_zeros();
  return result;
}

/// Rounds to a multiple of 10^place, half away from zero: the first dropped
/// digit decides (5 or more rounds up).
Decimal round_at(const Decimal& value, int place) {
  const int keep = value.exponent - place + 1;
  if (value.count == 0 || keep >= value.count) return value;
  Decimal result;
  if (keep < 0) return result;
  const bool up = value.digits[keep] >= '5';
  if (keep == 0) {
    if (up) {
      result.digits[0] = '1';
      result.count = 1;
      result.exponent = place;
    }
    return result;
  }
  for (int i = 0; i < keep; ++i) result.digits[i] = value.digits[i];
  result.count = keep;
  result.exponent = value.exponent;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && result.digits[i] == '9') result.digits[i--] = '0';
    if (i >= 0) {
      ++result.digits[i];
    } else {  // 99..9 became 100..0
      result.digits[0] = '1';
      result.count = 1;
      ++result.exponent;
    }
  }
  result.strip_trailing_zeros();
  return result;
}

/// Rounds to `significant` digits, half away from zero.
Decimal round_significant(const Decimal& value, int significant) {
  return round_at(value, value.exponent - significant + 1);
}

// Powers of ten 1e-33 .. 1e52 (each the nearest double): the factors that
// bring any positive single into [1e6, 1e7).
constexpr int kLowestPower = -33;
constexpr double kPowersOfTen[] = {
    1e-33, 1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19,
    1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,
    1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,
    1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,
    1e27,  1e28,  1e29,  1e30,  1e31,  1e32,  1e33,  1e34,  1e35,  1e36,  1e37,  1e38,  1e39,  1e40,  1e41,
    1e42,  1e43,  1e44,  1e45,  1e46,  1e47,  1e48,  1e49,  1e50,  1e51,  1e52};

/// The factor that brings a single with this decimal exponent into [1e6, 1e7).
double seven_digit_factor(int exponent) { return kPowersOfTen[kFreeDigits - 1 - exponent - kLowestPower]; }

/// The seven significant digits (as an integer 1000000..9999999) and the
/// decimal exponent of a positive finite single, in double arithmetic. The
/// scaled value carries a relative error below 3e-16, i.e. under 4e-9 at 1e7,
/// so the rounding is certain unless the fraction lies within 1e-7 of a half.
/// Such a near-tie is decided here only when the product is exact (an exact
/// power of ten and nothing lost, as for 1234567.5 or 123456.75); the rest,
/// and anything unexpected, is left to the exact path.
bool fast_free_digits(float magnitude, std::uint32_t& digits, int& exponent) {
  const double value = magnitude;  // exact
  const int binary_exponent = static_cast<int>((std::bit_cast<std::uint64_t>(value) >> 52) & 0x7ff) - 1023;
  int decimal_exponent = (binary_exponent * 1233) >> 12;  // about e2 log10 2, within one
  double factor = seven_digit_factor(decimal_exponent);
  double scaled = value * factor;
  if (scaled >= 1e7) {
    factor = seven_digit_factor(++decimal_exponent);
    scaled = value * factor;
  } else if (scaled < 1e6) {
    factor = seven_digit_factor(--decimal_exponent);
    scaled = value * factor;
  }
  if (!(scaled >= 1e6 && scaled < 1e7)) return false;
  std::uint32_t whole = static_cast<std::uint32_t>(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-7) {
    const int power = kFreeDigits - 1 - decimal_exponent;  // 10^0 .. 10^22 are exact doubles
    const bool exact_product = power >= 0 && power <= 22 && std::fma(value, factor, -scaled) == 0.0;
    if (!exact_product) return false;
  }
  if (fraction >= 0.5) ++whole;
  if (whole == 10000000u) {
    whole = 1000000u;
    ++decimal_exponent;
  }
  digits = whole;
  exponent = decimal_exponent;
  return true;
}

/// The free rendering of the (rounded) digits d1.d2... x 10^exponent.
std::string render_free(bool negative, const char* digits, int count, int exponent) {
  char text[32];
  int length = 0;
  text[length++] = negative ? '-' : ' ';
  const int before_point = exponent + 1;
  const int after_point = count > before_point ? count - before_point : 0;
  if (before_point <= kPlainPlaces && after_point <= kPlainPlaces) {
    if (before_point > 0) {
      for (int i = 0; i < before_point; ++i) text[length++] = i < count ? digits[i] : '0';
    } else {
      text[length++] = '.';
      for (int i = before_point; i < 0; ++i) text[length++] = '0';
    }
    if (before_point > 0 && after_point > 0) text[length++] = '.';
    for (int i = before_point > 0 ? before_point : 0; i < count; ++i) text[length++] = digits[i];
  } else {
    text[length++] = digits[0];
    if (count > 1) {
      text[length++] = '.';
      for (int i = 1; i < count; ++i) text[length++] = digits[i];
    }
    text[length++] = 'E';
    text[length++] = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude >= 100) text[length++] = static_cast<char>('0' + magnitude / 100);
    text[length++] = static_cast<char>('0' + magnitude / 10 % 10);
    text[length++] = static_cast<char>('0' + magnitude % 10);
  }
  text[length++] = ' ';
  return std::string(text, static_cast<std::size_t>(length));
}

/// A numeric field of a mask: "#" positions before the point, optionally the
/// point and "#" positions after it.
struct Field {
  int integer = 0;
  bool point = false;
  int fraction = 0;
};

/// The point and the digits worth 10^-1 .. 10^-fraction.
void append_fraction(std::string& out, const Field& field, const Decimal& value) {
  if (!field.point) return;
  out += '.';
  for (int place = -1; place >= -field.fraction; --place) out += value.digit_at_place(place);
}

/// "E", the exponent's sign and at least two digits.
void append_exponent(std::string& out, int exponent) {
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
}

/// The form for a value far too wide for its field: the sign position, the
/// integer positions less one, the field's fraction digits and an exponent.
void append_exponent_form(std::string& out, const Field& field, bool negative, const Decimal& exact) {
  // A lone "#" leaves no digit position; one digit is still shown.
  const int before_point = (field.integer == 1 && !field.point) ? 1 : field.integer - 1;
  const int significant = before_point + field.fraction > 0 ? before_point + field.fraction : 1;
  const Decimal rounded = round_significant(exact, significant);
  out += '%';
  out += negative ? '-' : ' ';
  for (int i = 0; i < before_point; ++i) out += rounded.digit_at_place(rounded.exponent - i);
  if (field.point || before_point == 0) {
    out += '.';
    for (int i = before_point; i < significant; ++i) out += rounded.digit_at_place(rounded.exponent - i);
  }
  // The leading digit stands at the last position before the point, or
  // just after the point when there is none before it.
  append_exponent(out, rounded.exponent - before_point + 1);
}

void append_field(std::string& out, const Field& field, float raw_value) {
  const float value = displayable(raw_value);
  const Decimal exact = exact_decimal(std::fabs(value));
  const Decimal rounded = round_at(exact, -field.fraction);
  // A negative value keeps its "-" even when its digits round to zero in the
  // field (-0.0004 in "#.###" is "-.000"); a negative zero is no negative value.
  const bool negative = value < 0.0f;
  const int integer_digits = rounded.count > 0 && rounded.exponent >= 0 ? rounded.exponent + 1 : 0;
  const int needed = integer_digits + (negative ? 1 : 0);
  if (needed - field.integer > 4) {
    append_exponent_form(out, field, negative, exact);
    return;
  }
  bool leading_zero = false;
  if (needed > field.integer) {
    out += '%';  // wider than the field: shown in full
  } else {
    const int free_positions = field.integer - needed;
    leading_zero = integer_digits == 0 && free_positions > 0;
    out.append(static_cast<std::size_t>(free_positions - (leading_zero ? 1 : 0)), ' ');
  }
  if (negative) out += '-';
  if (leading_zero) out += '0';
  for (int place = integer_digits - 1; place >= 0; --place) out += rounded.digit_at_place(place);
  append_fraction(out, field, rounded);
}

}  // namespace

std::string format_free(float raw_value) {
  const float value = displayable(raw_value);
  if (value == 0.0f) return " 0 ";
  const bool negative = value < 0.0f;
  const float magnitude = std::fabs(value);
  std::uint32_t whole = 0;
  int exponent = 0;
  if (fast_free_digits(magnitude, whole, exponent)) {
    char digits[kFreeDigits];
    for (int i = kFreeDigits - 1; i >= 0; --i, whole /= 10) digits[i] = static_cast<char>('0' + whole % 10);
    int count = kFreeDigits;
    while (digits[count - 1] == '0') --count;
    return render_free(negative, digits, count, exponent);
  }
  const Decimal rounded = round_significant(exact_decimal(magnitude), kFreeDigits);
  return render_free(negative, rounded.digits, rounded.count, rounded.exponent);
}

std::string format_masked(std::string_view mask, std::span<const float> values) {
  std::string out;
  out.reserve(mask.size() + 8);
  std::size_t next_value = 0;
  std::size_t i = 0;
  while (i < mask.size()) {
    if (mask[i] != '#') {
      out += mask[i++];
      continue;
    }
    if (next_value == values.size()) break;
    Field field;
    for (; i < mask.size() && mask[i] == '#'; ++i) ++field.integer;
    if (i < mask.size() && mask[i] == '.') {
      field.point = true;
      for (++i; i < mask.size() && mask[i] == '#'; ++i) ++field.fraction;
    }
    append_field(out, field, values[next_value++]);
  }
  return out;
}

std::string format_masked(std::string_view mask, std::initializer_list<float> values) {
  return format_masked(mask, std::span<const float>(values.begin(), values.size()));
}

}  // namespace korvex
