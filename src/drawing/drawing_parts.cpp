/*
 * Turns measurements and labels into calls on an SvgDocument, on a page whose y grows downwards.
 * The title block and the scale check place their parts at fixed distances from a corner, while
 * dimensions and leaders work out their directions from the two points they are given. Parts land
 * in the document in the order of the calls, so a later one covers an earlier one. A hatch takes
 * two steps: define_hatch stores the pattern under an id, and pattern_fill gives the fill that
 * refers to it.
 */
#include "drawing/drawing_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rules/number_format.h"

namespace korvex {
namespace {

constexpr double kHeaderHeight = 0.95;
constexpr double kRowHeight = 0.24;
constexpr double kRowTextSize = 0.12;
constexpr double kColumnPadding = 0.1;

constexpr double kArrowLength = 0.14;
constexpr double kArrowHalfWidth = 0.04;
// The gap between a part and its extension line, and how far the extension
// line runs past the dimension line.
constexpr double kExtensionGap = 0.06;
constexpr double kExtensionOvershoot = 0.08;
constexpr double kLabelClearance = 0.06;
// The height of a capital above the baseline, in font sizes.
constexpr double kCapHeight = 0.73;

const Style kThin{.stroke = kInk, .stroke_width = kThinWidth};

Point plus(Point p, Point d, double times) { return {p.x + d.x * times, p.y + d.y * times}; }

// `along` is a unit vector from the tip into the dimension line, so the head lies on the line and
// its tip touches the measured end.
void draw_arrowhead(SvgDocument& doc, Point tip, Point along) {
  const Point across{-along.y, along.x};
  const Point base = plus(tip, along, kArrowLength);
  doc.path(PathData()
               .move_to(tip)
               .line_to(plus(base, across, kArrowHalfWidth))
               .line_to(plus(base, across, -kArrowHalfWidth))
               .close(),
           {.fill = kInk});
}

void draw_rows(SvgDocument& doc, Point corner, double width, std::string_view heading, std::span<const TitleRow> rows) {
  const TextStyle heading_style{.size = kRowTextSize, .bold = true};
  const TextStyle label_style{.size = kRowTextSize};
  const TextStyle value_style{.size = kRowTextSize, .anchor = TextAnchor::End};
  const double left = corner.x + kColumnPadding;
  const double right = corner.x + width - kColumnPadding;
  double baseline = corner.y + kRowHeight * 0.7;
  doc.text({left, baseline}, heading, heading_style);
  for (const TitleRow& row : rows) {
    baseline += kRowHeight;
    doc.text({left, baseline}, row.label, label_style);
    doc.text({right, baseline}, row.value, value_style);
  }
}

}  // namespace

std::string report_figure(float value) {
  std::string text = format_free(value);
  // The free format puts a blank in the sign position of a positive number
  // and one after every number.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The longer column sets the height, with one more row for the heading: 3 inputs and 5 results
// give 0.95 + 0.24 x 6 + 0.1 = 2.49 inches.
double title_block_height(const TitleBlock& block) {
  const std::size_t rows = std::max(block.inputs.size(), block.results.size());
  return kHeaderHeight + kRowHeight * static_cast<double>(rows + 1) + kColumnPadding;
}

void draw_title_block(SvgDocument& doc, Point corner, const TitleBlock& block) {
  const double height = title_block_height(block);
  const Style outline{.stroke = kInk, .stroke_width = kOutlineWidth};
  doc.begin_group("id=\"title-block\"");
  doc.rect(corner, kTitleBlockWidth, height, outline);
  const double left = corner.x + kColumnPadding;
  doc.text({left, corner.y + 0.32}, block.title, {.size = 0.22, .bold = true});
  doc.text({left, corner.y + 0.56}, block.subtitle, {.size = 0.13});
  doc.text({left, corner.y + 0.78}, "Full size (1:1). Dimensions in inches. Print at 100 %, not fitted to the page.",
           {.size = 0.11});
  const double rows_top = corner.y + kHeaderHeight;
  const double half = kTitleBlockWidth / 2;
  doc.line({corner.x, rows_top}, {corner.x + kTitleBlockWidth, rows_top}, outline);
  doc.line({corner.x + half, rows_top}, {corner.x + half, corner.y + height}, kThin);
  draw_rows(doc, {corner.x, rows_top}, half, "INPUTS", block.inputs);
  draw_rows(doc, {corner.x + half, rows_top}, half, "RESULTS", block.results);
  doc.end_group();
}

void draw_scale_check(SvgDocument& doc, Point corner) {
  // Filled without a stroke: a stroke straddles the edge and would make the square larger than its
  // inch.
  doc.rect(corner, kScaleSquareSide, kScaleSquareSide, {.fill = kInk, .id = "scale-square"});
  const double left = corner.x + kScaleSquareSide + 0.2;
  const TextStyle note{.size = 0.12};
  doc.text({left, corner.y + 0.2}, "SCALE CHECK", {.size = 0.13, .bold = true});
  doc.text({left, corner.y + 0.42}, "The black square is 1 inch (25.4 mm) on each side", note);
  doc.text({left, corner.y + 0.6}, "when the drawing is printed at 100 %.", note);
  doc.text({left, corner.y + 0.78}, "Measure it before you cut, drill or wind from a print.", note);
}

void draw_dimension(SvgDocument& doc, Point a, Point b, double offset, std::string_view label, double label_at) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  // Coinciding points give no direction and a division by zero; the negated test also turns away a
  // length that is not a number.
  if (!(length > 0)) return;
  const Point along{(b.x - a.x) / length, (b.y - a.y) / length};
  // With y downwards, a line running right, along (1, 0), has its left at (0, -1), up the page.
  const Point left{along.y, -along.x};
  const double side = offset < 0 ? -1 : 1;
  // Leads from the points towards the dimension line whatever the sign of `offset`. An offset of 0
  // counts as left, which still gives the label a side.
  const Point outward{left.x * side, left.y * side};
  const Point a_line = plus(a, left, offset);
  const Point b_line = plus(b, left, offset);

  doc.begin_group("class=\"dimension\"");
  if (offset != 0) {
    // An offset of 0.5 or -0.5 draws each extension line from 0.06 to 0.58 inch from its point.
    const double reach = std::abs(offset) + kExtensionOvershoot;
    doc.line(plus(a, outward, kExtensionGap), plus(a, outward, reach), kThin);
    doc.line(plus(b, outward, kExtensionGap), plus(b, outward, reach), kThin);
  }
  doc.line(a_line, b_line, kThin);
  draw_arrowhead(doc, a_line, along);
  draw_arrowhead(doc, b_line, {-along.x, -along.y});

  // The label reads along the line, never upside down: from left to right, or
  // from the bottom up for a vertical line.
  double angle = std::atan2(along.y, along.x) * 180 / std::numbers::pi;
  // The angle ends up from -90 up to, but not including, 90: 180 turns into 0, 90 into -90 and
  // -135 into 45.
  if (angle >= 90) angle -= 180;
  if (angle < -90) angle += 180;
  const double radians = angle * std::numbers::pi / 180;
  // Where the tops of the turned letters point. If that is outward, the baseline stays 0.06 inch
  // from the line. Otherwise the letters stand towards the line and the baseline moves out by
  // their height as well: 0.06 + 0.73 x 0.16 = 0.1768 inch.
  const Point text_up{std::sin(radians), -std::cos(radians)};
  const bool glyphs_outward = text_up.x * outward.x + text_up.y * outward.y > 0;
  const double baseline_offset = kLabelClearance + (glyphs_outward ? 0 : kCapHeight * kLabelSize);
  const Point place{a_line.x + (b_line.x - a_line.x) * label_at, a_line.y + (b_line.y - a_line.y) * label_at};
  doc.text(plus(place, outward, baseline_offset), label,
           {.size = kLabelSize, .anchor = TextAnchor::Middle, .rotate = angle});
  doc.end_group();
}

void draw_leader(SvgDocument& doc, Point from, Point to, std::span<const std::string> lines) {
  const double direction = to.x >= from.x ? 1 : -1;
  const Point landing{to.x + direction * 0.15, to.y};
  doc.begin_group("class=\"leader\"");
  doc.circle(from, 0.03, {.fill = kInk});
  doc.path(PathData().move_to(from).line_to(to).line_to(landing), kThin);
  const TextStyle style{.size = kLabelSize, .anchor = direction > 0 ? TextAnchor::Start : TextAnchor::End};
  // Half a capital's height below the landing, 0.0584 inch, centres the first line on it; further
  // lines follow 0.208 inch apart.
  double baseline = to.y + kCapHeight * kLabelSize / 2;
  for (const std::string& line : lines) {
    doc.text({landing.x + direction * 0.05, baseline}, line, style);
    baseline += kLabelSize * 1.3;
  }
  doc.end_group();
}

// The tile is a square with a line down its middle; repeated and turned, the pieces join into long
// lines. On the tile's edge, half the line's width would be cut off.
void define_hatch(SvgDocument& doc, std::string_view id, double spacing) {
  const std::string s = svg_number(spacing);
  const std::string middle = svg_number(spacing / 2);
  doc.define("<pattern id=\"" + std::string(id) + "\" patternUnits=\"userSpaceOnUse\" width=\"" + s + "\" height=\"" +
             s + "\" patternTransform=\"rotate(45)\"><line x1=\"" + middle + "\" y1=\"0\" x2=\"" + middle + "\" y2=\"" +
             s + "\" stroke=\"#000\" stroke-width=\"" + svg_number(kThinWidth * 0.8) + "\"/></pattern>");
}

// Style keeps a view of its fill, so the returned string has to live until the drawing call has
// written it.
std::string pattern_fill(std::string_view id) {
  std::string fill = "url(";
  fill += '#';
  fill += id;
  fill += ')';
  return fill;
}

// The small allowance keeps a rounding error from adding a quarter: 2.5000000001 gives 2.5, while
// 2.51 gives 2.75.
double up_to_quarter_inch(double value) { return std::ceil(value * 4 - 1e-9) / 4; }

}  // namespace korvex
