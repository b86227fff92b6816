#include "primary/spiral_drawing.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "drawing/drawing_parts.h"
#include "drawing/svg_document.h"
#include "primary/primary_tuning_report.h"
#include "rules/number_format.h"

namespace korvex {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Cubic segments per revolution: each spans 22.5 degrees, within a few
// millionths of an inch of the true spiral at any size this program designs.
constexpr int kSegmentsPerRevolution = 16;

constexpr double kMargin = 0.5;
constexpr double kLeftLabels = 3.0;   // the tap's label, left of the spiral
constexpr double kRightLabels = 1.9;  // the outside end's label
constexpr double kTopDimension = 0.9;
constexpr double kDimensionOffset = 0.6;
constexpr double kNotesWidth = 6.6;
constexpr double kNoteSize = 0.12;
constexpr double kNoteLeading = 0.2;

constexpr std::string_view kTapColour = "rgb(208,0,0)";
// The tuning range under the conductor, and the turns to spare over it.
constexpr std::string_view kRangeColour = "rgb(255,214,140)";
constexpr std::string_view kSpareColour = "rgb(255,240,220)";

// The spiral in the drawing's coordinates: r(theta) = start + climb * theta,
// counter-clockwise on the page from the line to the right of the centre.
struct Spiral {
  Point centre;
  double start = 0;  // inch, centre line radius at the inside end
  double climb = 0;  // inch per radian: the pitch over 2 pi
  double revolutions = 0;

