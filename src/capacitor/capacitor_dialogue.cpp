#include "capacitor/capacitor_dialogue.h"

#include <string>

#include "frame/console.h"
#include "rules/number_format.h"
#include "rules/number_input.h"

namespace korvex::capacitor {
namespace {

float ask(Console& con, std::string_view question) {
  con.line(question);
  return con.ask_number();
}

std::string total_capacitance_line(float capacitance) {
  return format_masked(kTotalCapacitanceMask, {capacitance});
}

}  // namespace

bool aborted(Console& con, float answer) {
  if (answer != 0) return false;
  con.line("ABORTED");
  return true;
}

float ask_overlap_length(Console& con) { return ask(con, "Enter the overlapping length of the plates in inches"); }

float ask_overlap_width(Console& con) { return ask(con, "Enter the overlapping width of the plates in inches"); }

float ask_dielectric_thickness(Console& con) { return ask(con, "Enter the dielectric thickness in inches"); }

void show_total_capacitance(Console& con, float capacitance) { con.line(total_capacitance_line(capacitance)); }

void print_total_capacitance(HardCopy& printer, float capacitance) {
  printer.line(total_capacitance_line(capacitance));
}

bool hard_copy_wanted(Console& con) {
  con.line("DO YOU WANT A HARD COPY Y OR N");
  return is_yes(con.ask_answer());
}

}  // namespace korvex::capacitor
