#include "command/value_set.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

#include "command/units.h"
#include "rules/number_input.h"

namespace korvex {
namespace {

// A range longer than this is refused outright; the command's own limit on
// the number of combinations is far below it.
constexpr double kMostRangeValues = 1e15;

bool parse_piece(std::string_view piece, float& value) {
  // An empty piece is no number here, although an empty input line is 0.
  if (piece.find_first_not_of(" \t") == std::string_view::npos) return false;
  return parse_number_into(piece, value);
}

// A number at its written decimal value: the number rules decide what the
// text may be, and the same digits are then read as a double.
bool parse_bound(std::string_view piece, double& value) {
  float single = 0;
  if (!parse_piece(piece, single)) return false;
  std::string digits;
  for (const char ch : piece) {
    if (ch == ' ' || ch == '\t') continue;
    digits += (ch == 'd' || ch == 'D') ? 'E' : ch;
  }
  const char* first = digits.data();
  if (!digits.empty() && digits.front() == '+') ++first;
  const auto read = std::from_chars(first, digits.data() + digits.size(), value);
  if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) value = single;
  return true;
}

// One number of an option's text, bare or with a unit suffix.
struct Piece {
  double written = 0;  ///< the written decimal value, in the option's unit
  float single = 0;    ///< that value rounded to single precision
  bool suffixed = false;
};

enum class PieceRead { Number, NotNumber, WrongUnit, TooLarge };

// A bare number is taken by the number rules as at a question. Where the
// option's unit has suffixes, a number followed by one is converted from the
// written decimal value to the option's unit and rounded to single once.
PieceRead read_piece(std::string_view text, std::string_view declared_unit, Piece& piece) {
  piece = Piece{};
  if (parse_piece(text, piece.single)) {
    if (!parse_bound(text, piece.written)) piece.written = piece.single;
    return PieceRead::Number;
  }
  if (unit_kind(declared_unit) == UnitKind::None) return PieceRead::NotNumber;
  const NumberWithUnit split = split_unit_suffix(text);
  double number = 0;
  if (split.suffix.empty() || !parse_bound(split.number, number)) return PieceRead::NotNumber;
  const UnitSuffix* suffix = find_unit_suffix(split.suffix);
  const std::optional<double> converted =
      suffix == nullptr ? std::nullopt : convert_to_unit(number, *suffix, declared_unit);
  if (!converted) return PieceRead::WrongUnit;
  piece.written = *converted == 0 ? 0.0 : *converted;  // no negative zero
  piece.single = static_cast<float>(piece.written);
  piece.suffixed = true;
  return std::isfinite(piece.single) ? PieceRead::Number : PieceRead::TooLarge;
}

// The refusal of a piece that is not a number as its option takes it, or
// nothing for a number.
std::optional<std::variant<ValueSet, std::string, WrongUnit>> refused_piece(PieceRead read, std::string_view text,
                                                                            std::string_view not_number) {
  switch (read) {
    case PieceRead::Number: return std::nullopt;
    case PieceRead::NotNumber: return std::string(not_number);
    case PieceRead::WrongUnit: return WrongUnit{std::string(text)};
    case PieceRead::TooLarge: return std::string("is too large for single precision");
  }
  return std::nullopt;
}

// A list or range with a unit on some values and none on others: a bare
// number there is more likely a slip than the option's own unit.
constexpr std::string_view kSomeSuffixed = "gives a unit to some of its values, not to all";

}  // namespace

ValueSet::ValueSet(double from, double to, double step) : range_(true), sweep_(true), from_(from), step_(step) {
  // k is in the range while FROM + k x STEP <= TO + STEP / 1000, that is while
  // k <= (TO - FROM) / STEP + 1/1000. The quotient is exact to a few parts in
  // 10^16, far inside the thousandth, and needs no stepping however fine the
  // step is next to the bounds.
  const double last = std::floor((to - from) / step + 1.0 / 1000);
  count_ = last >= kMostRangeValues ? static_cast<std::uint64_t>(kMostRangeValues) + 1
                                    : static_cast<std::uint64_t>(std::max(last, 0.0)) + 1;
}

float ValueSet::least() const { return range_ ? at(0) : *std::min_element(list_.begin(), list_.end()); }

bool ValueSet::holds_zero() const {
  if (!range_) return std::find(list_.begin(), list_.end(), 0.f) != list_.end();
  // The values rise with k, and only those next to where the range crosses 0
  // can round to 0: the first value when the range starts at or above 0, the
  // last when it ends below 0, otherwise the two beside the crossing.
  if (from_ >= 0) return at(0) == 0.f;
  const double crossing = -from_ / step_;
  if (crossing >= static_cast<double>(count_ - 1)) return at(count_ - 1) == 0.f;
  const auto below = static_cast<std::uint64_t>(crossing);
  return at(below) == 0.f || at(below + 1) == 0.f;
}