  double radius(double theta) const { return start + climb * theta; }
  Point at(double theta) const {
    const double r = radius(theta);
    return {centre.x + r * std::cos(theta), centre.y - r * std::sin(theta)};
  }
  // d(at)/d(theta).
  Point tangent(double theta) const {
    const double r = radius(theta);
    return {climb * std::cos(theta) - r * std::sin(theta), -(climb * std::sin(theta) + r * std::cos(theta))};
  }
};

// Each segment as the cubic with the spiral's own end points and tangents.
PathData spiral_path(const Spiral& spiral) {
  PathData path;
  const int segments = std::max(1, static_cast<int>(std::lround(spiral.revolutions * kSegmentsPerRevolution)));
  const double end = spiral.revolutions * kTwoPi;
  const double step = end / segments;
  path.move_to(spiral.at(0));
  for (int i = 0; i < segments; ++i) {
    const double from = step * i;
    const double to = i + 1 == segments ? end : step * (i + 1);
    const Point p0 = spiral.at(from);
    const Point p1 = spiral.at(to);
    const Point d0 = spiral.tangent(from);
    const Point d1 = spiral.tangent(to);
    const double third = (to - from) / 3;
    path.cubic_to({p0.x + d0.x * third, p0.y + d0.y * third}, {p1.x - d1.x * third, p1.y - d1.y * third}, p1);
  }
  return path;
}

std::string with_unit(float value, std::string_view unit) { return report_figure(value) + " " + std::string(unit); }

// A figure to a fixed number of decimals, as a mask of the number rules
// renders it, without the blanks before it.
std::string fixed_figure(float value, std::string_view mask) {
  const std::string text = format_masked(mask, {value});
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// A tap to mark on the spiral.
struct TapMark {
  double theta = 0;  // where along the spiral, from the inside end
  std::vector<std::string> label;
  std::string id;
  bool range_end = false;  // an end of the tuning range: marked smaller, open
};

// What one drawing of a spiral shows beside its geometry.
struct SpiralSheet {
  std::string title;  // the document's
  TitleBlock block;
  std::vector<std::string> notes;
  std::vector<TapMark> taps;
  // The tuning range along the spiral and the turns beyond the tuned tap;
  // NaN for a drawing without them.
  double range_from = std::numeric_limits<double>::quiet_NaN();
  double range_to = std::numeric_limits<double>::quiet_NaN();
  double spare_from = std::numeric_limits<double>::quiet_NaN();
};

// The spiral's centre line from the design's own diameters: from half a
// conductor outside the i.d. to half a conductor inside the o.d., over
// turns - 1 revolutions, which makes its pitch conductor + spacing.
Spiral spiral_of(const PrimaryCoil& coil, double conductor) {
  const double turns = coil.turns;
  Spiral spiral;
  spiral.start = coil.inner_diameter / 2.0 + conductor / 2;
  const double finish = coil.outer_diameter / 2.0 - conductor / 2;
  // An accepted design has 3 to 15 turns; the bounds keep any other design's
  // drawing finite.
  spiral.revolutions = std::isfinite(turns) ? std::clamp(turns - 1, 1.0, double(kLastSpiralTurns)) : 1.0;
  spiral.climb = (finish - spiral.start) / (spiral.revolutions * kTwoPi);
  return spiral;
}

// The angle of a fractional turn: turn 1 at the inside end, one revolution
// per turn, on the line through both ends at every whole turn.
double turn_angle(double turn) { return kTwoPi * (turn - 1); }

// The part of the spiral between two angles, drawn as spiral_path draws the whole.
PathData spiral_part(const Spiral& spiral, double from, double to) {
  PathData path;
  const int segments = std::max(1, static_cast<int>(std::lround((to - from) / kTwoPi * kSegmentsPerRevolution)));
  const double step = (to - from) / segments;
  path.move_to(spiral.at(from));
  for (int i = 0; i < segments; ++i) {
    const double a = from + step * i;
    const double b = i + 1 == segments ? to : from + step * (i + 1);
    const Point p0 = spiral.at(a);
    const Point p1 = spiral.at(b);
    const Point d0 = spiral.tangent(a);
    const Point d1 = spiral.tangent(b);
    const double third = (b - a) / 3;
    path.cubic_to({p0.x + d0.x * third, p0.y + d0.y * third}, {p1.x - d1.x * third, p1.y - d1.y * third}, p1);
  }
  return path;
}

std::string draw_spiral_sheet(const SpiralPrimary& primary, const PrimaryCoil& coil, SpiralSheet& sheet) {
  const SpiralGeometry& geometry = primary.inputs.geometry;
  const double conductor = std::abs(double(geometry.conductor_diameter));
  const double outer = coil.outer_diameter / 2.0;
  const double inner = coil.inner_diameter / 2.0;
  const double form = geometry.secondary_diameter / 2.0;

  Spiral spiral = spiral_of(coil, conductor);
  const double finish = outer - conductor / 2;
  const double reach = std::max({std::abs(spiral.start) + conductor / 2, std::abs(finish) + conductor / 2,
                                 std::abs(outer), std::abs(inner), std::max(form, 0.0)});
  // Several taps' labels stand one above the other left of the spiral, the
  // first where a single tap's stands: the sheet grows to hold them.
  constexpr double kLabelPitch = 0.6;
  const double label_reach = 0.45 + kLabelPitch * (double(sheet.taps.size()) - 1) + 0.45;
  const double vertical = sheet.taps.size() > 1 ? std::max(reach, label_reach) : reach;

  const TitleBlock& block = sheet.block;
  const std::vector<std::string>& notes = sheet.notes;
  const double block_height = title_block_height(block);
  const double centre_x = kMargin + kLeftLabels + reach;
  const double centre_y = kMargin + kTopDimension + kDimensionOffset + reach;
  spiral.centre = {centre_x, centre_y};
  const double below = up_to_quarter_inch(centre_y + vertical + 0.6);
  const double title_area = up_to_quarter_inch(block_height) + 0.25 + kScaleCheckHeight;
  const double notes_height = kNoteLeading * static_cast<double>(notes.size());
  const double width = up_to_quarter_inch(
      std::max(centre_x + reach + kRightLabels + kMargin, kMargin + kNotesWidth + 0.5 + kTitleBlockWidth + kMargin));
  const double height = up_to_quarter_inch(below + std::max(title_area, notes_height) + kMargin);

  SvgDocument doc(width, height, sheet.title);
  const Style thin{.stroke = kInk, .stroke_width = kThinWidth};
  const Point centre = spiral.centre;

  // The secondary form, the reference circles of the i.d. and the o.d., and
  // the centre.
  if (form > 0) {
    doc.circle(centre, form,
               {.stroke = kInk, .stroke_width = kOutlineWidth, .fill = "rgb(236,236,236)", .id = "secondary-form"});
  }
  doc.circle(centre, std::abs(inner),
             {.stroke = kInk, .stroke_width = kThinWidth, .dash = kCentreDash, .id = "inner-diameter"});
  doc.circle(centre, std::abs(outer),
             {.stroke = kInk, .stroke_width = kThinWidth, .dash = kCentreDash, .id = "outer-diameter"});
  doc.line({centre.x - 0.25, centre.y}, {centre.x + 0.25, centre.y}, thin);
  doc.line({centre.x, centre.y - 0.25}, {centre.x, centre.y + 0.25}, thin);

  const double end = spiral.revolutions * kTwoPi;
  if (std::isfinite(sheet.range_from) && std::isfinite(sheet.range_to) && sheet.range_to > sheet.range_from) {
    // The tuning range: a pale band under the conductor where a tap may go.
    doc.path(spiral_part(spiral, std::max(sheet.range_from, 0.0), std::min(sheet.range_to, end)),
             {.stroke = kRangeColour, .stroke_width = conductor + 0.16, .id = "tuning-range"});
  }
  doc.path(spiral_path(spiral), {.stroke = kConductorColour, .stroke_width = conductor, .id = "conductor"});
  if (std::isfinite(sheet.spare_from) && sheet.spare_from < end) {
    // The turns beyond the tuned tap carry no current until the tap moves out.
    doc.path(spiral_part(spiral, std::max(sheet.spare_from, 0.0), end),
             {.stroke = kSpareColour, .stroke_width = conductor * 0.5, .dash = "0.12 0.08", .id = "turns-to-spare"});
  }

  // The taps, their labels stacked from the highest on the page down, so
  // that the leaders do not cross one another more than they must.
  std::vector<std::size_t> order(sheet.taps.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return spiral.at(sheet.taps[a].theta).y < spiral.at(sheet.taps[b].theta).y;
  });
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    const TapMark& mark = sheet.taps[order[slot]];
    const Point tap = spiral.at(mark.theta);
    if (mark.range_end) {
      doc.circle(tap, conductor / 2 + 0.03,
                 {.stroke = kTapColour, .stroke_width = 0.02, .fill = "white", .id = mark.id});
    } else {
      doc.circle(tap, conductor / 2 + 0.05,
                 {.stroke = "white", .stroke_width = 0.015, .fill = kTapColour, .id = mark.id});
    }
    const double label_y = centre.y - 0.45 + kLabelPitch * double(slot) -
                           (order.size() > 1 ? kLabelPitch * double(order.size() - 1) / 2 : 0);
    draw_leader(doc, tap, {centre.x - reach - 0.45, label_y}, mark.label);
  }
  const std::array<std::string, 1> outside_label{"outside end"};
  draw_leader(doc, spiral.at(spiral.revolutions * kTwoPi), {centre.x + reach + 0.45, centre.y + 0.45}, outside_label);
  const std::array<std::string, 1> inside_label{"inside end"};
  draw_leader(doc, spiral.at(0), {centre.x + std::abs(inner) * 0.45, centre.y + std::abs(inner) * 0.45}, inside_label);

