#include "capacitor/capacitor_calc.h"

#include "rules/arithmetic.h"

namespace korvex::capacitor {
namespace {

// The constants are written into the formulas, not stored working values, so
// they enter at their decimal value (double), not rounded to single first: the
// rolled factor 0.9 as a single makes 90 square inches at 0.002 inch 40499.996
// picofarads instead of 40500. The dielectric constants and ratings come from
// the dielectric table, whose entries are stored singles.
constexpr double kFlatFactor = 0.224;   // picofarads from square inches per inch
constexpr double kRolledFactor = 0.9;   // the same for the rolled polyethylene
constexpr double kPicofaradsPerMicrofarad = 1000000;
constexpr double kLowerTolerance = 0.9;
constexpr double kUpperTolerance = 1.1;
constexpr double kMilsPerInch = 1000;

double as_double(float value) { return static_cast<double>(value); }

float microfarads(float picofarads) { return store(as_double(picofarads) / kPicofaradsPerMicrofarad); }

}  // namespace

bool is_below_least_capacitance(float wanted) { return wanted < kLeastWantedCapacitance; }

float plate_area(float overlap_length, float overlap_width) {
  return store(as_double(overlap_length) * overlap_width);
}

float flat_plate_capacitance(float dielectric_constant, float plate_area, float dielectric_thickness,
                             float plate_count) {
  // The gap count is part of the one formula, not a stored step of its own.
  const double gaps = as_double(plate_count) - 1;
  const float picofarads =
      store(divide(kFlatFactor * dielectric_constant * plate_area, dielectric_thickness) * gaps);
  return microfarads(picofarads);
}

float rolled_plate_capacitance(float plate_area, float dielectric_thickness) {
  const float picofarads = store(divide(kRolledFactor * plate_area, dielectric_thickness));
  return microfarads(picofarads);
}

Fit fit_to_wanted(float capacitance, float wanted) {
  // The products are compared as computed, without rounding them to single.
  if (kLowerTolerance * wanted > capacitance) return Fit::TooLow;
  if (kUpperTolerance * wanted < capacitance) return Fit::TooHigh;
  return Fit::Accepted;
}

float rated_voltage(float dielectric_thickness, float rating_per_mil) {
  const float mils = store(as_double(dielectric_thickness) * kMilsPerInch);
  return store(as_double(mils) * rating_per_mil);
}

}  // namespace korvex::capacitor
