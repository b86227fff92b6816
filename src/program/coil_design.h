#pragma once
// The whole coil as one design: each step's own design in the chain's order
// (secondary, terminal, field model, matching, series gaps, bank, primary,
// spark, running primary, tuning), with what passes between them, and the
// first step that refused.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string_view>

#include "field/field_model.h"
#include "field/primary_coupling.h"
#include "gaps/matching_command.h"
#include "gaps/series_gaps_command.h"
#include "mmc/mmc_command.h"
#include "primary/primary_command.h"
#include "primary/primary_tuning.h"
#include "primary/spiral_primary_calc.h"
#include "program/coil_options.h"
#include "program/coil_steps.h"
#include "rules/design_fields.h"
#include "secondary/secondary_command.h"

namespace korvex::whole_coil {

enum class CoilStep { None, Secondary, Field, Matching, SeriesGaps, Mmc, Primary, PrimaryRunning, Tuning };
/// As many as there are steps, the last being the tuning.
inline constexpr std::size_t kCoilSteps = static_cast<std::size_t>(CoilStep::Tuning) + 1;

/// The coil's verdict: "accepted", or the refusing step's name and its own
/// verdict key, "primary:spacing-out-of-range". Held in place, as a step's
/// values are: a sweep makes one for every design.
class CoilVerdict {
 public:
  static constexpr std::size_t kCapacity = 64;

  CoilVerdict() { assign({"accepted"}); }
  /// Refuses a verdict longer than it holds, rather than cutting it short.
  void refused_by(std::string_view step, std::string_view key) { assign({step, ":", key}); }
  operator std::string_view() const { return {text_.data(), size_}; }

 private:
  void assign(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    if (size > kCapacity) throw std::length_error("korvex coil: a verdict longer than its text holds");
    size_ = 0;
    for (const std::string_view part : parts) size_ += part.copy(text_.data() + size_, part.size());
  }

  std::array<char, kCapacity> text_{};
  std::size_t size_ = 0;
};

struct Coil {
  StepValues secondary_values;
  SecondaryCoil secondary;
  TerminalStep terminal;
  StepValues matching_values;
  TransformerMatch matching;
  bool fixed_gap = false;
  StepValues series_values;
  SeriesGapStack series;
  bool mmc = false;  ///< the tank capacitor is a bank of film capacitors
  StepValues mmc_values;
  mmc::MmcBank bank;
  StepValues primary_values;
  SpiralPrimary primary;
  SparkStep spark;
  bool streamers = false;
  float spark_length_in = kNotComputed;  ///< what the streamers are reckoned with
  StepValues running_values;
  SpiralPrimary primary_running;
  bool field_model = false;  ///< --model field: the field model sets the frequency
  FieldModel field;
  float frequency = kNotComputed;  ///< kHz, what the primary is tuned to
  Coupling coupling;
  PrimaryTuning tuning;
  CoilStep refused = CoilStep::None;  ///< the first step that refused, in the chain's order
  CoilVerdict verdict;
  /// The steps designed: after a refusal, those that do not depend on the
  /// refused one are still designed (the spark needs only the transformer).
  std::array<bool, kCoilSteps> designed{};
  bool has_terminal = false;
  bool has_spark = false;
};

constexpr bool reached(const Coil& coil, CoilStep step) { return coil.designed[static_cast<std::size_t>(step)]; }

/// The field model couples the primary to the secondary once the primary is accepted.
inline bool has_coupling(const Coil& coil) {
  return coil.field_model && reached(coil, CoilStep::Primary) && coil.primary.verdict == SpiralPrimaryVerdict::Accepted;
}

/// The coil for the formula's options.
Coil design_coil(std::span<const float> v);
/// The coil for the field model's options.
Coil design_field_coil(std::span<const float> v);
/// The refused step's own message; empty text for an accepted coil.
VerdictMessage coil_message(const Coil& coil);

}  // namespace korvex::whole_coil