  if (form > 0) {
    const std::string form_label = "secondary form, " + with_unit(geometry.secondary_diameter, "in");
    doc.text({centre.x + 0.15, centre.y - std::min(form * 0.35, 0.6)}, form_label, {.size = 0.13});
  }

  draw_dimension(doc, {centre.x - outer, centre.y}, {centre.x + outer, centre.y}, reach + kDimensionOffset,
                 "O.D. " + with_unit(coil.outer_diameter, "in"));
  draw_dimension(doc, {centre.x, centre.y + inner}, {centre.x, centre.y - inner}, 0,
                 "I.D. " + with_unit(coil.inner_diameter, "in"), 0.7);

  double baseline = below + 0.2;
  for (const std::string& note : notes) {
    doc.text({kMargin, baseline}, note, {.size = kNoteSize});
    baseline += kNoteLeading;
  }
  const double title_x = width - kMargin - kTitleBlockWidth;
  const double square_y = height - kMargin - kScaleCheckHeight;
  draw_title_block(doc, {title_x, square_y - 0.25 - up_to_quarter_inch(block_height)}, block);
  draw_scale_check(doc, {title_x, square_y});
  return doc.finish();
}

std::vector<TitleRow> input_rows(const SpiralPrimaryInputs& inputs, std::string_view frequency_label,
                                 std::string frequency) {
  const SpiralGeometry& geometry = inputs.geometry;
  return {
      {std::string(frequency_label), std::move(frequency)},
      {"Primary capacitance", with_unit(inputs.capacitance, "u.f.d.")},
      {"Secondary diameter", with_unit(geometry.secondary_diameter, "in")},
      {"Conductor diameter", with_unit(geometry.conductor_diameter, "in")},
      {"Turn to turn spacing", with_unit(geometry.turn_spacing, "in")},
      {"Inside clearance", with_unit(geometry.inside_clearance, "in")},
  };
}

