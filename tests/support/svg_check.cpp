/*
 * Runs xmllint and rsvg-convert as shell commands where a real parser or renderer is needed, and
 * reads the SVG's own text by plain string search for the rest. The commands leave their results
 * in files beside the drawing, which are deleted once read. The searches build on each other: a
 * start tag is cut out, an attribute is taken from it, and a number or a length from that. They
 * match the one spelling they look for, a space before the name and double quotes around the
 * value.
 */
#include "support/svg_check.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <stdexcept>

#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

std::string quoted(const std::string& path) { return "'" + path + "'"; }

// Each entity is replaced once and its result is not looked at again, so "&amp;lt;" becomes
// "&lt;". An entity outside the five named here is copied as it stands.
std::string unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
      continue;
    }
    const std::size_t end = text.find(';', i);
    const std::string_view entity = text.substr(i, end - i + 1);
    if (entity == "&amp;")
      out += '&';
    else if (entity == "&lt;")
      out += '<';
    else if (entity == "&gt;")
      out += '>';
    else if (entity == "&quot;")
      out += '"';
    else if (entity == "&apos;")
      out += '\'';
    else
      out += entity;
    i = end;
  }
  return out;
}

// The unit is checked first because strtod stops at it without complaint: "22.5in" gives 22.5,
// while "540pt" gives NaN.
double inches(const std::optional<std::string>& text) {
  if (!text || text->size() < 3 || text->substr(text->size() - 2) != "in") {
    return std::numeric_limits<double>::quiet_NaN();
  }
  return std::strtod(text->c_str(), nullptr);
}

}  // namespace

void write_file(const std::string& path, std::string_view text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::string xml_errors(const std::string& path) {
  const std::string errors = path + ".xmllint";
  const int status = std::system(("xmllint --noout " + quoted(path) + " 2>" + quoted(errors)).c_str());
  std::string text = read_file(errors);
  // Callers take an empty text as success, so a failure that printed nothing needs a text of its
  // own.
  if (status != 0 && text.empty()) text = "xmllint failed with status " + std::to_string(status);
  std::remove(errors.c_str());
  return text;
}

// All three channels must be below 128, so pure red (255, 0, 0) is not dark.
bool Picture::dark(int x, int y) const {
  const std::uint8_t* p = at(x, y);
  return p[0] < 128 && p[1] < 128 && p[2] < 128;
}

Picture render(const std::string& svg_path, int dpi) {
  const std::string png = svg_path + ".png";
  const std::string d = std::to_string(dpi);
  const std::string command =
      "rsvg-convert -d " + d + " -p " + d + " -b white -o " + quoted(png) + " " + quoted(svg_path) + " 2>&1";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("rsvg-convert failed on " + svg_path);

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, png.c_str()) == 0) {
    throw std::runtime_error("cannot read " + png + ": " + image.message);
  }
  // Set before the read is finished, so that libpng converts any kind of PNG to three bytes a
  // pixel, the layout that at() computes with.
  image.format = PNG_FORMAT_RGB;
  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&image);
    throw std::runtime_error("cannot decode " + png + ": " + image.message);
  }
  std::remove(png.c_str());
  return picture;
}

std::optional<std::string> element_by_id(std::string_view svg, std::string_view id) {
  // The space keeps an attribute like data-id from matching, and the closing quote keeps "a1" from
  // matching "a10".
  const std::string needle = " id=\"" + std::string(id) + "\"";
  const std::size_t at = svg.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t start = svg.rfind('<', at);
  const std::size_t end = svg.find('>', at);
  return std::string(svg.substr(start, end + 1 - start));
}

std::optional<std::string> attribute(std::string_view tag, std::string_view name) {
  // With the space in front, "width" does not find "stroke-width".
  const std::string needle = " " + std::string(name) + "=\"";
  const std::size_t at = tag.find(needle);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t start = at + needle.size();
  return std::string(tag.substr(start, tag.find('"', start) - start));
}

double number_attribute(std::string_view tag, std::string_view name) {
  const std::optional<std::string> text = attribute(tag, name);
  if (!text) return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  // The number must reach the end of the text: "12" gives 12, "12px" gives NaN.
  return end != nullptr && *end == '\0' ? value : std::numeric_limits<double>::quiet_NaN();
}

// Matches do not overlap: "aa" stands twice in "aaaa". The part must not be empty, as the search
// moves on by its length.
std::size_t count_of(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

// Texts come in document order, and tags nested in an element stay in its text.
std::vector<std::string> texts_of(std::string_view svg) {
  std::vector<std::string> texts;
  for (std::size_t at = svg.find("<text"); at != std::string_view::npos; at = svg.find("<text", at + 1)) {
    const std::size_t start = svg.find('>', at) + 1;
    const std::size_t end = svg.find("</text>", start);
    texts.push_back(unescaped(svg.substr(start, end - start)));
  }
  return texts;
}

InchSize root_size(std::string_view svg) {
  const std::size_t at = svg.find("<svg");
  const std::string_view tag = svg.substr(at, svg.find('>', at) - at);
  return {inches(attribute(tag, "width")), inches(attribute(tag, "height"))};
}

}  // namespace korvex::testing
