#pragma once
// The rolled plate capacitor dialogue: two aluminum plates rolled up with low
// density polyethylene between them. The user changes the plate overlap until
// its capacitance comes within 10 % of the wanted one.

namespace korvex {

class Console;

/// One rolled calculation. Ends with the blank line that comes before the
/// section's closing question on this path.
void RolledPlateCapacitor(Console& con);

}  // namespace korvex
