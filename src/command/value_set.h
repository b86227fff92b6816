#pragma once
// The values a numeric option takes: one number, a list "a,b,c" or an
// inclusive range "FROM:TO:STEP". A range is never stored: its k-th value is
// FROM + k x STEP, computed from k (so no error builds up over many steps)
// and rounded to single precision as an entered number is.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvex {

/// A number with a unit suffix the option does not take: of another kind, or
/// none known. `piece` is the number as written, with its suffix.
struct WrongUnit {
  std::string piece;
};

class ValueSet {
 public:
  /// One value.
  explicit ValueSet(float value) : list_{value} {}
  /// The values of a list, in order.
  explicit ValueSet(std::vector<float> values) : list_(std::move(values)) {}
  /// The range from `from` by `step` while a value does not pass `to` by more
  /// than step / 1000; `from` <= `to` and `step` > 0. The bounds are the
  /// written decimal values (as doubles), so that 10:40:0.001 reaches 40:
  /// only each value is rounded to single precision. The count is worked out
  /// from the bounds in closed form; above 10^15 values it stays at 10^15 + 1.
  ValueSet(double from, double to, double step);

  std::uint64_t size() const { return range_ ? count_ : list_.size(); }
  float at(std::uint64_t k) const {
    return range_ ? static_cast<float>(from_ + static_cast<double>(k) * step_) : list_[k];
  }
  /// True for a list or a range, even of one value: the command then sweeps.
  bool is_sweep() const { return sweep_; }

  /// The smallest value and whether some value is 0, for the option's checks.
  float least() const;
  bool holds_zero() const;

  /// For a range: a value that two consecutive values both round to (the
  /// step is finer than single precision there), if there is one; found
  /// without visiting every value.
  bool repeats(float& value) const;

 private:
  std::vector<float> list_;
  bool range_ = false;
  bool sweep_ = false;
  double from_ = 0;
  double step_ = 0;
  std::uint64_t count_ = 0;
  friend std::variant<ValueSet, std::string, WrongUnit> parse_value_set(std::string_view text,
                                                                        std::string_view declared_unit);
};

/// Parses an option's text. Each number follows the dialogue's number rules.
/// Where `declared_unit` (the option's unit, "IN", "KHZ") has suffixes, each
/// number may also carry one of its kind ("500mm", "0.2 kHz"): converted at
/// its written decimal value to the declared unit, then rounded to single; a
/// bare number stays in the declared unit, and a list or range gives a unit
/// to all its values or to none. On a refusal the result is what is wrong,
/// for the usage message ("is not a number", "has a STEP of 0 or below",
/// ...), or the number whose unit is wrong. A range whose step is finer
/// than single precision is parsed: the caller refuses it by `repeats`, after
/// the sweep's size, so that a sweep never computes a value twice.
std::variant<ValueSet, std::string, WrongUnit> parse_value_set(std::string_view text,
                                                               std::string_view declared_unit = {});

}  // namespace korvex