// "14.12 turns, 812.3 in" for a tap the wound turns reach.
std::string tap_place(const PrimaryTap& tap) {
  if (std::isnan(tap.turns)) return "beyond the outside end";
  return fixed_figure(tap.turns, kTapTurnsMask) + " turns, " + fixed_figure(tap.conductor_length, "#####.#") + " in";
}

std::string tap_name(TapRole role) {
  std::string name(tap_label(role));
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return name;
}

}  // namespace

std::string spiral_primary_drawing(const SpiralPrimary& primary) {
  const PrimaryCoil& coil = primary.coil;
  const SpiralGeometry& geometry = primary.inputs.geometry;
  const std::vector<TitleRow> inputs =
      input_rows(primary.inputs, "Secondary frequency", with_unit(primary.inputs.frequency, "kHz"));
  const std::string tap_text =
      "between turns " + report_figure(coil.tap_after_turn) + " and " + report_figure(coil.turns);
  const TitleRow result_rows[] = {
      {"Needed inductance", with_unit(primary.needed_inductance, "uH")},
      {"Inductance of the spiral", with_unit(coil.inductance, "uH")},
      {"Turns", report_figure(coil.turns)},
      {"Outside diameter (o.d.)", with_unit(coil.outer_diameter, "in")},
      {"Inside diameter (i.d.)", with_unit(coil.inner_diameter, "in")},
      {"Tap", tap_text},
  };
  SpiralSheet sheet;
  sheet.title = "KORVEX flat spiral primary, " + report_figure(coil.turns) + " turns, o.d. " +
                report_figure(coil.outer_diameter) + " in";
  sheet.block = {.title = "FLAT SPIRAL PRIMARY",
                 .subtitle = "The spiral seen from above, with its tap point",
                 .inputs = inputs,
                 .results = result_rows};
  sheet.notes = {
      "The conductor runs from the inside end (turn 1) to the outside end (turn " + report_figure(coil.turns) + ").",
      "On the line through both ends it is " + report_figure(coil.turns) + " conductors across, i.d. to o.d.;",
      "the tap lies halfway along the conductor " + tap_text + ".",
      "Pitch " + report_figure(geometry.conductor_diameter + geometry.turn_spacing) +
          " in: conductor diameter + turn to turn spacing.",
  };
  // The tap, halfway along the conductor from the tap turn to the next.
  sheet.taps.push_back(
      {.theta = kTwoPi * (coil.tap_after_turn - 1.0) + std::numbers::pi, .label = {"TAP", tap_text}, .id = "tap"});
  return draw_spiral_sheet(primary, coil, sheet);
}

