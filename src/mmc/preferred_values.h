#pragma once
// The values parts are sold in: the E6 and E12 series of capacitors and
// resistors, and the power ratings of resistors. A bank is built of parts a
// builder can buy, so its bleeder and the units it suggests come from these
// tables. Pure; no I/O.

#include <span>

namespace korvex::mmc {

/// The E12 mantissas, 1.0 to 8.2.
std::span<const double> e12_mantissas();

/// The E6 mantissas, 1.0 to 6.8: the values film capacitors are mostly made in.
std::span<const double> e6_mantissas();

/// The largest E12 value that is not above `most` (any positive finite
/// value); 0 for a value that is not positive and finite.
double e12_at_most(double most);

/// The E6 values (microfarads) from 0.001 to 10 uF, ascending.
std::span<const double> film_capacitances_uf();

/// The DC ratings film capacitors for tank banks are commonly made in, volts,
/// ascending.
std::span<const double> film_voltages_vdc();

/// The power ratings resistors are sold in, watts, ascending.
std::span<const double> resistor_ratings_w();

/// The smallest rating of resistor_ratings_w() that is at least `watts`; above
/// the largest, `watts` rounded up to a whole watt.
double resistor_rating_at_least(double watts);

}  // namespace korvex::mmc
