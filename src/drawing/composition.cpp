/*
 * Joins finished drawings into one sheet by working on their SVG text. A first pass adds up the
 * sheet's size and gives up with an empty text if a drawing has no size to read. A second pass
 * puts each drawing's contents into a nested svg element at a running x. Ids and the references to
 * them get the same prefix, so equal ids in two drawings do not collide.
 */
#include "drawing/composition.h"

#include <algorithm>

#include "drawing/svg_document.h"
#include "drawing/tiles.h"

namespace korvex {
namespace {

// Every occurrence of `from` in `text` replaced by `to`.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text: the callers' `to` contains `from` again, which
  // would otherwise match without end.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// What stands inside a document's root element, its ids prefixed.
std::string inner_of(std::string_view svg, const std::string& prefix) {
  const std::size_t root = svg.find("<svg");
  const std::size_t open_end = root == std::string_view::npos ? root : svg.find('>', root);
  // The last closing tag is the root's, even when the drawing holds nested svg elements of its
  // own.
  const std::size_t close = svg.rfind("</svg>");
  if (open_end == std::string_view::npos || close == std::string_view::npos || close < open_end) return {};
  std::string inner(svg.substr(open_end + 1, close - open_end - 1));
  replace_all(inner, "id=\"", "id=\"" + prefix);
  replace_all(inner, "url(#", "url(#" + prefix);
  replace_all(inner, "href=\"#", "href=\"#" + prefix);
  return inner;
}

}  // namespace

std::string side_by_side(std::span<const std::string> drawings, std::string_view title, double gap) {
  double width = 0;
  double height = 0;
  for (const std::string& drawing : drawings) {
    const auto size = drawing_size(drawing);
    if (!size) return {};
    // Widths 10 and 6 with a gap of 1 give 17: no gap stands before the first drawing.
    width += size->width + (width > 0 ? gap : 0);
    height = std::max(height, size->height);
  }
  SvgDocument sheet(width, height, title);
  double x = 0;
  int number = 0;
  for (const std::string& drawing : drawings) {
    const DrawingSize size = *drawing_size(drawing);
    const std::string prefix = "d" + std::to_string(++number) + "-";
    std::string nested = "<svg x=\"" + svg_number(x) + "\" y=\"0\" width=\"" + svg_number(size.width) + "\" height=\"" +
                         svg_number(size.height) + "\" viewBox=\"0 0 " + svg_number(size.width) + " " +
                         svg_number(size.height) + "\">";
    nested += inner_of(drawing, prefix);
    nested += "</svg>\n";
    sheet.embed(nested);
    x += size.width + gap;
  }
  return sheet.finish();
}

}  // namespace korvex
