#pragma once
// The dielectrics a flat plate capacitor can be built with: the menu line the
// user picks from, the dielectric constant and the voltage each thousandth of
// an inch of it withstands.

#include <span>

namespace korvex::capacitor {

struct Dielectric {
  int choice;            ///< the number typed at the dielectric menu
  const char* menu_line;
  float constant;        ///< relative permittivity
  float rating_per_mil;  ///< volts per 0.001 inch of thickness
};

/// The six dielectrics in menu order.
std::span<const Dielectric> dielectric_table();

/// The row whose choice equals `choice` exactly, or nullptr: a fraction such as
/// 2.5 names no dielectric.
const Dielectric* find_dielectric(float choice);

}  // namespace korvex::capacitor
