#pragma once
// The flat plate capacitor dialogue: wanted capacitance, plate overlap,
// dielectric and thickness, then the plate count until the stack comes within
// 10 % of the wanted capacitance; the result, the rating and the sheet.

namespace korvex {

class Console;
namespace capacitor {
struct WorkingValues;
}

/// One flat plate calculation on the section's working values. Ends where the
/// section's closing question follows: after the hard copy offer, "ABORTED"
/// or the message of a result that is not a finite number.
void FlatPlateCapacitor(Console& con, capacitor::WorkingValues& values);

}  // namespace korvex
