/*
 * Puts the prompts common to both capacitor dialogues, each written just before its answer is
 * read; numbers return through the reference parameters, and the result tells the caller whether
 * to go on.
 */
#include "capacitor/capacitor_dialogue.h"

#include "frame/console.h"
#include "frame/dialogue.h"
#include "rules/number_input.h"

namespace korvex::capacitor {

bool ask_overlap(Console& con, float& length, float& width) {
  con.line("Enter the overlapping length of the plates in inches");
  // Zero for the length ends here, before the width is asked.
  if (!ask_number_or_abort(con, length)) return false;
  con.line();
  con.line("Enter the overlapping width of the plates in inches");
  return ask_number_or_abort(con, width);
}

bool ask_dielectric_thickness(Console& con, float& thickness) {
  con.line("Enter the dielectric thickness in inches");
  return ask_number_or_abort(con, thickness);
}

bool hard_copy_wanted(Console& con) {
  con.line();
  con.line("DO YOU WANT A HARD COPY Y OR N");
  return is_yes(con.ask_answer());
}

}  // namespace korvex::capacitor
