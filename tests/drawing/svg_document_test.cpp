// The SVG document in inches: numbers, escapes, the root's size and viewBox,
// and what a renderer makes of them at 96 dpi.

#include "drawing/svg_document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/korvex_process.h"
#include "support/svg_check.h"

namespace korvex::testing {
namespace {

// Non-finite input comes out as "0", and 1e30 is written with all its digits rather than an
// exponent. 123456.78901 rounds to 123456.7890 and then loses its last zero.
TEST(SvgNumber, FourDecimalsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* text;
  } table[] = {
      {0, "0"},
      {20, "20"},
      {7.5, "7.5"},
      {0.25, "0.25"},
      {-2.25, "-2.25"},
      {1.0 / 3, "0.3333"},
      {2.0 / 3, "0.6667"},
      {0.00004, "0"},   // rounds to zero ...
      {-0.00004, "0"},  // ... without a sign
      {-0.00006, "-0.0001"},
      {123456.78901, "123456.789"},
      {1e30, "1000000000000000019884624838656"},
      {std::numeric_limits<double>::quiet_NaN(), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& row : table) EXPECT_EQ(svg_number(row.value), row.text) << row.value;
}

// Each special character must be escaped exactly once: replacing & after < would turn "&lt;" into
// "&amp;lt;".
TEST(XmlEscaped, TheFiveSpecialCharacters) {
  EXPECT_EQ(xml_escaped("a < b & c > \"d\" 'e'"), "a &lt; b &amp; c &gt; &quot;d&quot; &apos;e&apos;");
  EXPECT_EQ(xml_escaped("plain 20 in"), "plain 20 in");
}

// Each call returns something the next can be chained on, and the upper-case letters mark absolute
// coordinates in SVG.
TEST(PathData, AbsoluteCommandsInOrder) {
  PathData path;
  path.move_to({1, 2}).line_to({3.5, 4}).cubic_to({1, 1}, {2, 2}, {3, 3}).close();
  EXPECT_EQ(path.text(), "M1 2 L3.5 4 C1 1 2 2 3 3 Z");
}

TEST(SvgDocument, RootInInchesWithTheSameViewBox) {
  SvgDocument doc(22.5, 26.25, "a <title> & more");
  const std::string svg = doc.finish();
  // With the viewBox equal to the size in inches, one user unit is one inch, so coordinates need
  // no conversion.
  EXPECT_NE(svg.find("width=\"22.5in\" height=\"26.25in\" viewBox=\"0 0 22.5 26.25\""), std::string::npos) << svg;
  EXPECT_NE(svg.find("<title>a &lt;title&gt; &amp; more</title>"), std::string::npos);
  EXPECT_EQ(root_size(svg).width, 22.5);
  EXPECT_EQ(root_size(svg).height, 26.25);
}

TEST(SvgDocument, ElementsCarryTheirStyle) {
  SvgDocument doc(4, 3, "t");
  doc.line({0.5, 0.5}, {3.5, 0.5}, {.stroke = "#000", .stroke_width = 0.02, .dash = "0.1 0.05", .id = "l"});
  doc.circle({2, 1.5}, 1, {.stroke = "#b04a00", .stroke_width = 0.25, .id = "c"});
  // The size 0.16 becomes 16 and the point (1, 2) becomes 100, 200, which scale(0.01) undoes. The
  // pivot in rotate(-90 1 2) stays in inches because rotate stands outside the scale.
  doc.text({1, 2}, "R&D <1>", {.size = 0.16, .anchor = TextAnchor::Middle, .rotate = -90});
  const std::string svg = doc.finish();

  const auto line = element_by_id(svg, "l");
  // The assertion ends the test here if the element is absent, before the optional is
  // dereferenced.
  ASSERT_TRUE(line);
  EXPECT_EQ(attribute(*line, "stroke-dasharray"), "0.1 0.05");
  EXPECT_EQ(number_attribute(*line, "x2"), 3.5);
  const auto circle = element_by_id(svg, "c");
  ASSERT_TRUE(circle);
  EXPECT_EQ(number_attribute(*circle, "r"), 1);
  // No fill was given above, so it has to be written as none: SVG fills a shape black by default.
  EXPECT_EQ(attribute(*circle, "fill"), "none");
  EXPECT_EQ(number_attribute(*circle, "stroke-width"), 0.25);
  // Text is set in hundredths of an inch and scaled down, rotated about its
  // anchor point.
  EXPECT_NE(svg.find("transform=\"rotate(-90 1 2) scale(0.01)\" x=\"100\" y=\"200\" font-size=\"16\" "
                     "text-anchor=\"middle\""),
            std::string::npos)
      << svg;
  ASSERT_EQ(texts_of(svg).size(), 1u);
  // The label comes back unescaped, so this compares with the text passed in, not with its
  // entities.
  EXPECT_EQ(texts_of(svg)[0], "R&D <1>");

  TemporaryDirectory dir;
  write_file(dir.path() + "/d.svg", svg);
  EXPECT_EQ(xml_errors(dir.path() + "/d.svg"), "");
}

// At 96 dpi an inch is 96 pixels: the page, and a rectangle placed on whole
// quarter inches, land on whole pixels.
TEST(SvgDocument, RendersAtItsSizeInInches) {
  TemporaryDirectory dir;
  const struct {
    double width;
    double height;
  } sizes[] = {{3, 2}, {8.25, 11.5}, {22.75, 26.25}};
  for (const auto& size : sizes) {
    SvgDocument doc(size.width, size.height, "size");
    // At 96 dpi the block fills columns 24 to 215 (0.25 x 96, then 2 x 96 wide) and rows 48 to 143
    // (0.5 x 96, then 96 high).
    doc.rect({0.25, 0.5}, 2, 1, {.fill = "#000", .id = "block"});
    const std::string path = dir.path() + "/size.svg";
    write_file(path, doc.finish());
    const Picture picture = render(path);
    EXPECT_EQ(picture.width, std::lround(size.width * 96));
    EXPECT_EQ(picture.height, std::lround(size.height * 96));
    const int row = 96;  // 1 inch down, in the middle of the block
    // Each edge is checked by a pair of neighbouring pixels, one outside and one inside, so a
    // shift of a single pixel fails.
    EXPECT_FALSE(picture.dark(23, row));
    EXPECT_TRUE(picture.dark(24, row));
    EXPECT_TRUE(picture.dark(24 + 191, row));
    EXPECT_FALSE(picture.dark(24 + 192, row));
    // Column 100 lies well inside the block, so only the row decides these four results.
    EXPECT_FALSE(picture.dark(100, 47));
    EXPECT_TRUE(picture.dark(100, 48));
    EXPECT_TRUE(picture.dark(100, 143));
    EXPECT_FALSE(picture.dark(100, 144));
  }
}

}  // namespace
}  // namespace korvex::testing
