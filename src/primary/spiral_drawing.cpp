#include "primary/spiral_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawing/drawing_parts.h"
#include "drawing/svg_document.h"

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

// The spiral in the drawing's coordinates: r(theta) = start + climb * theta,
// counter-clockwise on the page from the line to the right of the centre.
struct Spiral {
  Point centre;
  double start = 0;       // inch, centre line radius at the inside end
  double climb = 0;       // inch per radian: the pitch over 2 pi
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

}  // namespace

std::string spiral_primary_drawing(const SpiralPrimary& primary) {
  const PrimaryCoil& coil = primary.coil;
  const SpiralPrimaryInputs& inputs = primary.inputs;
  const SpiralGeometry& geometry = inputs.geometry;
  const double conductor = std::abs(double(geometry.conductor_diameter));
  const double turns = coil.turns;
  const double outer = coil.outer_diameter / 2.0;
  const double inner = coil.inner_diameter / 2.0;
  const double form = geometry.secondary_diameter / 2.0;

  // From the design's own diameters: the centre line runs from half a
  // conductor outside the i.d. to half a conductor inside the o.d., over
  // turns - 1 revolutions, which makes its pitch conductor + spacing.
  Spiral spiral;
  spiral.start = inner + conductor / 2;
  const double finish = outer - conductor / 2;
  // An accepted design has 3 to 15 turns; the bounds keep any other design's
  // drawing finite.
  spiral.revolutions = std::isfinite(turns) ? std::clamp(turns - 1, 1.0, double(kLastSpiralTurns)) : 1.0;
  spiral.climb = (finish - spiral.start) / (spiral.revolutions * kTwoPi);
  const double reach = std::max({std::abs(spiral.start) + conductor / 2, std::abs(finish) + conductor / 2,
                                 std::abs(outer), std::abs(inner), std::max(form, 0.0)});

  const TitleRow input_rows[] = {
      {"Secondary frequency", with_unit(inputs.frequency, "kHz")},
      {"Primary capacitance", with_unit(inputs.capacitance, "u.f.d.")},
      {"Secondary diameter", with_unit(geometry.secondary_diameter, "in")},
      {"Conductor diameter", with_unit(geometry.conductor_diameter, "in")},
      {"Turn to turn spacing", with_unit(geometry.turn_spacing, "in")},
      {"Inside clearance", with_unit(geometry.inside_clearance, "in")},
  };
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
  const TitleBlock block{.title = "FLAT SPIRAL PRIMARY",
                         .subtitle = "The spiral seen from above, with its tap point",
                         .inputs = input_rows,
                         .results = result_rows};
  const std::array<std::string, 4> notes{
      "The conductor runs from the inside end (turn 1) to the outside end (turn " + report_figure(coil.turns) + ").",
      "On the line through both ends it is " + report_figure(coil.turns) + " conductors across, i.d. to o.d.;",
      "the tap lies halfway along the conductor " + tap_text + ".",
      "Pitch " + report_figure(geometry.conductor_diameter + geometry.turn_spacing) + " in: conductor diameter + turn to turn spacing.",
  };

  const double block_height = title_block_height(block);
  const double centre_x = kMargin + kLeftLabels + reach;
  const double centre_y = kMargin + kTopDimension + kDimensionOffset + reach;
  spiral.centre = {centre_x, centre_y};
  const double below = up_to_quarter_inch(centre_y + reach + 0.6);
  const double title_area = up_to_quarter_inch(block_height) + 0.25 + kScaleCheckHeight;
  const double notes_height = kNoteLeading * static_cast<double>(notes.size());
  const double width = up_to_quarter_inch(std::max(centre_x + reach + kRightLabels + kMargin,
                                                   kMargin + kNotesWidth + 0.5 + kTitleBlockWidth + kMargin));
  const double height = up_to_quarter_inch(below + std::max(title_area, notes_height) + kMargin);

  SvgDocument doc(width, height,
                  "KORVEX flat spiral primary, " + report_figure(coil.turns) + " turns, o.d. " +
                      report_figure(coil.outer_diameter) + " in");
  const Style thin{.stroke = kInk, .stroke_width = kThinWidth};
  const Point centre = spiral.centre;

  // The secondary form, the reference circles of the i.d. and the o.d., and
  // the centre.
  if (form > 0) {
    doc.circle(centre, form, {.stroke = kInk, .stroke_width = kOutlineWidth, .fill = "rgb(236,236,236)", .id = "secondary-form"});
  }
  doc.circle(centre, std::abs(inner), {.stroke = kInk, .stroke_width = kThinWidth, .dash = kCentreDash, .id = "inner-diameter"});
  doc.circle(centre, std::abs(outer), {.stroke = kInk, .stroke_width = kThinWidth, .dash = kCentreDash, .id = "outer-diameter"});
  doc.line({centre.x - 0.25, centre.y}, {centre.x + 0.25, centre.y}, thin);
  doc.line({centre.x, centre.y - 0.25}, {centre.x, centre.y + 0.25}, thin);

  doc.path(spiral_path(spiral), {.stroke = kConductorColour, .stroke_width = conductor, .id = "conductor"});

  // The tap, halfway along the conductor from the tap turn to the next.
  const double tap_theta = kTwoPi * (coil.tap_after_turn - 1.0) + std::numbers::pi;
  const Point tap = spiral.at(tap_theta);
  doc.circle(tap, conductor / 2 + 0.05, {.stroke = "white", .stroke_width = 0.015, .fill = kTapColour, .id = "tap"});
  const std::array<std::string, 2> tap_label{"TAP", tap_text};
  draw_leader(doc, tap, {centre.x - reach - 0.45, centre.y - 0.45}, tap_label);
  const std::array<std::string, 1> outside_label{"outside end"};
  draw_leader(doc, spiral.at(spiral.revolutions * kTwoPi), {centre.x + reach + 0.45, centre.y + 0.45},
              outside_label);
  const std::array<std::string, 1> inside_label{"inside end"};
  draw_leader(doc, spiral.at(0), {centre.x + std::abs(inner) * 0.45, centre.y + std::abs(inner) * 0.45},
              inside_label);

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

}  // namespace korvex
