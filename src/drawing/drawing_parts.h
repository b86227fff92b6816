#pragma once
// The pieces every full-size drawing shares: the title block with the inputs
// and the key results, the 1-inch scale square that tells whether a print
// came out at 100 %, dimension lines, leaders to labels and hatching. All
// lengths in inches. Pure; no I/O.

#include <span>
#include <string>
#include <string_view>

#include "drawing/svg_document.h"

namespace korvex {

/// The ink of the drawings: outlines and text, thin lines for dimensions and
/// reference circles.
inline constexpr std::string_view kInk = "#000";
inline constexpr double kOutlineWidth = 0.02;
inline constexpr double kThinWidth = 0.01;
/// Reference lines (a centre line, a circle the part must reach): long dash, dot.
inline constexpr std::string_view kCentreDash = "0.3 0.06 0.04 0.06";
inline constexpr double kLabelSize = 0.16;

/// A number as the report shows it (free format, seven significant digits),
/// without the blanks around it: 20, 7.5, .25, 333.3446.
std::string report_figure(float value);

/// One row of the title block: what it is, and its value with the unit.
struct TitleRow {
  std::string label;
  std::string value;
};

struct TitleBlock {
  std::string title;     ///< "FLAT SPIRAL PRIMARY"
  std::string subtitle;  ///< what the view shows
  std::span<const TitleRow> inputs;
  std::span<const TitleRow> results;
};

/// The title block's size. Its width is fixed; its height grows with the rows.
inline constexpr double kTitleBlockWidth = 6.5;
double title_block_height(const TitleBlock& block);

/// The block with its top-left corner at `corner`: the title, the subtitle and
/// the scale note, then the inputs and the results in two columns.
void draw_title_block(SvgDocument& doc, Point corner, const TitleBlock& block);

/// The scale square with its label: the square's side is exactly 1 inch.
inline constexpr double kScaleSquareSide = 1;
/// The square and its label, side by side.
inline constexpr double kScaleCheckWidth = kTitleBlockWidth;
inline constexpr double kScaleCheckHeight = kScaleSquareSide;

/// A solid square of 1 x 1 inch (id "scale-square") with its top-left corner
/// at `corner`, and beside it the note that says how to check the print. A
/// corner on a quarter inch puts every edge on a whole pixel at 96 dpi.
void draw_scale_check(SvgDocument& doc, Point corner);

/// A dimension between `a` and `b`: the dimension line `offset` inches to the
/// left of the direction from a to b (negative: to the right), extension lines
/// from the points to it, an arrowhead at each end and `label` centred along
/// it, on the side away from the points. With an offset of 0 the dimension
/// line runs from a to b itself and has no extension lines. The label stands
/// at `label_at` of the way from a to b (the middle by default).
void draw_dimension(SvgDocument& doc, Point a, Point b, double offset, std::string_view label, double label_at = 0.5);

/// A leader: a thin line from `from` (on the part, marked with a dot) to `to`,
/// and the label's lines beside `to`, on the side the leader runs towards.
void draw_leader(SvgDocument& doc, Point from, Point to, std::span<const std::string> lines);

/// Defines a hatch of thin lines at 45 degrees, `spacing` inches apart, as
/// the pattern `id`.
void define_hatch(SvgDocument& doc, std::string_view id, double spacing);
/// The fill that paints with the pattern `id`: url(#id).
std::string pattern_fill(std::string_view id);

/// `value` rounded up to a whole quarter inch, so that a page measured in
/// quarter inches is a whole number of pixels at 96 dpi.
double up_to_quarter_inch(double value);

}  // namespace korvex
