#include "capacitor/capacitor_calc.h"

#include <array>

namespace korvex::capacitor {
namespace {

// The limits of both designs. The least wanted capacitance is compared at its
// written decimal value: an entered 0.002 is a single a little above it, so it
// is accepted.
constexpr DesignLimit kLeastWantedCapacitance{"wanted-capacitance-too-low", "wanted capacitance", LimitSide::AtLeast,
                                              0.002, "uF"};
constexpr DesignLimit kDielectricOfTable{"dielectric-not-in-table",  "dielectric", LimitSide::Rule, 0, {},
                                         "a dielectric of the table"};
// One gap between two plates.
constexpr DesignLimit kLeastPlateCount{"too-few-plates", "plates", LimitSide::AtLeast, 2};
// The band around the wanted capacitance, as factors of it.
constexpr std::string_view kBand = "capacitance";
constexpr std::string_view kOfWanted = "x the wanted capacitance";
constexpr DesignLimit kLowerTolerance{"capacitance-too-low", kBand, LimitSide::AtLeast, 0.9, kOfWanted};
constexpr DesignLimit kUpperTolerance{"capacitance-too-high", kBand, LimitSide::AtMost, 1.1, kOfWanted};
constexpr std::array kFlatLimits{kLeastWantedCapacitance, kDielectricOfTable, kLeastPlateCount, kLowerTolerance,
                                 kUpperTolerance};
constexpr std::array kRolledLimits{kLeastWantedCapacitance, kUpperTolerance, kLowerTolerance};

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first: the
// rolled factor 0.9 as a single makes 90 square inches at 0.002 inch 40499.996
// picofarads instead of 40500. The dielectric constants and ratings come from
// the dielectric table, whose entries are stored singles.
constexpr double kFlatFactor = 0.224;  // picofarads from square inches per inch
constexpr double kRolledFactor = 0.9;  // the same for the rolled polyethylene
constexpr double kPicofaradsPerMicrofarad = 1000000;
constexpr double kMilsPerInch = 1000;
// The rolled capacitor's low density polyethylene, volts per 0.001 inch; it
// takes the place of a dielectric table rating (a single; 200 is exact).
constexpr float kRolledRatingPerMil = 200.f;

bool is_below_least_capacitance(float wanted) { return wanted < kLeastWantedCapacitance.bound; }

// The products with the tolerance factors are compared as computed, without
// rounding them to single.
bool below_band(float capacitance, float wanted) { return kLowerTolerance.bound * wanted > capacitance; }
bool above_band(float capacitance, float wanted) { return kUpperTolerance.bound * wanted < capacitance; }

float plate_area(Steps& s, float overlap_length, float overlap_width) {
  return s.store(double(overlap_length) * overlap_width);
}

float microfarads(Steps& s, float picofarads) { return s.store(double(picofarads) / kPicofaradsPerMicrofarad); }

float flat_plate_capacitance(Steps& s, float dielectric_constant, float area, float thickness, float plate_count) {
  // The gap count is part of the one formula, not a stored step of its own.
  const double gaps = double(plate_count) - 1;
  const float picofarads = s.store(s.divide(kFlatFactor * dielectric_constant * area, thickness) * gaps);
  return microfarads(s, picofarads);
}

float rolled_plate_capacitance(Steps& s, float area, float thickness) {
  const float picofarads = s.store(s.divide(kRolledFactor * area, thickness));
  return microfarads(s, picofarads);
}

float rated_voltage(Steps& s, float thickness, float rating_per_mil) {
  const float mils = s.store(double(thickness) * kMilsPerInch);
  return s.store(double(mils) * rating_per_mil);
}

template <class Design>
Design faulted(Design design, const Steps& s) {
  design.verdict = decltype(design.verdict)::Fault;
  design.fault = s.fault();
  return design;
}

}  // namespace

// ---- The flat plate stack -------------------------------------------------

FlatPlateVerdict check_wanted_capacitance(const FlatPlateInputs& inputs) {
  if (is_below_least_capacitance(inputs.wanted_capacitance)) return FlatPlateVerdict::WantedCapacitanceTooLow;
  return FlatPlateVerdict::Accepted;
}

Fault plate_area_fault(const FlatPlateInputs& inputs) {
  Steps s;
  plate_area(s, inputs.overlap_length, inputs.overlap_width);
  return s.fault();
}

FlatPlateVerdict check_dielectric(const FlatPlateInputs& inputs) {
  if (find_dielectric(inputs.dielectric_choice) == nullptr) return FlatPlateVerdict::DielectricNotInTable;
  return FlatPlateVerdict::Accepted;
}

FlatPlateVerdict check_plate_count(const FlatPlateInputs& inputs) {
  if (inputs.plate_count < kLeastPlateCount.bound) return FlatPlateVerdict::TooFewPlates;
  return FlatPlateVerdict::Accepted;
}

FlatPlateDesign design_flat_plate_capacitor(const FlatPlateInputs& inputs) {
  FlatPlateDesign design;
  design.inputs = inputs;
  design.verdict = check_wanted_capacitance(inputs);
  if (design.verdict != FlatPlateVerdict::Accepted) return design;

  Steps s;
  const float area = plate_area(s, inputs.overlap_length, inputs.overlap_width);
  if (s.faulted()) return faulted(design, s);
  design.verdict = check_dielectric(inputs);
  if (design.verdict != FlatPlateVerdict::Accepted) return design;
  design.dielectric = find_dielectric(inputs.dielectric_choice);
  design.verdict = check_plate_count(inputs);
  if (design.verdict != FlatPlateVerdict::Accepted) return design;

  FlatPlateResults& r = design.results;
  const float capacitance =
      flat_plate_capacitance(s, design.dielectric->constant, area, inputs.dielectric_thickness, inputs.plate_count);
  if (s.faulted()) return faulted(design, s);
  r.capacitance = capacitance;
  if (below_band(r.capacitance, inputs.wanted_capacitance))
    design.verdict = FlatPlateVerdict::CapacitanceTooLow;
  else if (above_band(r.capacitance, inputs.wanted_capacitance))
    design.verdict = FlatPlateVerdict::CapacitanceTooHigh;
  if (design.verdict != FlatPlateVerdict::Accepted) return design;

  const float rating = rated_voltage(s, inputs.dielectric_thickness, design.dielectric->rating_per_mil);
  if (s.faulted()) return faulted(design, s);
  r.rated_voltage = rating;
  return design;
}

std::string_view flat_plate_verdict_key(FlatPlateVerdict verdict) {
  switch (verdict) {
    case FlatPlateVerdict::Accepted: return "accepted";
    case FlatPlateVerdict::WantedCapacitanceTooLow: return "wanted-capacitance-too-low";
    case FlatPlateVerdict::DielectricNotInTable: return "dielectric-not-in-table";
    case FlatPlateVerdict::TooFewPlates: return "too-few-plates";
    case FlatPlateVerdict::CapacitanceTooLow: return "capacitance-too-low";
    case FlatPlateVerdict::CapacitanceTooHigh: return "capacitance-too-high";
    case FlatPlateVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage flat_plate_message(FlatPlateVerdict verdict) {
  switch (verdict) {
    case FlatPlateVerdict::Accepted:
    case FlatPlateVerdict::Fault: return {};
    // The leading blank of the text and the trailing blank of the advice are
    // part of this calculation's wording; the rolled one has neither.
    case FlatPlateVerdict::WantedCapacitanceTooLow:
      return {" NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT",
              "LEVEL IS TOO LOW, VALIDATE INPUTS AND TRY AGAIN THIS PROGRAM REQUIRES AT LEAST .002 U.F.D. "};
    case FlatPlateVerdict::DielectricNotInTable: return {"INVALID INPUT", {}};
    case FlatPlateVerdict::TooFewPlates: return {"YOU NEED AT LEAST TWO PLATES!!", {}};
    case FlatPlateVerdict::CapacitanceTooLow: return {kFlatTooLowMask, {}};
    case FlatPlateVerdict::CapacitanceTooHigh: return {kFlatTooHighMask, {}};
  }
  return {};
}

std::span<const ResultField<FlatPlateDesign>> flat_plate_fields() {
  using F = ResultField<FlatPlateDesign>;
  static constexpr std::array kFields{
      F{"capacitance_uf", [](const FlatPlateDesign& d) { return d.results.capacitance; }},
      F{"rated_voltage_volts", [](const FlatPlateDesign& d) { return d.results.rated_voltage; }},
  };
  return kFields;
}

// ---- The rolled pair of plates --------------------------------------------

Fault plate_area_fault(const RolledPlateInputs& inputs) {
  Steps s;
  plate_area(s, inputs.overlap_length, inputs.overlap_width);
  return s.fault();
}

RolledPlateVerdict check_wanted_capacitance(const RolledPlateInputs& inputs) {
  if (is_below_least_capacitance(inputs.wanted_capacitance)) return RolledPlateVerdict::WantedCapacitanceTooLow;
  return RolledPlateVerdict::Accepted;
}

RolledPlateDesign design_rolled_plate_capacitor(const RolledPlateInputs& inputs) {
  RolledPlateDesign design;
  design.inputs = inputs;
  Steps s;
  const float area = plate_area(s, inputs.overlap_length, inputs.overlap_width);
  if (s.faulted()) return faulted(design, s);
  design.verdict = check_wanted_capacitance(inputs);
  if (design.verdict != RolledPlateVerdict::Accepted) return design;

  RolledPlateResults& r = design.results;
  const float capacitance = rolled_plate_capacitance(s, area, inputs.dielectric_thickness);
  if (s.faulted()) return faulted(design, s);
  r.capacitance = capacitance;
  if (above_band(r.capacitance, inputs.wanted_capacitance))
    design.verdict = RolledPlateVerdict::CapacitanceTooHigh;
  else if (below_band(r.capacitance, inputs.wanted_capacitance))
    design.verdict = RolledPlateVerdict::CapacitanceTooLow;
  if (design.verdict != RolledPlateVerdict::Accepted) return design;

  const float rating = rated_voltage(s, inputs.dielectric_thickness, kRolledRatingPerMil);
  if (s.faulted()) return faulted(design, s);
  r.rated_voltage = rating;
  return design;
}

std::span<const DesignLimit> flat_plate_limits() { return kFlatLimits; }
std::span<const DesignLimit> rolled_plate_limits() { return kRolledLimits; }

std::string_view rolled_plate_verdict_key(RolledPlateVerdict verdict) {
  switch (verdict) {
    case RolledPlateVerdict::Accepted: return "accepted";
    case RolledPlateVerdict::WantedCapacitanceTooLow: return "wanted-capacitance-too-low";
    case RolledPlateVerdict::CapacitanceTooHigh: return "capacitance-too-high";
    case RolledPlateVerdict::CapacitanceTooLow: return "capacitance-too-low";
    case RolledPlateVerdict::Fault: return "numeric-fault";
  }
  return "";
}

VerdictMessage rolled_plate_message(RolledPlateVerdict verdict) {
  switch (verdict) {
    case RolledPlateVerdict::Accepted:
    case RolledPlateVerdict::Fault: return {};
    case RolledPlateVerdict::WantedCapacitanceTooLow:
      return {"NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT",
              "LEVEL IS TOO LOW, PLEASE VALIDATE INPUT AND TRY AGAIN.  THIS PROGRAM REQUIRES AT LEAST .002 U.F.D."};
    case RolledPlateVerdict::CapacitanceTooHigh: return {kRolledTooHighMask, {}};
    case RolledPlateVerdict::CapacitanceTooLow: return {kRolledTooLowMask, {}};
  }
  return {};
}

std::span<const ResultField<RolledPlateDesign>> rolled_plate_fields() {
  using F = ResultField<RolledPlateDesign>;
  static constexpr std::array kFields{
      F{"capacitance_uf", [](const RolledPlateDesign& d) { return d.results.capacitance; }},
      F{"rated_voltage_volts", [](const RolledPlateDesign& d) { return d.results.rated_voltage; }},
  };
  return kFields;
}

}  // namespace korvex::capacitor
