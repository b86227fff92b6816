#pragma once
// Pieces the flat plate and the rolled dialogues share: the abort on 0, the
// overlap and thickness questions, the result line and the hard copy offer.

#include <string_view>

namespace korvex {
class Console;
class HardCopy;
}  // namespace korvex

namespace korvex::capacitor {

/// The result mask, on the screen and on both printed sheets.
inline constexpr std::string_view kTotalCapacitanceMask = "The total capacitance of this unit is #.### u.f.d.";
/// The last line of both printed sheets: 67 asterisks.
inline constexpr std::string_view kSheetEnd =
    "*******************************************************************";

/// True, after printing "ABORTED", when the answer is 0.
bool aborted(Console& con, float answer);

/// Prints the question, then reads the answer.
float ask_overlap_length(Console& con);
float ask_overlap_width(Console& con);
float ask_dielectric_thickness(Console& con);

/// "The total capacitance of this unit is #.### u.f.d." filled with `capacitance`.
void show_total_capacitance(Console& con, float capacitance);
void print_total_capacitance(HardCopy& printer, float capacitance);

/// "DO YOU WANT A HARD COPY Y OR N" and a yes to it.
bool hard_copy_wanted(Console& con);

}  // namespace korvex::capacitor
