#pragma once
// An SVG document in real units: the user unit is the inch, the width and the
// height are given in inches and the viewBox spans the same, so that a viewer
// or a printer at 100 % shows every length at its true size. Elements are
// appended as text; nothing is kept but the text itself. Pure; no I/O.

#include <string>
#include <string_view>

namespace korvex {

/// The fonts of the drawings' text, in the order a renderer should try them.
inline constexpr std::string_view kFontFamily = "DejaVu Sans, Arial, Helvetica, sans-serif";

/// A point in inches, x to the right and y down, from the top-left corner.
struct Point {
  double x = 0;
  double y = 0;
};

/// How an element is painted. Lengths are in inches.
struct Style {
  std::string_view stroke = "none";
  double stroke_width = 0;
  std::string_view fill = "none";
  std::string_view dash = {};  ///< stroke-dasharray in inches, e.g. "0.25 0.06"
  std::string_view id = {};    ///< the element's id, for tests and for references
};

enum class TextAnchor { Start, Middle, End };

struct TextStyle {
  double size = 0.14;  ///< inch, the font size
  TextAnchor anchor = TextAnchor::Start;
  bool bold = false;
  double rotate = 0;  ///< degrees, clockwise, about the text's anchor point
  std::string_view fill = "#000";
};

/// A path's "d" attribute, built from absolute commands.
class PathData {
 public:
  PathData& move_to(Point p);
  PathData& line_to(Point p);
  PathData& cubic_to(Point c1, Point c2, Point to);
  PathData& close();
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// A number as SVG writes it: at most four decimals (a tenth of a thousandth
/// of an inch), without trailing zeros; 0 for a value that is not finite.
std::string svg_number(double value);
void append_svg_number(std::string& out, double value);

/// `text` with the five XML special characters escaped.
std::string xml_escaped(std::string_view text);

/// Appends a <text> element whose baseline starts (or is centred, or ends)
/// at `at`.
void append_svg_text(std::string& out, Point at, std::string_view text, const TextStyle& style);

class SvgDocument {
 public:
  /// A white sheet of `width` x `height` inches titled `title`.
  SvgDocument(double width, double height, std::string_view title);

  double width() const { return width_; }
  double height() const { return height_; }

  /// Appends `element` (whole SVG text, e.g. a <pattern>) to the <defs>.
  void define(std::string_view element);

  void line(Point a, Point b, const Style& style);
  void rect(Point corner, double width, double height, const Style& style);
  void circle(Point centre, double radius, const Style& style);
  void path(const PathData& data, const Style& style);
  /// One line of text whose baseline starts (or is centred, or ends) at `at`.
  void text(Point at, std::string_view text, const TextStyle& style);
  /// A group whose children share the attributes `attributes` (SVG text such
  /// as `id="turns" stroke="#000"`); closed by end_group.
  void begin_group(std::string_view attributes);
  void end_group();
  /// Appends `element`, whole SVG text, to the body as it is.
  void embed(std::string_view element);

  /// The whole document: the XML declaration, the root with its size and
  /// viewBox, the title, the definitions and the elements in their order.
  std::string finish() const;

 private:
  void open(std::string_view name, const Style& style);
  void attribute(std::string_view name, double value);
  void attribute(std::string_view name, std::string_view value);

  double width_;
  double height_;
  std::string title_;
  std::string defs_;
  std::string body_;
};

}  // namespace korvex
