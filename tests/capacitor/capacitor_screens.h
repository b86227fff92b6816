/*
 * Holds the fixed text of the capacitor dialogues in pieces that end where an answer is typed, so
 * that an expected transcript can be built by joining them with the answers of a script. The
 * constants contain no "? " prompt, answer or beep, and these have to be added between the pieces;
 * only overlap_questions puts in prompts and answers itself. Pieces that begin with a clear start
 * a new screen, and the others carry on below what is already there.
 */
#pragma once
// Expected stream-mode text of the capacitor section's fixed screens, for the
// dialogue tests: each row ends with "\n", a clear is "\f", a beep "\a".

#include <string>
#include <string_view>

namespace korvex::testing {

// The newline straight after the clear leaves row 1 blank, so the title falls on row 2. Its 21
// leading spaces put the first letter in column 22, the cell whose colour the entry screen test
// reads.
inline const std::string kEntryScreen =
    "\f\n"
    "                     CAPACITOR CONSTRUCTION/CALCULATION.\n"
    "\n"
    "\n"
    " This program will help you design the primary capacitor\n"
    "all physical inputs must be entered in inches.\n"
    " In all cases the dielectric must extend beyond\n"
    "the plates by at least .25 inch and the unit be submerged in oil.\n"
    "\n"
    " You will not receive a final answer until the calculated value of the\n"
    "capacitor is within 10% of the value you selected.\n"
    "\n"
    "Are you building:\n"
    "\n"
    "A flat plate capacitor - 1\n"
    "A rolled plate capacitor - 2\n";

inline const std::string kFlatTitle =
    "\f\n"
    "                     FLAT PLATE CAPACITOR CALCULATION.\n";

inline const std::string kWantedQuestion =
    "\n"
    "Enter the recommended maximum capacitance (u.f.d.) your transformer\n"
    "can handle according to program 2 or the desired value.\n";

// The six choice rows match, letter for letter, the menu_line values expected in
// dielectric_table_test.cpp, spelling included, so a change of wording has to be made in both
// places.
inline const std::string kDielectricMenu =
    "Enter type of dielectric:   (polyethlene/polypropylene recommended)\n"
    "\n"
    "High density polyethlene - 1\n"
    "Polypropylene - 2\n"
    "Standard window glass - 3\n"
    "Plexiglas - 4\n"
    "Mica - 5\n"
    "Mylar - 6\n";

inline const std::string kFlatAdvice =
    "\n"
    " It is wise not to exceed .0625 inch on the dielectric thickness,\n"
    "if you need a higher voltage rating, build two or more capacitors at\n"
    "a higher capacitance level and connect them in series.\n"
    "\n"
    "DO YOU WANT A HARD COPY Y OR N\n";

inline const std::string kRolledIntroduction =
    "\f\n"
    "                        ROLLED CAPACITOR CALCULATION.\n"
    "\n"
    " Using only low density polyethylene\n"
    "a rolled plate capacitor consists of\n"
    "two plates and dielectric tightly rolled to\n"
    "create a compact easy to build capacitor.\n"
    " The plates are made of aluminum flashing\n"
    "and the unit must be submerged in\n"
    "oil for proper operation.\n"
    "\n"
    "Enter the dielectric thickness in inches\n";

inline const std::string kRolledWantedQuestion =
    "\n"
    "Enter the maximum capacitance your\n"
    "transformer can handle in u.f.d.\n"
    "according to program 2 or the desired amount\n";

/// The overlap questions of both calculations, with the given answers.
inline std::string overlap_questions(std::string_view length, std::string_view width) {
  // The newline after the length ends the answer's row and the next one leaves a blank row before
  // the second question: "25" and "10" give "? 25", a blank row, the width question, then "? 10".
  return "Enter the overlapping length of the plates in inches\n? " + std::string(length) +
         "\n\nEnter the overlapping width of the plates in inches\n? " + std::string(width) + "\n";
}

}  // namespace korvex::testing
