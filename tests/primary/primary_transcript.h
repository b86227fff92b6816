#pragma once
// The rows of the flat spiral primary's stream transcripts, piece by piece,
// to compare with testing::rows_of of a session's transcript.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace korvex::testing {

using Rows = std::vector<std::string>;

/// The pieces one after the other.
inline Rows joined(std::initializer_list<Rows> pieces) {
  Rows all;
  for (const Rows& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

/// The rows with the warning beep in front of their first: a beep sounds at
/// the end of the row before, so its character starts the next row.
inline Rows beeped(Rows rows) {
  rows.front().insert(0, "\a");
  return rows;
}

/// The title screen down to the blank line before the frequency question.
inline Rows title_rows() {
  return {"\f", "                       FLAT SPIRAL PRIMARY CALCULATION", "", "", ""};
}

/// The frequency question (without its leading blank line) and the answer.
inline Rows frequency_rows(std::string_view answer) {
  return {"Enter the frequency in Khz. of the secondary coil with terminal",
          "according to program #1 or your actual measurements", "? " + std::string(answer)};
}

inline Rows capacitance_rows(std::string_view answer) {
  return {"Enter in u.f.d. the value of the primary capacitor", "? " + std::string(answer)};
}

inline Rows spacing_rows(std::string_view answer) {
  return {"Enter the turn to turn spacing of the primary in inches",
          "(usually equal to the conductor diameter)", "? " + std::string(answer)};
}

inline Rows clearance_rows(std::string_view answer) {
  return {"Enter the spacing in inches between the secondary and the primary inside turn",
          "(usually 2-3 times the primary conductor diameter)", "? " + std::string(answer)};
}

/// The first screen answered without refusals, down to the capacitance.
inline Rows resonance_rows(std::string_view frequency, std::string_view capacitance) {
  return joined({title_rows(), frequency_rows(frequency), {""}, capacitance_rows(capacitance)});
}

/// The second screen, answered without refusals.
inline Rows geometry_rows(std::string_view secondary, std::string_view conductor, std::string_view spacing,
                          std::string_view clearance) {
  return joined({{"\fEnter the diameter of the secondary coil in inches", "? " + std::string(secondary),
                  "Enter the diameter of the primary conductor in inches", "? " + std::string(conductor)},
                 spacing_rows(spacing),
                 clearance_rows(clearance)});
}

/// The closing prompt with its blank line, answered.
inline Rows closing_rows(std::string_view answer) { return {"", "DO ANOTHER? Y OR N", "? " + std::string(answer)}; }

}  // namespace korvex::testing
