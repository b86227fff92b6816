#pragma once
// Expected stream-mode text of the capacitor section's fixed screens, for the
// dialogue tests: each row ends with "\n", a clear is "\f", a beep "\a".

#include <initializer_list>
#include <string>
#include <string_view>

namespace korvex::testing {

/// The rows, each followed by a line end.
inline std::string rows(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) {
    text.append(line);
    text.push_back('\n');
  }
  return text;
}

inline const std::string kEntryScreen = rows({
    "\f",
    "                     CAPACITOR CONSTRUCTION/CALCULATION.",
    "",
    "",
    " This program will help you design the primary capacitor",
    "all physical inputs must be entered in inches.",
    " In all cases the dielectric must extend beyond",
    "the plates by at least .25 inch and the unit be submerged in oil.",
    "",
    " You will not receive a final answer until the calculated value of the",
    "capacitor is within 10% of the value you selected.",
    "",
    "Are you building:",
    "",
    "A flat plate capacitor - 1",
    "A rolled plate capacitor - 2",
});

inline const std::string kFlatTitle = rows({
    "\f",
    "                     FLAT PLATE CAPACITOR CALCULATION.",
});

inline const std::string kWantedQuestion = rows({
    "",
    "Enter the recommended maximum capacitance (u.f.d.) your transformer",
    "can handle according to program 2 or the desired value.",
});

inline const std::string kDielectricMenu = rows({
    "Enter type of dielectric:   (polyethlene/polypropylene recommended)",
    "",
    "High density polyethlene - 1",
    "Polypropylene - 2",
    "Standard window glass - 3",
    "Plexiglas - 4",
    "Mica - 5",
    "Mylar - 6",
});

inline const std::string kFlatAdvice = rows({
    "",
    " It is wise not to exceed .0625 inch on the dielectric thickness,",
    "if you need a higher voltage rating, build two or more capacitors at",
    "a higher capacitance level and connect them in series.",
    "",
    "DO YOU WANT A HARD COPY Y OR N",
});

inline const std::string kRolledIntroduction = rows({
    "\f",
    "                        ROLLED CAPACITOR CALCULATION.",
    "",
    " Using only low density polyethylene",
    "a rolled plate capacitor consists of",
    "two plates and dielectric tightly rolled to",
    "create a compact easy to build capacitor.",
    " The plates are made of aluminum flashing",
    "and the unit must be submerged in",
    "oil for proper operation.",
    "",
    "Enter the dielectric thickness in inches",
});

inline const std::string kRolledWantedQuestion = rows({
    "",
    "Enter the maximum capacitance your",
    "transformer can handle in u.f.d.",
    "according to program 2 or the desired amount",
});

/// The overlap questions of both calculations, with the given answers.
inline std::string overlap_questions(std::string_view length, std::string_view width) {
  return rows({
      "Enter the overlapping length of the plates in inches",
      std::string("? ").append(length),
      "",
      "Enter the overlapping width of the plates in inches",
      std::string("? ").append(width),
  });
}

inline const std::string kSheetEnd = "*******************************************************************";

}  // namespace korvex::testing
