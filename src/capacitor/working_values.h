#pragma once
// The working values of the capacitor section. Zero when the section is
// entered from the main menu; kept from one pass of the section to the next.

namespace korvex::capacitor {

struct WorkingValues {
  float type_answer = 0;           ///< flat plate (1) or rolled (2), as typed
  float wanted_capacitance = 0;    ///< uF
  float overlap_length = 0;        ///< inch
  float overlap_width = 0;         ///< inch
  float plate_area = 0;            ///< square inch
  float dielectric_choice = 0;     ///< as typed at the dielectric menu
  float dielectric_constant = 0;
  float dielectric_thickness = 0;  ///< inch
  float plate_count = 0;           ///< as typed; a fraction is allowed
  float capacitance = 0;           ///< uF
  float rating_per_mil = 0;        ///< volts per 0.001 inch
  float rated_voltage = 0;         ///< volt
};

}  // namespace korvex::capacitor
