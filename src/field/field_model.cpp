/*
 * Takes a coil in inches through checks, field solutions and conversion to display units.
 * design_field_model first builds the metric geometry, because the checks read both it and the raw
 * inputs, and nothing is solved until they pass. Up to three solutions follow: the bare coil, the
 * coil with its top-load, and the coil as it stands at half the bands to measure convergence.
 * Missing inputs travel as NaN, so each stage tests for it before using an optional value. A
 * refused model keeps its inputs and verdict, with the results left at their defaults.
 */
#include "field/field_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "field/winding_capacitance.h"
#include "field/winding_inductance.h"
#include "field/winding_resonance.h"

namespace korvex {
namespace {

constexpr double kMetresPerInch = 0.0254;

// The bands on the winding the model is solved with. One verdict covers the
// three, so a refusal does not say which of them it broke.
constexpr std::string_view kResolution = "resolution";
constexpr DesignLimit kLeastBands{"resolution-out-of-range", kResolution, LimitSide::AtLeast, 16};
constexpr DesignLimit kMostBands{"resolution-out-of-range", kResolution, LimitSide::AtMost, 256};
constexpr DesignLimit kWholeBands{"resolution-out-of-range", kResolution, LimitSide::Rule, 0, {},
                                  "a whole number of bands"};
// The list returned by field_model_limits. The check uses the first two through holds() and tests
// for a whole number itself, so a change to that rule belongs in both places.
constexpr std::array kLimits{kLeastBands, kMostBands, kWholeBands};

// The panels on a top-load for `bands` on the winding: half as many, and
// never fewer than 16.
int top_load_panels(int bands) { return std::max(16, bands / 2); }

// Both matrices must be built with the same number of bands, since winding_modes combines them.
WindingModes solve(const CoilGeometry& coil, int bands) {
  const NodeCapacitance c = node_capacitance(coil, bands, top_load_panels(bands));
  const Eigen::MatrixXd l = band_inductance(coil.radius, coil.length, coil.turns, bands);
  return winding_modes(l, c.nodes, c.top_load);
}

float khz(double hz) { return static_cast<float>(hz / 1000); }

// Returns the first rule broken, so the order decides which message the user sees. Missing values
// are tested first because a comparison with NaN is false and would let them through the later
// checks.
FieldVerdict check(const FieldInputs& in, const CoilGeometry& coil) {
  if (std::isnan(in.wire_diameter) || std::isnan(in.turns)) return FieldVerdict::NoWire;
  if (in.top_load == TopLoadKind::Toroid && (std::isnan(in.toroid_major) || std::isnan(in.toroid_minor))) {
    return FieldVerdict::ToroidIncomplete;
  }
  // field_inputs picks the toroid when both shapes are given, so a sphere diameter left beside it
  // shows that two were asked for.
  if (in.top_load == TopLoadKind::Toroid && !std::isnan(in.sphere_diameter)) return FieldVerdict::TwoTopLoads;
  // A close-wound count is the length divided by the wire and kept as a float, so multiplying back
  // can slightly exceed the length. The allowance of one part in a million accepts that rounding.
  if (double(in.turns) * in.wire_diameter > double(in.length) * (1 + 1e-6)) return FieldVerdict::TurnsDoNotFit;
  const TopLoad& top = coil.top_load;
  // In diameters this is a tube wider than half the outside: 10 and 6 inches give radii of 2 and 3
  // and are refused, while 10 and 5 give 2.5 and 2.5 and pass.
  if (top.kind == TopLoadKind::Toroid && top.minor_radius > top.major_radius) return FieldVerdict::TubeTooWide;
  // A top-load resting on the winding has its lowest point computed as top + radius - radius,
  // which may round to just below the top; a nanometre of slack accepts it.
  if (top.kind != TopLoadKind::None && top_load_bottom(top) < coil.top() - 1e-9) return FieldVerdict::TopLoadInWinding;
  if (coil.ceiling > 0) {
    const double highest = top.kind == TopLoadKind::None ? coil.top() : std::max(coil.top(), top_load_top(top));
    // A ceiling that just touches the highest point is refused too.
    if (coil.ceiling <= highest) return FieldVerdict::CeilingTooLow;
  }
  if (!std::isnan(in.resolution) && (!kLeastBands.holds(in.resolution) || !kMostBands.holds(in.resolution) ||
                                     in.resolution != std::floor(in.resolution))) {
    return FieldVerdict::ResolutionOutOfRange;
  }
  return FieldVerdict::Accepted;
}

}  // namespace

float FieldResults::frequency_khz() const {
  return std::isnan(loaded_frequency_khz) ? bare_frequency_khz : loaded_frequency_khz;
}

// Runs before the checks, so it must accept missing values: an absent wire or turns count simply
// passes through as NaN and is refused afterwards.
CoilGeometry field_geometry(const FieldInputs& in) {
  CoilGeometry coil;
  coil.radius = double(in.diameter) / 2 * kMetresPerInch;
  coil.length = double(in.length) * kMetresPerInch;
  coil.bottom = double(std::isnan(in.base_height) ? kDefaultBaseHeightIn : in.base_height) * kMetresPerInch;
  coil.turns = in.turns;
  coil.ceiling = std::isnan(in.ceiling) ? 0 : double(in.ceiling) * kMetresPerInch;
  TopLoad& top = coil.top_load;
  top.kind = in.top_load;
  switch (in.top_load) {
    case TopLoadKind::Toroid:
      // From the outside diameter and the tube's: the tube's centre circle.
      top.minor_radius = double(in.toroid_minor) / 2 * kMetresPerInch;
      // For a toroid of 10 inches outside with a 3 inch tube, the tube radius is 1.5 inches and
      // the centre circle's radius 5 - 1.5 = 3.5 inches.
      top.major_radius = (double(in.toroid_major) / 2 - double(in.toroid_minor) / 2) * kMetresPerInch;
      break;
    case TopLoadKind::Sphere: top.minor_radius = double(in.sphere_diameter) / 2 * kMetresPerInch; break;
    case TopLoadKind::None: break;
  }
  if (top.kind != TopLoadKind::None) {
    // By default the centre lies one minor radius above the winding, which puts the lowest point
    // exactly at its top.
    const double above = std::isnan(in.topload_height) ? top.minor_radius : double(in.topload_height) * kMetresPerInch;
    top.centre_height = coil.top() + above;
  }
  return coil;
}

FieldModel design_field_model(const FieldInputs& inputs) {
  FieldModel model;
  model.inputs = inputs;
  const CoilGeometry coil = field_geometry(inputs);
  model.verdict = check(inputs, coil);
  if (model.verdict != FieldVerdict::Accepted) return model;

  FieldResults& r = model.results;
  // The cast loses nothing, because the check has already required a whole number from 16 to 256.
  const int bands = std::isnan(inputs.resolution) ? kDefaultResolution : static_cast<int>(inputs.resolution);
  CoilGeometry bare = coil;
  bare.top_load = {};
  const bool loaded = coil.top_load.kind != TopLoadKind::None;
  const WindingModes bare_modes = solve(bare, bands);
  // Without a top-load the coil as it stands is the bare coil, so its solution is reused rather
  // than computed twice.
  const WindingModes modes = loaded ? solve(coil, bands) : bare_modes;
  const WindingModes half = solve(loaded ? coil : bare, bands / 2);
  // Tested before any frequency is read, so a fault in one solution leaves no partial results.
  if (!bare_modes.solved || !modes.solved || !half.solved) {
    model.verdict = FieldVerdict::Fault;
    return model;
  }
  r.bare_frequency_khz = khz(bare_modes.frequencies[0]);
  if (loaded) {
    r.loaded_frequency_khz = khz(modes.frequencies[0]);
    r.topload_isolated_pf =
        static_cast<float>(isolated_capacitance(coil.top_load, coil.ceiling, top_load_panels(bands)) * 1e12);
    r.topload_in_place_pf = static_cast<float>(modes.top_load_in_place * 1e12);
  }
  r.overtones_khz = {khz(modes.frequencies[1]), khz(modes.frequencies[2])};
  r.equivalent_inductance_mh = static_cast<float>(modes.equivalent_inductance * 1e3);
  r.equivalent_capacitance_pf = static_cast<float>(modes.equivalent_capacitance * 1e12);
  // The nodes are the band tops; the base is at 0 V.
  for (std::size_t i = 0; i < kVoltageSamples; ++i) {
    // The sample's height counted in bands. With 48 bands the 21 samples are 2.4 bands apart, so
    // sample 1 lies between the tops of bands 2 and 3 and takes 0.4 of the way from first_mode(1)
    // to first_mode(2).
    const double at = static_cast<double>(i) / (kVoltageSamples - 1) * bands;
    // The last sample falls exactly on the top, where the index would be one past the last band;
    // holding it at bands - 1 gives a weight of 1 and the top node's own value.
    const int below = std::min(static_cast<int>(at), bands - 1);
    const double lower = below == 0 ? 0 : modes.first_mode(below - 1);
    const double upper = modes.first_mode(below);
    r.voltage_profile[i] = static_cast<float>(lower + (at - below) * (upper - lower));
  }
  r.resolution = static_cast<float>(bands);
  // Positive when the coarser solution lies higher: 205 kHz at half the bands against 200 kHz
  // gives 2.5.
  r.convergence_pct = static_cast<float>(100 * (half.frequencies[0] - modes.frequencies[0]) / modes.frequencies[0]);
  r.base_height_in = std::isnan(inputs.base_height) ? kDefaultBaseHeightIn : inputs.base_height;
  // Worked back from the geometry, so that a height filled in by default is reported as well.
  if (loaded) r.topload_height_in = static_cast<float>((coil.top_load.centre_height - coil.top()) / kMetresPerInch);
  return model;
}

std::span<const DesignLimit> field_model_limits() { return kLimits; }

// These words go into data output, so readers may depend on them. The switch has no default label,
// which lets a compiler warn when a new verdict has no word.
std::string_view field_verdict_key(FieldVerdict verdict) {
  switch (verdict) {
    case FieldVerdict::Accepted: return "accepted";
    case FieldVerdict::NoWire: return "no-wire";
    case FieldVerdict::ToroidIncomplete: return "toroid-incomplete";
    case FieldVerdict::TwoTopLoads: return "two-top-loads";
    case FieldVerdict::TurnsDoNotFit: return "turns-do-not-fit";
    case FieldVerdict::TubeTooWide: return "tube-too-wide";
    case FieldVerdict::TopLoadInWinding: return "top-load-in-winding";
    case FieldVerdict::CeilingTooLow: return "ceiling-too-low";
    case FieldVerdict::ResolutionOutOfRange: return "resolution-out-of-range";
    case FieldVerdict::Fault: return "numeric-fault";
    case FieldVerdict::NotReached: return "not-reached";
  }
  return "";
}

// The second text is a hint on how to put things right, empty where there is none. NotReached
// gives no text either, like Accepted.
VerdictMessage field_message(FieldVerdict verdict) {
  switch (verdict) {
    case FieldVerdict::Accepted: return {};
    case FieldVerdict::NoWire: return {"THE FIELD MODEL NEEDS THE WIRE: --gauge OR --wire-diameter.", {}};
    case FieldVerdict::ToroidIncomplete: return {"A TOROID NEEDS BOTH DIAMETERS: --toroid MAJOR,MINOR.", {}};
    case FieldVerdict::TwoTopLoads: return {"ONE TOP-LOAD AT A TIME: A TOROID OR A SPHERE.", {}};
    case FieldVerdict::TurnsDoNotFit:
      return {"THE TURNS DO NOT FIT ON THE WINDING LENGTH WITH THIS WIRE DIAMETER.", {}};
    case FieldVerdict::TubeTooWide: return {"THE TOROID'S TUBE IS WIDER THAN HALF ITS OUTSIDE DIAMETER.", {}};
    case FieldVerdict::TopLoadInWinding:
      return {"THE TOP-LOAD REACHES BELOW THE TOP OF THE WINDING.", "RAISE IT WITH --topload-height."};
    case FieldVerdict::CeilingTooLow: return {"THE CEILING IS NOT ABOVE THE COIL.", {}};
    case FieldVerdict::ResolutionOutOfRange:
      // The range is written out here and must change together with kLeastBands and kMostBands.
      return {"THE RESOLUTION MUST BE A WHOLE NUMBER OF BANDS FROM 16 TO 256.", {}};
    case FieldVerdict::Fault: return {"THE FIELD MODEL FOUND NO RESONANCE FOR THIS GEOMETRY.", {}};
    case FieldVerdict::NotReached: return {};
  }
  return {};
}

}  // namespace korvex
