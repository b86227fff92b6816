#pragma once
// The dielectrics a flat plate capacitor can be built with: the menu line the
// user picks from, the dielectric constant and the voltage each thousandth of
// an inch of it withstands.

#include <span>
#include <string_view>

namespace korvex::capacitor {

struct Dielectric {
  int choice;  ///< the number typed at the dielectric menu
  const char* menu_line;
  std::string_view word;  ///< the material as a command names it: "polyethylene"
  float constant;         ///< relative permittivity
  float rating_per_mil;   ///< volts per 0.001 inch of thickness
};

/// The six dielectrics in menu order.
std::span<const Dielectric> dielectric_table();

/// The rows' words in the same order, for a command's word option: the
/// index of a word is its row.
std::span<const std::string_view> dielectric_words();

/// The row whose choice equals `choice` exactly, or nullptr: a fraction such as
/// 2.5 names no dielectric.
const Dielectric* find_dielectric(float choice);

}  // namespace korvex::capacitor
