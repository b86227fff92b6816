#include "capacitor/capacitor_calc.h"

#include "rules/arithmetic.h"

namespace korvex::capacitor {
namespace {

// Constants are single-precision values, as the working values are.
constexpr float kFlatFactor = 0.224f;   // picofarads from square inches per inch
constexpr float kRolledFactor = 0.9f;   // the same for the rolled polyethylene
constexpr float kPicofaradsPerMicrofarad = 1000000.f;
constexpr float kLowerTolerance = 0.9f;
constexpr float kUpperTolerance = 1.1f;
constexpr float kMilsPerInch = 1000.f;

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
      store(divide(as_double(kFlatFactor) * dielectric_constant * plate_area, dielectric_thickness) * gaps);
  return microfarads(picofarads);
}

float rolled_plate_capacitance(float plate_area, float dielectric_thickness) {
  const float picofarads = store(divide(as_double(kRolledFactor) * plate_area, dielectric_thickness));
  return microfarads(picofarads);
}

Fit fit_to_wanted(float capacitance, float wanted) {
  // The products are compared as computed, without rounding them to single.
  if (as_double(kLowerTolerance) * wanted > capacitance) return Fit::TooLow;
  if (as_double(kUpperTolerance) * wanted < capacitance) return Fit::TooHigh;
  return Fit::Accepted;
}

float rated_voltage(float dielectric_thickness, float rating_per_mil) {
  const float mils = store(as_double(dielectric_thickness) * kMilsPerInch);
  return store(as_double(mils) * rating_per_mil);
}

}  // namespace korvex::capacitor
