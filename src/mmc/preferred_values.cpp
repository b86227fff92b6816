#include "mmc/preferred_values.h"

#include <array>
#include <cmath>
#include <vector>

namespace korvex::mmc {
namespace {

constexpr std::array<double, 12> kE12{1.0, 1.2, 1.5, 1.8, 2.2, 2.7, 3.3, 3.9, 4.7, 5.6, 6.8, 8.2};
constexpr std::array<double, 6> kE6{1.0, 1.5, 2.2, 3.3, 4.7, 6.8};
constexpr std::array<double, 10> kFilmVoltages{630, 1000, 1200, 1250, 1500, 1600, 2000, 2500, 3000, 4000};
constexpr std::array<double, 11> kResistorRatings{0.125, 0.25, 0.5, 1, 2, 3, 5, 10, 25, 50, 100};

// A mantissa read back from a value divided by its decade is a rounding away
// from the table's own: 4.7 MOhm / 10^6 may come out as 4.6999999.
constexpr double kRelativeSlack = 1e-9;

}  // namespace

std::span<const double> e12_mantissas() { return kE12; }
std::span<const double> e6_mantissas() { return kE6; }

double e12_at_most(double most) {
  if (!(most > 0) || !std::isfinite(most)) return 0;
  double decade = std::pow(10.0, std::floor(std::log10(most)));
  // log10 of a value just below a power of ten can round up to it.
  if (decade > most * (1 + kRelativeSlack)) decade /= 10;
  double best = 0;
  for (const double mantissa : kE12) {
    if (mantissa * decade <= most * (1 + kRelativeSlack)) best = mantissa * decade;
  }
  // The decade's own 1.0 is always at most `most`; the loop found it or more.
  return best;
}

std::span<const double> film_capacitances_uf() {
  static const std::vector<double> values = [] {
    // The four decades from 0.001 to 1 uF, each the one before times ten,
    // then 10 uF on its own.
    constexpr int kDecades = 4;
    std::vector<double> made;
    double decade = 0.001;
    for (int i = 0; i < kDecades; ++i) {
      for (const double mantissa : kE6) made.push_back(mantissa * decade);
      decade *= 10;
    }
    made.push_back(10);
    return made;
  }();
  return values;
}

std::span<const double> film_voltages_vdc() { return kFilmVoltages; }

std::span<const double> resistor_ratings_w() { return kResistorRatings; }

double resistor_rating_at_least(double watts) {
  for (const double rating : kResistorRatings) {
    if (rating >= watts) return rating;
  }
  return std::ceil(watts);
}

}  // namespace korvex::mmc