bool ValueSet::repeats(float& value) const {
  if (!range_ || count_ < 2) return false;
  // Single precision is spaced 2^(e-23) in [2^e, 2^(e+1)). Below `safe` the
  // spacing is under half the step, and two values a step apart can never
  // round to the same single; only the values of larger magnitude, at the
  // two ends of the range, are compared one by one. Their stretch is short
  // unless the step is about the spacing there, which keeps the stretch
  // within a binade or two: 2^24 comparisons cover any range that does not
  // repeat, and a longer stretch has repeated before it ends.
  int exponent = 0;
  const double mantissa = std::frexp(step_ / (1 + 1e-6), &exponent);
  const int coarse = mantissa > 0.5 ? exponent : exponent - 1;  // ceil(log2)
  const double safe = coarse + 22 < -126 ? 0.0 : std::ldexp(1.0, coarse + 22);
  const std::uint64_t last_pair = count_ - 2;
  const auto index_at = [&](double k) {
    // k clamped to the pairs before it is converted, however far out it lies.
    return k <= 0 ? std::uint64_t{0} : k >= static_cast<double>(last_pair) ? last_pair : static_cast<std::uint64_t>(k);
  };
  const auto walk = [&](std::uint64_t first, std::uint64_t end) {
    constexpr std::uint64_t kMostCompared = (std::uint64_t{1} << 24) + 64;
    float before = at(first);
    for (std::uint64_t k = first; k <= end && k - first < kMostCompared; ++k) {
      const float next = at(k + 1);
      if (next == before) {
        value = next;
        return true;
      }
      before = next;
    }
    return false;
  };
  // The pairs whose first value is at or below -safe, then those whose
  // second value is at or above +safe; two pairs more on each side for the
  // rounding of the index.
  if (from_ <= -safe && walk(0, index_at(std::floor((-safe - from_) / step_) + 2))) return true;
  const double upper = std::ceil((safe - from_) / step_) - 3;
  return from_ + static_cast<double>(count_ - 1) * step_ >= safe && walk(index_at(upper), last_pair);
}

std::variant<ValueSet, std::string, WrongUnit> parse_value_set(std::string_view text, std::string_view declared_unit) {
  if (text.find(':') != std::string_view::npos) {
    if (std::count(text.begin(), text.end(), ':') != 2) return std::string("is not a range FROM:TO:STEP");
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    const std::string_view bounds[] = {text.substr(0, first), text.substr(first + 1, second - first - 1),
                                       text.substr(second + 1)};
    Piece read[3];
    for (int i = 0; i < 3; ++i) {
      const PieceRead verdict = read_piece(bounds[i], declared_unit, read[i]);
      if (auto refusal = refused_piece(verdict, bounds[i], "is not a range FROM:TO:STEP of numbers")) return *refusal;
    }
    if (!(read[0].suffixed == read[1].suffixed && read[1].suffixed == read[2].suffixed)) {
      return std::string(kSomeSuffixed);
    }
    const double from = read[0].written, to = read[1].written, step = read[2].written;
    if (!(step > 0)) return std::string("has a STEP of 0 or below");
    if (from > to) return std::string("has FROM above TO");
    return ValueSet(from, to, step);
  }
  if (text.find(',') != std::string_view::npos) {
    std::vector<float> values;
    std::size_t start = 0;
    std::size_t suffixed = 0;
    for (;;) {
      const std::size_t end = std::min(text.find(',', start), text.size());
      const std::string_view item = text.substr(start, end - start);
      Piece piece;
      const PieceRead verdict = read_piece(item, declared_unit, piece);
      if (auto refusal = refused_piece(verdict, item, "is not a list of numbers")) return *refusal;
      values.push_back(piece.single);
      suffixed += piece.suffixed ? 1 : 0;
      if (end == text.size()) break;
      start = end + 1;
    }
    if (suffixed != 0 && suffixed != values.size()) return std::string(kSomeSuffixed);
    ValueSet set(std::move(values));
    set.sweep_ = true;
    return set;
  }
  float value = 0;
  if (parse_number_into(text, value)) return ValueSet(value);
  Piece piece;
  const PieceRead verdict = read_piece(text, declared_unit, piece);
  if (auto refusal = refused_piece(verdict, text, "is not a number")) return *refusal;
  return ValueSet(piece.single);
}

}  // namespace korvex
