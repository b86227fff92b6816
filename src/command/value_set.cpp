#include "command/value_set.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

ValueSet::ValueSet(float from, float to, float step) : range_(true), sweep_(true), from_(from), step_(step) {
  const double limit = double(to) + step_ / 1000;
  double last = std::floor((limit - from_) / step_);
  // The division may land one off either way: settle on the last k whose
  // value does not pass the limit.
  while (last > 0 && from_ + last * step_ > limit) last -= 1;
  while (from_ + (last + 1) * step_ <= limit && last < kMostRangeValues) last += 1;
  count_ = static_cast<std::uint64_t>(std::min(last, kMostRangeValues)) + 1;
}

float ValueSet::least() const { return range_ ? at(0) : *std::min_element(list_.begin(), list_.end()); }

bool ValueSet::holds_zero() const {
  if (!range_) return std::find(list_.begin(), list_.end(), 0.f) != list_.end();
  // The values rise with k: only those next to where the range crosses 0 can
  // round to 0.
  const double crossing = std::floor(-from_ / step_);
  if (crossing + 1 < 0) return false;
  const auto first = static_cast<std::uint64_t>(std::max(0.0, crossing - 1));
  for (std::uint64_t k = first; k <= first + 2 && k < count_; ++k) {
    if (at(k) == 0.f) return true;
  }
  return false;
}

std::variant<ValueSet, std::string> parse_value_set(std::string_view text) {
  if (text.find(':') != std::string_view::npos) {
    if (std::count(text.begin(), text.end(), ':') != 2) return std::string("is not a range FROM:TO:STEP");
    const std::size_t first = text.find(':');
    const std::size_t second = text.find(':', first + 1);
    float from = 0, to = 0, step = 0;
    if (!parse_piece(text.substr(0, first), from) ||
        !parse_piece(text.substr(first + 1, second - first - 1), to) ||
        !parse_piece(text.substr(second + 1), step)) {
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
