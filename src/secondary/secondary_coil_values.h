#pragma once
// The working values of the secondary coil section. Value-initialised (all
// zero, answers empty) on entry from the main menu; kept from one pass of the
// section to the next, where each is entered or computed again before use.

#include <string>

#include "secondary/secondary_coil_calc.h"

namespace korvex {

struct SecondaryCoilValues {
  float length;         ///< inch, winding length as entered
  float diameter;       ///< inch, winding diameter as entered
  float gauge;          ///< as entered, before it is tested
  float wire_diameter;  ///< inch, of the accepted gauge
  float gauge_number;   ///< the accepted gauge
  SecondaryCoilResults results;
  std::string low_inductance_answer;
  std::string hard_copy_answer;
  std::string closing_answer;
};

}  // namespace korvex
