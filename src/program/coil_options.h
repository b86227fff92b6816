#pragma once
// The whole coil's options: each step's own, taken from its command so that
// names, units, words and checks stay the same, then the coil's own (and,
// with --model field, the field model's); and a step's values read from the
// coil's by option name.

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command/design_declaration.h"
#include "command/option.h"
#include "rules/arithmetic.h"

namespace korvex::whole_coil {

/// The formula's options: the steps' own, then the coil's.
const std::vector<OptionShape>& coil_options();
/// With --model field: the coil's options, the field model's, and the
/// primary's height for the coupling. The coil's own come first, at the same
/// indices, so the formula's chain reads them alike.
const std::vector<OptionShape>& coil_field_options();
/// The index of an option of coil_options(), or its size for none.
std::size_t option_index(std::string_view name);
/// The index of an option of coil_field_options(), or its size for none.
std::size_t field_option_index(std::string_view name);
/// One of the options the coil takes from `korvex mmc`.
bool is_a_bank_option(std::string_view name);

/// `--mmc UF,VDC` (or `--mmc=UF,VDC`) as the unit's two options, which the
/// bank needs both of. The words into `words`; a usage message when --mmc is
/// not two values or the unit is half given.
std::optional<std::string> expand_mmc_option(std::span<const std::string> args, std::vector<std::string>& words);

// A step command's values, one per option of the step, held in place.
class StepValues {
 public:
  static constexpr std::size_t kCapacity = 16;

  StepValues() = default;
  /// Refuses a step with more options than it holds, rather than losing one.
  explicit StepValues(std::size_t count) : count_(count) {
    if (count > kCapacity) throw std::length_error("korvex coil: a step has more options than its values hold");
  }
  float& operator[](std::size_t i) { return values_[i]; }
  operator std::span<const float>() const { return {values_.data(), count_}; }
  std::size_t size() const { return count_; }

 private:
  std::array<float, kCapacity> values_{};
  std::size_t count_ = 0;
};

// A step command's values from the coil's, by option name; `set` gives the
// values the coil sets itself (a list on the caller's stack: a sweep calls
// this for every design).
template <class Design>
StepValues step_values(const DesignCommand<Design>& step, std::span<const float> coil,
                       std::initializer_list<std::pair<std::string_view, float>> set = {}) {
  StepValues values(step.options.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = kNotComputed;
    for (const auto& [name, value] : set) {
      if (step.options[i].name == name) values[i] = value;
    }
    if (std::isnan(values[i]) && option_index(step.options[i].name) < coil.size()) {
      values[i] = coil[option_index(step.options[i].name)];
    }
  }
  return values;
}

// The word a word option of a step was given.
template <class Design>
std::string_view word_of(const DesignCommand<Design>& step, std::span<const float> values, std::string_view name) {
  for (std::size_t i = 0; i < step.options.size(); ++i) {
    if (step.options[i].name == name) return step.options[i].words[static_cast<std::size_t>(values[i])];
  }
  return {};
}

}  // namespace korvex::whole_coil
