/*
 * Builds an SVG document as text in two strings, one for the definitions and one for the elements
 * in drawing order, which finish joins under the root. A shape calls open to start its tag and
 * write its paint, then adds its geometry as attributes and ends the tag. Text content and the
 * title are escaped; ids, colours, group attributes and embedded elements are written as given, so
 * callers supply them ready for SVG.
 */
#include "drawing/svg_document.h"

#include <charconv>
#include <cmath>

namespace korvex {
namespace {

constexpr int kDecimals = 4;

std::string_view anchor_name(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::Start: return "start";
    case TextAnchor::Middle: return "middle";
    case TextAnchor::End: return "end";
  }
  return "start";
}

void append_point(std::string& out, Point p) {
  append_svg_number(out, p.x);
  out += ' ';
  append_svg_number(out, p.y);
}

}  // namespace

void append_svg_number(std::string& out, double value) {
  // Rounded first, so that a value that rounds to zero has no sign.
  const double scale = std::pow(10.0, kDecimals);
  double rounded = std::isfinite(value) ? std::round(value * scale) / scale : 0;
  // Minus zero equals zero, so this drops its sign: -0.00004 rounds to -0 and is written as 0.
  if (rounded == 0) rounded = 0;
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, kDecimals);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  while (text.back() == '0') text.remove_suffix(1);
  // The decimals of a finite number end the stripping of zeros at the point at the latest:
  // 100.0000 becomes "100." and then "100", with its own zeros kept.
  if (text.back() == '.') text.remove_suffix(1);
  out += text;
}

std::string svg_number(double value) {
  std::string out;
  append_svg_number(out, value);
  return out;
}

std::string xml_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the source, so the ampersand of an entity just written is not escaped again.
  for (const char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += ch;
    }
  }
  return out;
}

void append_svg_text(std::string& out, Point at, std::string_view text, const TextStyle& style) {
  // Renderers hint and space glyphs by the font size in user units, which
  // mangles text a tenth of a unit high: the text is set in hundredths of an
  // inch and scaled down.
  constexpr double kTextScale = 100;
  out += "<text transform=\"";
  // Transforms apply from right to left: the text is scaled down first and turned after, so the
  // pivot is in inches while x and y are in hundredths. At (2, 3) with size 0.16 the pivot is 2 3,
  // x is 200, y is 300 and the font size 16.
  if (style.rotate != 0) {
    out += "rotate(";
    append_svg_number(out, style.rotate);
    out += ' ';
    append_point(out, at);
    out += ") ";
  }
  // The factor is the inverse of kTextScale, written out: the two change together.
  out += "scale(0.01)\" x=\"";
  append_svg_number(out, at.x * kTextScale);
  out += "\" y=\"";
  append_svg_number(out, at.y * kTextScale);
  out += "\" font-size=\"";
  append_svg_number(out, style.size * kTextScale);
  out += '"';
  if (style.anchor != TextAnchor::Start) {
    out += " text-anchor=\"";
    out += anchor_name(style.anchor);
    out += '"';
  }
  if (style.bold) out += " font-weight=\"bold\"";
  out += " fill=\"";
  out += style.fill;
  out += "\">";
  out += xml_escaped(text);
  out += "</text>\n";
}

// Path data has to start with a move, so this is the command that leaves out the separating blank
// on an empty text.
PathData& PathData::move_to(Point p) {
  text_ += text_.empty() ? "M" : " M";
  append_point(text_, p);
  return *this;
}

PathData& PathData::line_to(Point p) {
  text_ += " L";
  append_point(text_, p);
  return *this;
}

PathData& PathData::cubic_to(Point c1, Point c2, Point to) {
  text_ += " C";
  append_point(text_, c1);
  text_ += ' ';
  append_point(text_, c2);
  text_ += ' ';
  append_point(text_, to);
  return *this;
}

PathData& PathData::close() {
  text_ += " Z";
  return *this;
}

// The sheet's rectangle is the first element of the body, so everything drawn later lies over it.
SvgDocument::SvgDocument(double width, double height, std::string_view title)
    : width_(width), height_(height), title_(title) {
  // An opaque sheet: viewers and renderers show the paper, not a checkerboard.
  rect({0, 0}, width, height, {.fill = "white"});
}

// Kept apart from the body, so a pattern may be defined even after an element that uses it was
// drawn.
void SvgDocument::define(std::string_view element) {
  defs_ += element;
  defs_ += '\n';
}

void SvgDocument::attribute(std::string_view name, double value) {
  body_ += ' ';
  body_ += name;
  body_ += "=\"";
  append_svg_number(body_, value);
  body_ += '"';
}

// side_by_side finds ids by the exact text id=" and relies on this spacing and these double
// quotes.
void SvgDocument::attribute(std::string_view name, std::string_view value) {
  body_ += ' ';
  body_ += name;
  body_ += "=\"";
  body_ += value;
  body_ += '"';
}

void SvgDocument::open(std::string_view name, const Style& style) {
  body_ += '<';
  body_ += name;
  if (!style.id.empty()) attribute("id", style.id);
  // Written even when it is "none", because SVG fills a shape with black by default.
  attribute("fill", style.fill);
  if (style.stroke != "none") {
    attribute("stroke", style.stroke);
    attribute("stroke-width", style.stroke_width);
    if (!style.dash.empty()) attribute("stroke-dasharray", style.dash);
  }
}

void SvgDocument::line(Point a, Point b, const Style& style) {
  open("line", style);
  attribute("x1", a.x);
  attribute("y1", a.y);
  attribute("x2", b.x);
  attribute("y2", b.y);
  body_ += "/>\n";
}

void SvgDocument::rect(Point corner, double width, double height, const Style& style) {
  open("rect", style);
  attribute("x", corner.x);
  attribute("y", corner.y);
  attribute("width", width);
  attribute("height", height);
  body_ += "/>\n";
}

void SvgDocument::circle(Point centre, double radius, const Style& style) {
  open("circle", style);
  attribute("cx", centre.x);
  attribute("cy", centre.y);
  attribute("r", radius);
  body_ += "/>\n";
}

void SvgDocument::path(const PathData& data, const Style& style) {
  open("path", style);
  attribute("d", data.text());
  body_ += "/>\n";
}

void SvgDocument::text(Point at, std::string_view text, const TextStyle& style) {
  append_svg_text(body_, at, text, style);
}

// Open groups are not counted: each call needs its end_group before finish, or the document is not
// well formed.
void SvgDocument::begin_group(std::string_view attributes) {
  body_ += "<g";
  if (!attributes.empty()) {
    body_ += ' ';
    body_ += attributes;
  }
  body_ += ">\n";
}

void SvgDocument::end_group() { body_ += "</g>\n"; }

void SvgDocument::embed(std::string_view element) { body_ += element; }

// Leaves the document as it is, so more elements may be added and finish called again.
std::string SvgDocument::finish() const {
  std::string out;
  out.reserve(body_.size() + defs_.size() + 512);
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
  append_svg_number(out, width_);
  out += "in\" height=\"";
  append_svg_number(out, height_);
  out += "in\" viewBox=\"0 0 ";
  append_svg_number(out, width_);
  out += ' ';
  append_svg_number(out, height_);
  out += "\" font-family=\"";
  out += kFontFamily;
  out += "\">\n<title>";
  out += xml_escaped(title_);
  out += "</title>\n";
  if (!defs_.empty()) {
    out += "<defs>\n";
    out += defs_;
    out += "</defs>\n";
  }
  out += body_;
  // side_by_side takes the last closing tag as the root's, so this one has to stay the last.
  out += "</svg>\n";
  return out;
}

}  // namespace korvex
