/*
 * Splits a drawing held as SVG text into printable sheets by searching and joining strings,
 * without building a tree of elements. The size read from the root's viewBox goes with a paper
 * size into plan_tiles, and the TileGrid it returns is what tile_page needs to write one page for
 * a row and column. A page holds the drawing's whole content and shows its part through a shifted
 * viewBox, so pages do not depend on each other and can be made in any order. Lengths are in
 * inches, and no state is kept between calls.
 */
#include "drawing/tiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "drawing/svg_document.h"

namespace korvex {
namespace {

// Caps the windows added after the first on a side. Even with both sides at the cap the page count
// is about 1e12, which fits a long long.
constexpr double kMostPerSide = 1e6;
// A window that reaches this close to the drawing's edge covers it: the
// sizes are written with four decimals.
constexpr double kSlack = 1e-4;

// Both distances must leave room in the margin of about 0.394 inch: a mark on the left runs from x
// = 0.334 out to x = 0.08.
constexpr double kCutMarkGap = 0.06;  // between the window's corner and its cut marks
constexpr double kCutMarkEnd = 0.08;  // from the sheet's edge

// What only a page's window element starts with.
constexpr std::string_view kWindowStart = "<svg id=\"tile-window\"";

// Takes one number off the front of `text` and moves the view past it, so that repeated calls read
// a list. Only spaces are skipped between numbers; a comma makes the next call fail.
std::optional<double> parse_number(std::string_view& text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  double value = 0;
  // from_chars ignores the locale, so a decimal point is read the same everywhere, and it does not
  // skip leading blanks itself, hence the loop above.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(result.ptr - text.data()));
  return value;
}

// The root element's start tag: "<svg ...>".
std::string_view root_tag(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return {};
  // The first '>' ends the tag, so no attribute value of the root may contain a bare one.
  const std::size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return {};
  return svg.substr(start, end + 1 - start);
}

// Everything inside the root element.
std::string_view root_content(std::string_view svg) {
  const std::string_view tag = root_tag(svg);
  const std::size_t begin = static_cast<std::size_t>(tag.data() - svg.data()) + tag.size();
  // The last closing tag is the root's; searching from the end keeps nested svg elements whole
  // inside the content.
  const std::size_t end = svg.rfind("</svg>");
  if (tag.empty() || end == std::string_view::npos || end < begin) return {};
  return svg.substr(begin, end - begin);
}

// The title is returned as it stands in the markup, with its escapes, so tile_page can put it into
// another title element without escaping it again.
std::string_view drawing_title(std::string_view svg) {
  const std::size_t start = svg.find("<title>");
  const std::size_t end = svg.find("</title>");
  if (start == std::string_view::npos || end == std::string_view::npos || end < start) return {};
  return svg.substr(start + 7, end - start - 7);
}

// Counts the windows along one side. The first covers `window` and each further one adds `step`.
// On A4 a 20 inch width gives (20 - 7.4803 - 0.0001) / 7.0866 = 1.77, rounded up to 2 more, so 3
// columns that reach 21.65 inches.
long long windows_for(double length, double window, double step) {
  if (length <= window + kSlack) return 1;
  const double more = std::ceil((length - window - kSlack) / step);
  // The cap is applied while the value is still a double, because converting a double too large
  // for long long is undefined; an infinite length ends up at the cap too.
  return 1 + static_cast<long long>(std::min(more, kMostPerSide));
}

void append_line(std::string& out, double x1, double y1, double x2, double y2, std::string_view extra = {}) {
  out += "<line x1=\"" + svg_number(x1) + "\" y1=\"" + svg_number(y1) + "\" x2=\"" + svg_number(x2) + "\" y2=\"" +
         svg_number(y2) + '"';
  out += extra;
  out += "/>\n";
}

// Two short lines at a corner of the window, in the margin, along the
// window's edges: `dx`, `dy` point away from the window (each -1 or 1).
void append_cut_marks(std::string& out, const TileGrid& grid, double x, double y, double dx, double dy) {
  // The outer ends are fixed distances from the sheet's edges, while the inner ends follow the
  // corner, so the marks never enter the window.
  const double far_x = dx < 0 ? kCutMarkEnd : grid.sheet.width - kCutMarkEnd;
  const double far_y = dy < 0 ? kCutMarkEnd : grid.sheet.height - kCutMarkEnd;
  append_line(out, x + dx * kCutMarkGap, y, far_x, y);
  append_line(out, x, y + dy * kCutMarkGap, x, far_y);
}

}  // namespace

PaperSize paper_size(Paper paper) {
  switch (paper) {
    case Paper::A4: return {210 / 25.4, 297 / 25.4};
    case Paper::Letter: return {8.5, 11};
  }
  // Reached only by a value outside the enumeration, which gets a sheet of zero size.
  return {};
}

std::string_view paper_name(Paper paper) {
  switch (paper) {
    case Paper::A4: return "a4";
    case Paper::Letter: return "letter";
  }
  return "";
}

// The four numbers are read in the order x, y, width, height: "0 0 20 30" gives 20 by 30. A
// viewBox that does not start at 0 0 is refused, since tile_page counts its windows from the
// origin.
std::optional<DrawingSize> drawing_size(std::string_view svg) {
  const std::string_view tag = root_tag(svg);
  constexpr std::string_view kViewBox = "viewBox=\"";
  const std::size_t at = tag.find(kViewBox);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view rest = tag.substr(at + kViewBox.size());
  const auto x = parse_number(rest);
  const auto y = parse_number(rest);
  const auto width = parse_number(rest);
  const auto height = parse_number(rest);
  // Writing the size tests as !(value > 0) also turns away NaN, which from_chars can return for
  // the text "nan".
  if (!x || !y || !width || !height || *x != 0 || *y != 0 || !(*width > 0) || !(*height > 0)) {
    return std::nullopt;
  }
  return DrawingSize{*width, *height};
}

// The order matters: the windows come from the sheet, the steps from the windows, and the counts
// from both. On A4 the window is 190 by 277 mm and the steps are 180 and 267 mm.
TileGrid plan_tiles(DrawingSize size, Paper paper) {
  TileGrid grid;
  grid.sheet = paper_size(paper);
  grid.window_width = grid.sheet.width - 2 * kTileMargin;
  grid.window_height = grid.sheet.height - 2 * kTileMargin;
  grid.step_x = grid.window_width - kTileOverlap;
  grid.step_y = grid.window_height - kTileOverlap;
  grid.columns = windows_for(size.width, grid.window_width, grid.step_x);
  grid.rows = windows_for(size.height, grid.window_height, grid.step_y);
  return grid;
}

std::string tile_page(std::string_view svg, const TileGrid& grid, long long row, long long column) {
  const std::string_view content = root_content(svg);
  const double m = kTileMargin;
  const double left = m;
  const double top = m;
  const double right = m + grid.window_width;
  const double bottom = m + grid.window_height;
  // Pages are numbered from 1 along the rows: with 3 columns, row 1 and column 0 make page 4.
  const long long number = row * grid.columns + column + 1;
  const std::string place = "page " + std::to_string(number) + " of " + std::to_string(grid.pages()) + ", row " +
                            std::to_string(row + 1) + " of " + std::to_string(grid.rows) + ", column " +
                            std::to_string(column + 1) + " of " + std::to_string(grid.columns);

  std::string out;
  // Room for the content and the page's own markup, to avoid copying a large drawing again as the
  // string grows.
  out.reserve(content.size() + 4096);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  // The sheet's size in inches is also its viewBox, so one user unit is one inch for everything
  // placed below.
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + svg_number(grid.sheet.width) +
         "in\" height=\"" + svg_number(grid.sheet.height) + "in\" viewBox=\"0 0 " + svg_number(grid.sheet.width) + ' ' +
         svg_number(grid.sheet.height) + "\" font-family=\"" + std::string(kFontFamily) + "\">\n";
  out += "<title>";
  out += drawing_title(svg);
  out += ", " + place + "</title>\n";
  out += "<rect x=\"0\" y=\"0\" width=\"" + svg_number(grid.sheet.width) + "\" height=\"" +
         svg_number(grid.sheet.height) + "\" fill=\"white\"/>\n";

  // The window: a viewport on the sheet whose viewBox is the drawing's part
  // at the same size, so one inch of the drawing stays one inch of paper.
  out += std::string(kWindowStart) + " x=\"" + svg_number(left) + "\" y=\"" + svg_number(top) + "\" width=\"" +
         svg_number(grid.window_width) + "\" height=\"" + svg_number(grid.window_height) + "\" viewBox=\"" +
         svg_number(static_cast<double>(column) * grid.step_x) + ' ' +
         svg_number(static_cast<double>(row) * grid.step_y) + ' ' + svg_number(grid.window_width) + ' ' +
         svg_number(grid.window_height) + "\" overflow=\"hidden\">\n";
  out += content;
  out += "</svg>\n";

  out += "<g id=\"cut-marks\" stroke=\"#000\" stroke-width=\"0.01\">\n";
  append_cut_marks(out, grid, left, top, -1, -1);
  append_cut_marks(out, grid, right, top, 1, -1);
  append_cut_marks(out, grid, left, bottom, -1, 1);
  append_cut_marks(out, grid, right, bottom, 1, 1);
  out += "</g>\n";

  // Where the cut edges of the next page to the right and of the one below
  // are laid.
  out += "<g id=\"overlap-lines\" stroke=\"#000\" stroke-width=\"0.008\" stroke-dasharray=\"0.1 0.06\">\n";
  // The next window starts step_x further into the drawing, so on this page its left edge falls 10
  // mm inside the right edge. The last column has no such neighbour and gets no line; the last row
  // likewise has none below.
  if (column + 1 < grid.columns) append_line(out, left + grid.step_x, top, left + grid.step_x, bottom);
  if (row + 1 < grid.rows) append_line(out, left, top + grid.step_y, right, top + grid.step_y);
  out += "</g>\n";

  // The page's scale square, whole on every page: in the top margin, left of
  // the top-right cut mark, which runs up from the window's corner.
  const double square_right = right - 2 * kCutMarkGap;
  // The square's top lies at 0.394 - 0.06 - 0.25 = 0.084 inch from the sheet's edge, so a larger
  // side or gap would soon push it off the paper.
  const double square_bottom = top - kCutMarkGap;
  out += "<rect id=\"page-scale-square\" x=\"" + svg_number(square_right - kPageScaleSquareSide) + "\" y=\"" +
         svg_number(square_bottom - kPageScaleSquareSide) + "\" width=\"" + svg_number(kPageScaleSquareSide) +
         "\" height=\"" + svg_number(kPageScaleSquareSide) + "\" fill=\"#000\"/>\n";
  append_svg_text(out, {square_right - kPageScaleSquareSide - 0.08, square_bottom - 0.08},
                  "scale check: this square is 1/4 inch (6.35 mm) on a side",
                  {.size = 0.09, .anchor = TextAnchor::End});

  out += "<g id=\"tile-place\">\n";
  append_svg_text(out, {left + 0.12, top - 0.12}, place, {.size = 0.13, .bold = true});
  out += "</g>\n";
  // The two lines of instructions sit 0.17 and 0.3 inch below the window, both baselines within
  // the bottom margin.
  append_svg_text(out, {left + 0.12, bottom + 0.17},
                  "Print at 100 %. Cut each page along its marks at the left and top and lay it over the pages",
                  {.size = 0.09});
  append_svg_text(out, {left + 0.12, bottom + 0.3},
                  "before it, the cut edges on their dashed lines (10 mm overlap); then tape the pages together.",
                  {.size = 0.09});
  out += "</svg>\n";
  return out;
}

// The window element comes after the page's title, so `text` must reach beyond the title for a
// page to be recognised.
bool is_tile_page(std::string_view text) {
  return text.starts_with("<?xml") && text.find(kWindowStart) != std::string_view::npos;
}

}  // namespace korvex
