#pragma once
// The questions the flat plate and the rolled dialogues share: the plate
// overlap, the dielectric thickness and the hard copy offer.

namespace korvex {
class Console;
}  // namespace korvex

namespace korvex::capacitor {

/// The overlapping length, a blank line, the overlapping width. False, after
/// "ABORTED", when either is 0.
bool ask_overlap(Console& con, float& length, float& width);

/// The dielectric thickness. False, after "ABORTED", when it is 0.
bool ask_dielectric_thickness(Console& con, float& thickness);

/// A blank line, "DO YOU WANT A HARD COPY Y OR N" and a yes to it.
bool hard_copy_wanted(Console& con);

}  // namespace korvex::capacitor
