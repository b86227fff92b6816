#include "program/coil_suggestions.h"

#include <array>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace korvex::whole_coil {
namespace {

// The steps' limits under the steps' names, as the coil's verdicts name them:
// "secondary:too-many-turns".
using StepLimits = std::pair<const char*, std::span<const DesignLimit>>;
std::vector<DesignLimit> named_limits(std::span<const StepLimits> steps) {
  static std::deque<std::string> texts;  // the names, kept where they stay put
  std::vector<DesignLimit> made;
  for (const auto& [step, step_limits] : steps) {
    std::string shown = step == std::string_view("primary_running") ? "primary with streamers" : step;
    std::replace(shown.begin(), shown.end(), '_', ' ');
    for (const DesignLimit& limit : step_limits) {
      DesignLimit named = limit;
      named.key = texts.emplace_back(std::string(step) + ":" + std::string(limit.key));
      named.quantity = texts.emplace_back(shown + " " + std::string(limit.quantity));
      made.push_back(named);
    }
  }
  return made;
}

// The steps' limits in the chain's order; with the field model, the model's
// own after the secondary's.
std::vector<DesignLimit> coil_limits(bool field_model) {
  std::vector<StepLimits> steps{{"secondary", secondary_design_command().suggestions->limits}};
  if (field_model) steps.emplace_back("field", field_model_limits());
  steps.insert(steps.end(), {{"matching", matching_design_command().suggestions->limits},
                             {"series_gaps", series_gaps_design_command().suggestions->limits},
                             {"mmc", mmc_design_command().suggestions->limits},
                             {"primary", primary_design_command().suggestions->limits},
                             {"tuning", primary_tuning_limits()}});
  return named_limits(steps);
}

// The primary tuned for the streamers: the primary's limits again.
std::span<const DesignLimit> coil_running_limits() {
  static const std::vector<DesignLimit> limits =
      named_limits(std::array{StepLimits{"primary_running", primary_design_command().suggestions->limits}});
  return limits;
}

// The steps' own ways of searching their options; the measurement and the
// spark length are observations, not the builder's choice, named only where
// nothing else mends the coil (a measurement the primary does not take).
std::span<const OptionSearch> coil_searches() {
  static const std::vector<OptionSearch> searches = [] {
    std::vector<OptionSearch> made;
    for (const auto step :
         {secondary_design_command().suggestions->options, matching_design_command().suggestions->options,
          primary_design_command().suggestions->options}) {
      made.insert(made.end(), step.begin(), step.end());
    }
    const auto bank = mmc_design_command().suggestions->options;
    made.insert(made.end(), bank.begin(), bank.end());
    made.push_back({.name = "tuning-margin", .lower = "narrowest", .higher = "widest"});
    made.push_back({.name = "measured-frequency", .lower = "lowest", .higher = "highest", .last_resort = true});
    made.push_back({.name = "spark-length", .lower = "shortest", .higher = "longest", .last_resort = true});
    return made;
  }();
  return searches;
}

// A value passes where the step that refused now passes: the coil's chain
// gets further, or is accepted.
bool coil_passes(const Coil& refused, const Coil& candidate) {
  return candidate.refused == CoilStep::None || static_cast<int>(candidate.refused) > static_cast<int>(refused.refused);
}

// A capacitance left out is the largest the transformer can charge; a
// bank's option left out, the bank's default.
float coil_in_effect(const Coil& coil, std::size_t option) {
  if (option == option_index("capacitance") && reached(coil, CoilStep::Matching)) {
    return coil.matching.results.capacitance_uf;
  }
  if (coil.mmc && option < coil_options().size() && is_a_bank_option(coil_options()[option].name)) {
    return mmc_option_in_effect(coil.bank, coil_options()[option].name);
  }
  return kNotComputed;
}

}  // namespace

const DesignSuggestions<Coil>& coil_suggestions() {
  static const std::vector<DesignLimit> limits = coil_limits(false);
  static const DesignSuggestions<Coil> suggestions{.limits = limits,
                                                   .options = coil_searches(),
                                                   .repeated_limits = coil_running_limits(),
                                                   .passes = coil_passes,
                                                   .in_effect = coil_in_effect};
  return suggestions;
}

const DesignSuggestions<Coil>& coil_field_suggestions() {
  static const std::vector<DesignLimit> limits = coil_limits(true);
  static const DesignSuggestions<Coil> suggestions{.limits = limits,
                                                   .options = coil_searches(),
                                                   .repeated_limits = coil_running_limits(),
                                                   .passes = coil_passes,
                                                   .in_effect = coil_in_effect};
  return suggestions;
}

}  // namespace korvex::whole_coil
