/*
 * Builds the SVG text of the winding in inches at full size. Wire thickness decides between
 * separate turn lines and a hatched band, and that one choice also sets the fill, the hatch
 * definition and the number of label lines. The layout is worked out first, from left to right and
 * top to bottom, because the document needs its width and height before anything is drawn. Shapes
 * then go in from back to front, since later SVG elements cover earlier ones.
 */
#include "secondary/secondary_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "drawing/drawing_parts.h"
#include "drawing/svg_document.h"

namespace korvex {
namespace {

constexpr double kMargin = 0.5;
constexpr double kLeftDimension = 1.3;  // the winding length's dimension and label
constexpr double kTopDimension = 1.0;   // the form diameter's dimension and label
constexpr double kDimensionOffset = 0.5;
// How far the form is drawn beyond each end of the winding.
constexpr double kFormBeyond = 1.0;
constexpr double kLabelGap = 0.9;  // between the winding and the column on its right
constexpr double kLabelLeading = 0.21;
constexpr double kHatchSpacing = 0.1;
constexpr std::string_view kHatchId = "winding-hatch";

constexpr std::string_view kWindingColour = "rgb(239,201,164)";

std::string with_unit(float value, std::string_view unit) { return report_figure(value) + " " + std::string(unit); }

// Close wound, each turn crosses the front of the form half a turn's climb
// lower on the right than on the left: the lines between neighbouring turns
// are drawn with that slant, as far as they lie within the winding.
void draw_turns(SvgDocument& doc, Point corner, double width, double length, double wire) {
  doc.begin_group("id=\"turns\" stroke=\"#000\" stroke-width=\"0.006\"");
  // Rounded down, so a last partial turn gets no line. For a length of 1 and 0.034 inch wire, 1 /
  // 0.034 is 29.4, which gives 29 candidates.
  const auto boundaries = static_cast<long>(std::floor(length / wire));
  for (long k = 1; k <= boundaries; ++k) {
    // Multiplied from the corner each time, not added up, so rounding errors do not build up down
    // the winding.
    const double left_y = corner.y + static_cast<double>(k) * wire;
    const double right_y = left_y + wire / 2;
    if (right_y > corner.y + length) break;
    doc.line({corner.x, left_y}, {corner.x + width, right_y}, {});
  }
  doc.end_group();
}

}  // namespace

std::string secondary_coil_drawing(const SecondaryCoil& coil) {
  const SecondaryCoilInputs& inputs = coil.inputs;
  const SecondaryCoilResults& r = coil.results;
  const double length = inputs.length;
  const double diameter = inputs.diameter;
  // Without a wire row the diameter is 0, which falls below the drawing limit and selects the
  // hatched band. That also keeps draw_turns from dividing by zero.
  const float wire_diameter = coil.wire != nullptr ? coil.wire->diameter : 0.f;
  const double wire = wire_diameter;
  const float gauge = coil.wire != nullptr ? coil.wire->gauge : inputs.gauge;
  // Gauge 20 at 0.034 inch is drawn turn by turn; gauge 22 at 0.027 inch is hatched.
  const bool turns_drawn = wire_diameter >= kLeastDrawnWireDiameter;

  const TitleRow input_rows[] = {
      {"Winding length", with_unit(inputs.length, "in")},
      {"Winding diameter", with_unit(inputs.diameter, "in")},
      {"Wire gauge", report_figure(gauge)},
  };
  const TitleRow result_rows[] = {
      {"Turns", report_figure(r.turns)},
      {"Wire length", with_unit(r.wire_length, "ft")},
      {"Resonant frequency", with_unit(r.resonant_frequency, "kHz")},
      {"Inductance", with_unit(r.inductance_mh, "mH")},
      {"Self-capacitance", with_unit(r.self_capacitance_pf, "pF")},
      {"Frequency with terminal", with_unit(r.lowered_frequency, "kHz")},
      {"Aspect ratio (L/D)", report_figure(r.aspect_ratio)},
  };
  const TitleBlock block{.title = "SECONDARY COIL",
                         .subtitle = "The winding seen from the side",
                         .inputs = input_rows,
                         .results = result_rows};
  // The last entry is empty when the turns are drawn, and the label's span leaves it out below.
  std::array<std::string, 5> label{
      report_figure(r.turns) + " turns of " + report_figure(gauge) + " gauge enameled wire,",
      "close wound (" + with_unit(wire_diameter, "in") + " wire)",
      "wire length " + with_unit(r.wire_length, "ft"),
      "resonant frequency " + with_unit(r.resonant_frequency, "kHz") + " (no terminal)",
      turns_drawn ? "" : "turns too close to draw apart: hatched",
  };

  // One wire thickness stands out on each side of the form. With a 4 inch form and 0.034 inch wire
  // the band is 4.068 wide, starts at x = 1.8, and the form starts at 1.834.
  const double winding_width = diameter + 2 * wire;
  const double band_x = kMargin + kLeftDimension;
  const double form_x = band_x + wire;
  const double form_top = kMargin + kTopDimension;
  const double band_top = form_top + kFormBeyond;
  const double form_bottom = band_top + length + kFormBeyond;
  const double column_x = band_x + winding_width + kLabelGap;
  const double label_y = band_top + 0.25;
  const double block_height = title_block_height(block);
  // These pieces must match the positions taken from the bottom edge at the end of this function,
  // or the title block would move into the label.
  const double title_area = up_to_quarter_inch(block_height) + 0.25 + kScaleCheckHeight;
  const double width = up_to_quarter_inch(column_x + std::max(kTitleBlockWidth, 4.8) + kMargin);
  // The taller of two columns decides: the form with its centre line's overhang on the left, or
  // the label, title block and scale square on the right. Space for all five label lines is kept
  // even when four are drawn.
  const double height = up_to_quarter_inch(
      std::max(form_bottom + 0.3 + kMargin,
               label_y + kLabelLeading * static_cast<double>(label.size()) + 0.5 + title_area + kMargin));

  SvgDocument doc(width, height,
                  "KORVEX secondary coil, " + report_figure(r.turns) + " turns of " + report_figure(gauge) +
                      " gauge on " + with_unit(inputs.diameter, "in"));
  if (!turns_drawn) define_hatch(doc, kHatchId, kHatchSpacing);

  // The form goes in before the winding, so the winding covers its middle and the form shows
  // beyond both ends.
  doc.rect({form_x, form_top}, diameter, form_bottom - form_top,
           {.stroke = kInk, .stroke_width = kOutlineWidth, .fill = "rgb(246,246,246)", .id = "form"});
  // Kept in a named string because the fill below is a view into it, and a temporary would be gone
  // too early.
  const std::string hatch = pattern_fill(kHatchId);
  doc.rect(
      {band_x, band_top}, winding_width, length,
      {.stroke = kInk, .stroke_width = kOutlineWidth, .fill = turns_drawn ? kWindingColour : hatch, .id = "winding"});
  if (turns_drawn) draw_turns(doc, {band_x, band_top}, winding_width, length, wire);
  const double axis_x = form_x + diameter / 2;
  doc.line({axis_x, form_top - 0.3}, {axis_x, form_bottom + 0.3},
           {.stroke = kInk, .stroke_width = kThinWidth, .dash = kCentreDash});

  draw_dimension(doc, {band_x, band_top + length}, {band_x, band_top}, kDimensionOffset,
                 "winding length " + with_unit(inputs.length, "in"));
  draw_dimension(doc, {form_x, form_top}, {form_x + diameter, form_top}, kDimensionOffset,
                 "form diameter " + with_unit(inputs.diameter, "in"));

  const std::span<const std::string> label_lines(label.data(), turns_drawn ? label.size() - 1 : label.size());
  // The leader touches the winding a third of the way down, but at most 2 inches: 1 inch down for
  // a length of 3, 2 inches down for 12.
  draw_leader(doc, {band_x + winding_width, band_top + std::min(length / 3, 2.0)}, {column_x - 0.2, label_y},
              label_lines);

  // Placed upwards from the bottom margin: the scale square first, then the title block 0.25 inch
  // above it.
  const double square_y = height - kMargin - kScaleCheckHeight;
  draw_title_block(doc, {column_x, square_y - 0.25 - up_to_quarter_inch(block_height)}, block);
  draw_scale_check(doc, {column_x, square_y});
  return doc.finish();
}

}  // namespace korvex
