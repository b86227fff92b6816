#pragma once
// Checks of SVG drawings with the tools a user would open them with: xmllint
// (Debian's libxml2-utils) parses them, rsvg-convert (librsvg2-bin) renders
// them to PNG, read back with libpng; and the elements and attributes of our
// own SVG text, read by id.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvex::testing {

/// Writes `text` to `path`.
void write_file(const std::string& path, std::string_view text);

/// xmllint's complaints about the file; empty when it parses as XML.
std::string xml_errors(const std::string& path);

/// A rendered picture, 8-bit RGB on white.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  const std::uint8_t* at(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
  /// Darker than mid-grey in every channel.
  bool dark(int x, int y) const;
};

/// The SVG file rendered by rsvg-convert at `dpi`; throws when it fails.
Picture render(const std::string& svg_path, int dpi = 96);

/// The start tag of the element whose id is `id` ("<path id=... d=...>").
std::optional<std::string> element_by_id(std::string_view svg, std::string_view id);
/// An attribute's text in a start tag.
std::optional<std::string> attribute(std::string_view tag, std::string_view name);
/// An attribute's value as a number; NaN when absent or not a number.
double number_attribute(std::string_view tag, std::string_view name);
/// How often `part` stands in `text`.
std::size_t count_of(std::string_view text, std::string_view part);
/// The texts of every <text> element, unescaped.
std::vector<std::string> texts_of(std::string_view svg);

/// The drawing's size in inches from the root's width and height ("22.5in").
struct InchSize {
  double width = 0;
  double height = 0;
};
InchSize root_size(std::string_view svg);

}  // namespace korvex::testing
