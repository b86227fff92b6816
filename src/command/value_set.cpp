#include "command/value_set.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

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

// A range's bound at its written decimal value: the number rules decide what
// the text may be, and the same digits are then read as a double.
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

std::variant<ValueSet, std::string> parse_value_set(std::string_view text) {
  if (text.find(':') != std::string_view::npos) {
    if (std::count(text.begin(), text.end(), ':') != 2) return std::string("is not a range FROM:TO:STEP");
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    double from = 0, to = 0, step = 0;
    if (!parse_bound(text.substr(0, first), from) ||
        !parse_bound(text.substr(first + 1, second - first - 1), to) ||
        !parse_bound(text.substr(second + 1), step)) {
      return std::string("is not a range FROM:TO:STEP of numbers");
    }
    if (!(step > 0)) return std::string("has a STEP of 0 or below");
    if (from > to) return std::string("has FROM above TO");
    return ValueSet(from, to, step);
  }
  if (text.find(',') != std::string_view::npos) {
    std::vector<float> values;
    std::size_t start = 0;
    for (;;) {
      const std::size_t end = std::min(text.find(',', start), text.size());
      float value = 0;
      if (!parse_piece(text.substr(start, end - start), value)) return std::string("is not a list of numbers");
      values.push_back(value);
      if (end == text.size()) break;
      start = end + 1;
    }
    ValueSet set(std::move(values));
    set.sweep_ = true;
    return set;
  }
  float value = 0;
  if (!parse_number_into(text, value)) return std::string("is not a number");
  return ValueSet(value);
}

}  // namespace korvex
