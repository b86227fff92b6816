/*
 * Turns one finished PrimaryTuning into text and computes nothing of the coil itself. The report
 * and the sheet send lines to a LineOutput and share the same tap figures, which the sheet puts in
 * capitals, while the JSON is appended to a string the caller owns. A NaN steers the wording: in a
 * tap's turns it means the wound coil cannot reach that tap, and in reaches_down_to it means the
 * whole range is held. The schema is written by hand beside the JSON writer, so a key changed in
 * one has to be changed in the other.
 */
#include "primary/primary_tuning_report.h"

#include <cctype>
#include <cmath>

#include "command/data_format.h"
#include "rules/number_format.h"

namespace korvex {
namespace {

// The column the tap's figures start at, after its label.
constexpr Column kTapFigures{13};

std::string tap_figures(const PrimaryTap& tap) {
  // Turns and conductor length are both kNotComputed for such a tap, so the frequency is the one
  // figure left to print.
  if (std::isnan(tap.turns)) return format_masked(kTapBeyondMask, {tap.frequency});
  // The masks keep fixed widths, so the taps line up: 212.4, 14.12 and 812.3 give " 212.4 Khz. at
  // 14.12 turns,   812.3 inches of conductor".
  return format_masked(kTapLineMask, {tap.frequency, tap.turns, tap.conductor_length});
}

std::string capitals(std::string text) {
  // The cast to unsigned char comes first because std::toupper is undefined for a negative char
  // other than EOF.
  for (char& ch : text) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return text;
}

// A measured tap is in the list just when the coil has a measured frequency, which then is the one
// the primary is tuned to; its presence stands in for a flag.
bool tuned_to_measured(const PrimaryTuning& tuning) { return tuning.tap(TapRole::Measured) != nullptr; }

// "  try --spacing 0.61 (the narrowest that holds the range in 15 turns)".
std::string suggestion_line(const TuningSuggestion& suggestion) {
  std::string line = "  try --";
  line += suggestion.option;
  line += ' ';
  append_shortest(line, suggestion.value);
  line += " (";
  line += suggestion.reason;
  line += ')';
  return line;
}

// Writes the key and its colon; the comma between members is left to the caller.
void append_key(std::string& out, std::string_view key) {
  append_json_string(out, key);
  out += ':';
}

}  // namespace

std::string_view tap_label(TapRole role) {
  switch (role) {
    case TapRole::Computed: return "quiet";
    case TapRole::Measured: return "measured";
    case TapRole::Running: return "running";
    case TapRole::Low: return "range low";
    case TapRole::High: return "range high";
  }
  // Reached by a value outside the enumerators; with no default case, compilers can warn when a
  // new role lacks a label.
  return "";
}

void write_primary_tuning_report(LineOutput& out, const PrimaryTuning& tuning) {
  if (tuning.verdict != TuningVerdict::Accepted) return;
  out.line("Tuned to", tuning.tuned_frequency, tuned_to_measured(tuning) ? "Khz. (measured), with" : "Khz., with",
           tuning.margin, "% to tune either way:");
  out.line("the tuning range runs from", tuning.low_frequency, "to", tuning.high_frequency, "Khz.");
  out.line("Wind", tuning.wound.turns, "turns: o.d.", tuning.wound.outer_diameter, "inches,", tuning.wound.inductance,
           "uh. to the outside end.");
  // NaN compares unequal to everything, itself included, so kNotComputed has to be tested with
  // isnan.
  if (!std::isnan(tuning.reaches_down_to)) {
    out.line("That is the most the primary has: it reaches down to", tuning.reaches_down_to, "Khz. only.");
    out.line("A wider spacing, a thicker conductor or more capacitance would hold the range:");
    for (const TuningSuggestion& suggestion : tuning.suggestion_list()) {
      out.line(suggestion_line(suggestion));
    }
  }
  out.line("Taps, counted from the inside end (turn 1), where the clip goes:");
  for (const PrimaryTap& tap : tuning.tap_list()) {
    // The longest label, "range high", takes 10 characters and so ends before the figures' column
    // 13.
    out.line(tap_label(tap.role), kTapFigures, tap_figures(tap));
  }
}

// Unlike the report, this does not test the verdict: the caller passes an accepted tuning.
void print_primary_tuning_sheet(LineOutput& out, const PrimaryTuning& tuning) {
  out.line("PRIMARY TUNING SPECIFICATIONS:");
  out.line("THE PRIMARY IS TUNED TO", tuning.tuned_frequency, tuned_to_measured(tuning) ? "KHZ. (MEASURED)" : "KHZ.");
  out.line("THE TUNING RANGE RUNS FROM", tuning.low_frequency, "TO", tuning.high_frequency, "KHZ.");
  out.line("THE NUMBER OF TURNS TO WIND IS", tuning.wound.turns);
  out.line("THE WOUND PRIMARY O.D. IS", tuning.wound.outer_diameter, "INCHES");
  if (!std::isnan(tuning.reaches_down_to)) {
    out.line("THE WOUND TURNS REACH DOWN TO", tuning.reaches_down_to, "KHZ.");
  }
  out.line("THE TAPS, COUNTED FROM THE INSIDE END (TURN 1):");
  for (const PrimaryTap& tap : tuning.tap_list()) {
    // The mask's own words are raised too, so "Khz. at" prints as "KHZ. AT".
    out.line(capitals(std::string(tap_label(tap.role))), kTapFigures, capitals(tap_figures(tap)));
  }
  end_sheet(out);
}

void append_primary_tuning_json(std::string& out, const PrimaryTuning& tuning) {
  out += '{';
  append_key(out, "turns_to_wind");
  append_json_number(out, tuning.wound.turns);
  out += ',';
  append_key(out, "low_frequency_khz");
  append_json_number(out, tuning.low_frequency);
  out += ',';
  append_key(out, "high_frequency_khz");
  append_json_number(out, tuning.high_frequency);
  out += ',';
  append_key(out, "reaches_down_to_khz");
  // Becomes null when the wound turns hold the range, which is why the schema's number type admits
  // null.
  append_json_number(out, tuning.reaches_down_to);
  out += ',';
  append_key(out, "taps");
  out += '[';
  bool first = true;
  for (const PrimaryTap& tap : tuning.tap_list()) {
    // The comma goes before each object but the first, so an empty list stays a valid "[]".
    out += first ? "{" : ",{";
    first = false;
    append_key(out, "for");
    append_json_string(out, tap_role_key(tap.role));
    out += ',';
    append_key(out, "frequency_khz");
    append_json_number(out, tap.frequency);
    out += ',';
    append_key(out, "turns");
    append_json_number(out, tap.turns);
    out += ',';
    append_key(out, "conductor_length_in");
    append_json_number(out, tap.conductor_length);
    out += '}';
  }
  out += "],";
  append_key(out, "suggestions");
  out += '[';
  // Set again for the second list; left false by the taps, it would put a comma right after the
  // bracket.
  first = true;
  for (const TuningSuggestion& suggestion : tuning.suggestion_list()) {
    out += first ? "{" : ",{";
    first = false;
    append_key(out, "option");
    append_json_string(out, suggestion.option);
    out += ',';
    append_key(out, "value");
    append_json_number(out, suggestion.value);
    out += ',';
    append_key(out, "reason");
    append_json_string(out, suggestion.reason);
    out += '}';
  }
  out += "]}";
}

std::string primary_tuning_schema() {
  const std::string number = R"({"type":["number","null"]})";
  std::string roles = R"({"enum":[)";
  // A new TapRole has to be added to this list by hand, or its tap's "for" value would fail the
  // schema.
  for (const TapRole role : {TapRole::Computed, TapRole::Measured, TapRole::Running, TapRole::Low, TapRole::High}) {
    // Computed must stay first in the list, since the comma is left out for that role rather than
    // for a position.
    if (role != TapRole::Computed) roles += ',';
    append_json_string(roles, tap_role_key(role));
  }
  roles += "]}";
  const std::string tap = R"({"type":"object","properties":{"for":)" + roles + R"(,"frequency_khz":)" + number +
                          R"(,"turns":)" + number + R"(,"conductor_length_in":)" + number +
                          R"(},"required":["for","frequency_khz","turns","conductor_length_in"],)" +
                          R"("additionalProperties":false})";
  // A suggestion's value is a plain number, not nullable like a tap's figures, and its option must
  // be one of these three names.
  const std::string suggestion =
      R"({"type":"object","properties":{"option":{"enum":["capacitance","spacing","conductor-diameter"]},)"
      R"("value":{"type":"number"},"reason":{"type":"string"}},"required":["option","value","reason"],)"
      R"("additionalProperties":false})";
  // With additionalProperties false and every key required, a new member of the JSON object needs
  // an entry under both properties and required.
  return R"({"type":"object","properties":{"turns_to_wind":)" + number + R"(,"low_frequency_khz":)" + number +
         R"(,"high_frequency_khz":)" + number + R"(,"reaches_down_to_khz":)" + number +
         R"(,"taps":{"type":"array","items":)" + tap + R"(},"suggestions":{"type":"array","items":)" + suggestion +
         R"(}},"required":["turns_to_wind","low_frequency_khz","high_frequency_khz","reaches_down_to_khz","taps",)" +
         R"("suggestions"],"additionalProperties":false})";
}

}  // namespace korvex
