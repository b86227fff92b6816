#pragma once
// Pieces of the flat spiral primary's stream transcripts, row by row.

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvex::testing {

/// The rows joined as stream mode writes them, each ending with "\n".
inline std::string rows(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text.append(line);
    text.push_back('\n');
  }
  return text;
}

/// The title screen down to the blank line before the frequency question.
inline std::string title_rows() {
  return rows({"\f", "                       FLAT SPIRAL PRIMARY CALCULATION", "", "", ""});
}

/// The frequency question (without its leading blank line) and the answer.
inline std::string frequency_rows(std::string_view answer) {
  return rows({"Enter the frequency in Khz. of the secondary coil with terminal",
               "according to program #1 or your actual measurements"}) +
         "? " + std::string(answer) + "\n";
}

inline std::string capacitance_rows(std::string_view answer) {
  return "Enter in u.f.d. the value of the primary capacitor\n? " + std::string(answer) + "\n";
}

/// The second screen, answered without refusals.
inline std::string geometry_rows(std::string_view secondary, std::string_view conductor,
                                 std::string_view spacing, std::string_view clearance) {
  return "\fEnter the diameter of the secondary coil in inches\n? " + std::string(secondary) +
         "\nEnter the diameter of the primary conductor in inches\n? " + std::string(conductor) +
         "\nEnter the turn to turn spacing of the primary in inches\n"
         "(usually equal to the conductor diameter)\n? " +
         std::string(spacing) +
         "\nEnter the spacing in inches between the secondary and the primary inside turn\n"
         "(usually 2-3 times the primary conductor diameter)\n? " +
         std::string(clearance) + "\n";
}

/// The closing prompt with its blank line, answered.
inline std::string closing_rows(std::string_view answer) {
  return "\nDO ANOTHER? Y OR N\n? " + std::string(answer) + "\n";
}

}  // namespace korvex::testing
