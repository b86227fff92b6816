#pragma once
// The capacitor formulas: the capacitance of a flat plate stack and of a
// rolled pair of plates, the +-10 % test against the wanted capacitance, and
// the voltage rating of the dielectric. Pure; every stored step is rounded to
// single precision and a result that does not fit raises a NumericFault.

namespace korvex::capacitor {

/// The smallest wanted capacitance a design is made for, in microfarads, at
/// its written decimal value; an entered 0.002 is a single a little above it.
inline constexpr double kLeastWantedCapacitance = 0.002;
/// A stack needs at least one gap between two plates.
inline constexpr float kLeastPlateCount = 2.f;
/// The rolled capacitor's low density polyethylene, volts per 0.001 inch; it
/// takes the place of a dielectric table rating (a single; 200 is exact).
inline constexpr float kRolledRatingPerMil = 200.f;

/// True for a wanted capacitance (uF) below the smallest one designed for.
bool is_below_least_capacitance(float wanted);

/// The overlap of the plates in square inches.
float plate_area(float overlap_length, float overlap_width);

/// The capacitance in uF of `plate_count` flat plates (plate_count - 1 gaps,
/// a fractional count giving a fractional gap count) with the dielectric
/// between them; lengths in inches.
float flat_plate_capacitance(float dielectric_constant, float plate_area, float dielectric_thickness,
                             float plate_count);

/// The capacitance in uF of two plates rolled up with low density
/// polyethylene between them; lengths in inches.
float rolled_plate_capacitance(float plate_area, float dielectric_thickness);

/// Where a capacitance lies against the wanted one.
enum class Fit { TooLow, Accepted, TooHigh };

/// Accepted from 0.9 to 1.1 times the wanted capacitance, both ends included.
Fit fit_to_wanted(float capacitance, float wanted);

/// The working voltage of a dielectric of the given thickness (inches).
float rated_voltage(float dielectric_thickness, float rating_per_mil);

}  // namespace korvex::capacitor
