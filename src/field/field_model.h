#pragma once
// The field model of a secondary coil: its resonances with and without a
// top-load from the fields of the winding itself, over the floor and under
// an optional ceiling, in place of the closed formula. The winding is a
// current sheet cut into bands, its charge rings of the method of moments;
// the first resonances are the eigenvalues of the distributed winding's
// inductance and capacitance matrices. Inputs in inches, results as the
// commands show them. Pure; no I/O.

#include <array>
#include <span>
#include <string_view>

#include "field/coil_geometry.h"
#include "rules/arithmetic.h"
#include "rules/design_fields.h"
#include "rules/design_limits.h"

namespace korvex {

/// The voltage along the winding at the first resonance is sampled at this
/// many evenly spaced heights, from the base to the top.
inline constexpr std::size_t kVoltageSamples = 21;

/// The bands on the winding unless asked otherwise.
inline constexpr int kDefaultResolution = 48;

/// The base height taken when none is given: a winding on a bench.
inline constexpr float kDefaultBaseHeightIn = 12;

struct FieldInputs {
  float length = 0;    ///< inch, the winding's length
  float diameter = 0;  ///< inch, the winding's diameter
  float turns = 0;
  float wire_diameter = 0;           ///< inch, over the insulation
  float base_height = kNotComputed;  ///< inch, the lowest turn above the floor; kNotComputed for the default
  TopLoadKind top_load = TopLoadKind::None;
  float toroid_major = kNotComputed;     ///< inch, outside diameter
  float toroid_minor = kNotComputed;     ///< inch, tube diameter
  float sphere_diameter = kNotComputed;  ///< inch
  /// inch, the top-load's centre above the winding's top; kNotComputed for
  /// the default: the top-load resting on the top turn.
  float topload_height = kNotComputed;
  float ceiling = kNotComputed;     ///< inch above the floor; kNotComputed for none
  float resolution = kNotComputed;  ///< bands on the winding; kNotComputed for kDefaultResolution
};

struct FieldResults {
  float bare_frequency_khz = kNotComputed;
  float loaded_frequency_khz = kNotComputed;                       ///< without a top-load, kNotComputed
  std::array<float, 2> overtones_khz{kNotComputed, kNotComputed};  ///< of the coil as it stands
  float equivalent_inductance_mh = kNotComputed;                   ///< at the first resonance, from the base current
  float equivalent_capacitance_pf = kNotComputed;
  float topload_isolated_pf = kNotComputed;              ///< alone over the floor
  float topload_in_place_pf = kNotComputed;              ///< its charge per volt on the running coil
  std::array<float, kVoltageSamples> voltage_profile{};  ///< relative to the top's
  float resolution = kNotComputed;                       ///< bands on the winding
  float convergence_pct = kNotComputed;                  ///< the first frequency at this resolution against half of it
  float base_height_in = kNotComputed;                   ///< as used
  float topload_height_in = kNotComputed;                ///< as used
  /// The frequency the coil runs at as it stands: the loaded one with a
  /// top-load, the bare one without.
  float frequency_khz() const;
};

enum class FieldVerdict {
  Accepted,
  NoWire,                ///< neither a gauge nor a wire diameter
  ToroidIncomplete,      ///< a toroid's outside diameter without its tube's, or the other way
  TwoTopLoads,           ///< a toroid and a sphere
  TurnsDoNotFit,         ///< turns times the wire diameter exceed the length
  TubeTooWide,           ///< a toroid's tube wider than half its diameter
  TopLoadInWinding,      ///< the top-load reaches below the winding's top
  CeilingTooLow,         ///< the ceiling not above the coil
  ResolutionOutOfRange,  ///< bands outside field_model_limits(), or not a whole number
  Fault,                 ///< a matrix that should be positive definite was not
  NotReached,            ///< not designed: a step before it refused
};

struct FieldModel {
  FieldInputs inputs;
  /// A model that design_field_model never saw says so, rather than
  /// claiming an accepted design with no results.
  FieldVerdict verdict = FieldVerdict::NotReached;
  FieldResults results;
};

/// The geometry in metres that the inputs describe, with the defaults filled in.
CoilGeometry field_geometry(const FieldInputs& inputs);

/// The checks, then the bare coil, the coil with its top-load, the top-load
/// alone, and the coil as it stands once more at half the resolution.
FieldModel design_field_model(const FieldInputs& inputs);

/// The limits the model checks its inputs against, as --help lists them:
/// the bands on the winding.
std::span<const DesignLimit> field_model_limits();

/// "accepted", "turns-do-not-fit", ... for data output.
std::string_view field_verdict_key(FieldVerdict verdict);

/// The model's words for a refusal (empty text for Accepted).
VerdictMessage field_message(FieldVerdict verdict);

}  // namespace korvex
