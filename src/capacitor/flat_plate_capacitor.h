#pragma once
// The flat plate capacitor dialogue: wanted capacitance, plate overlap,
// dielectric and thickness, then the plate count until the stack comes within
// 10 % of the wanted capacitance; the result, the rating and the sheet.

namespace korvex {

class Console;

/// One flat plate calculation. Ends where the section's closing question
/// follows: after the hard copy offer, "ABORTED" or a numeric fault's message.
void FlatPlateCapacitor(Console& con);

}  // namespace korvex
