#pragma once
// The secondary winding drawn at full size, seen from the side. Pure; no I/O.

#include <string>

#include "secondary/secondary_coil_calc.h"

namespace korvex {

/// The closest turns drawn one by one: a wire of 0.03 inch (gauge 20) or
/// thicker makes stripes a print shows apart; finer wire is drawn as a
/// hatched band.
inline constexpr float kLeastDrawnWireDiameter = 0.03f;

/// The SVG text of an accepted design's winding at 1:1: the form (id "form")
/// of the entered diameter standing upright, the winding on it (id "winding",
/// the winding length tall and two wire diameters wider than the form) drawn
/// as its turns (group "turns") or as a hatched band, the form's diameter and
/// the winding length dimensioned with the report's figures, a label with the
/// turns, the gauge, the wire length and the resonant frequency, and the title
/// block with the scale square.
std::string secondary_coil_drawing(const SecondaryCoil& coil);

}  // namespace korvex
