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

/// The title screen down to the blank line before the frequency question.
inline Rows title_rows() { return {"\f", "                       FLAT SPIRAL PRIMARY CALCULATION", "", "", ""}; }

/// The frequency question (without its leading blank line) and the answer.
inline Rows frequency_rows(std::string_view answer) {
  return {"Enter the frequency in Khz. of the secondary coil with terminal",
          "according to program #1 or your actual measurements", "? " + std::string(answer)};
}

inline Rows capacitance_rows(std::string_view answer) {
  return {"Enter in u.f.d. the value of the primary capacitor", "? " + std::string(answer)};
}

/// The closing prompt with its blank line, answered.
inline Rows closing_rows(std::string_view answer) { return {"", "DO ANOTHER? Y OR N", "? " + std::string(answer)}; }

}  // namespace korvex::testing