std::string tuned_spiral_primary_drawing(const SpiralPrimary& primary, const PrimaryTuning& tuning) {
  const PrimaryCoil& wound = tuning.wound;
  const SpiralGeometry& geometry = primary.inputs.geometry;
  const PrimaryTap* tuned = tuning.tap(TapRole::Measured);
  if (tuned == nullptr) tuned = tuning.tap(TapRole::Computed);
  const std::string tuned_to =
      with_unit(tuning.tuned_frequency, "kHz") + (tuning.tap(TapRole::Measured) != nullptr ? " (measured)" : "");
  std::vector<TitleRow> inputs = input_rows(primary.inputs, "Tuned to", tuned_to);
  inputs.insert(inputs.begin() + 1, {"Tuning range", report_figure(tuning.low_frequency) + " to " +
                                                         report_figure(tuning.high_frequency) + " kHz"});
  std::vector<TitleRow> results{
      {"Needed inductance", with_unit(primary.needed_inductance, "uH")},
      {"Turns to wind", report_figure(wound.turns)},
      {"Inductance of the spiral", with_unit(wound.inductance, "uH")},
      {"Outside diameter (o.d.)", with_unit(wound.outer_diameter, "in")},
      {"Inside diameter (i.d.)", with_unit(wound.inner_diameter, "in")},
  };
  if (!std::isnan(tuning.reaches_down_to)) {
    results.push_back({"Reaches down to", with_unit(tuning.reaches_down_to, "kHz")});
  }
  SpiralSheet sheet;
  sheet.title = "KORVEX flat spiral primary to tune, " + report_figure(wound.turns) + " turns, o.d. " +
                report_figure(wound.outer_diameter) + " in, tuned to " + tuned_to;
  for (const PrimaryTap& tap : tuning.tap_list()) {
    const std::string name = tap_name(tap.role);
    results.push_back(
        {"Tap, " + std::string(tap_label(tap.role)) + ", " + fixed_figure(tap.frequency, "####.#") + " kHz",
         tap_place(tap)});
    if (std::isnan(tap.turns)) continue;
    const bool range_end = tap.role == TapRole::Low || tap.role == TapRole::High;
    sheet.taps.push_back({.theta = turn_angle(tap.turns),
                          .label = {name + ", " + fixed_figure(tap.frequency, "####.#") + " kHz", tap_place(tap)},
                          .id = "tap-" + std::string(tap_role_key(tap.role)),
                          .range_end = range_end});
  }
  sheet.block = {.title = "FLAT SPIRAL PRIMARY TO TUNE",
                 .subtitle = "The spiral to wind seen from above, with its taps",
                 .inputs = inputs,
                 .results = results};
  sheet.notes = {
      "The conductor runs from the inside end (turn 1) to the outside end (turn " + report_figure(wound.turns) + ").",
      "Each tap stands at its fractional turn; the clip goes at the conductor length shown, from the inside end.",
      "The pale band is the tuning range, " + report_figure(tuning.low_frequency) + " to " +
          report_figure(tuning.high_frequency) + " kHz; dashes mark the turns to spare beyond the " +
          std::string(tap_label(tuned == nullptr ? TapRole::Computed : tuned->role)) + " tap.",
      "Pitch " + report_figure(geometry.conductor_diameter + geometry.turn_spacing) +
          " in: conductor diameter + turn to turn spacing.",
  };
  const PrimaryTap* high = tuning.tap(TapRole::High);
  const PrimaryTap* low = tuning.tap(TapRole::Low);
  if (high != nullptr && !std::isnan(high->turns)) {
    sheet.range_from = turn_angle(high->turns);
    sheet.range_to = low != nullptr && !std::isnan(low->turns) ? turn_angle(low->turns) : turn_angle(wound.turns);
  }
  if (tuned != nullptr && !std::isnan(tuned->turns)) sheet.spare_from = turn_angle(tuned->turns);
  return draw_spiral_sheet(primary, wound, sheet);
}

}  // namespace korvex
