// The shared pieces of a drawing: the report's figures, the scale square as
// a renderer draws it, dimensions, the title block.

#include "drawing/drawing_parts.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "support/korvex_process.h"
#include "support/svg_check.h"

namespace korvex::testing {
namespace {

TEST(ReportFigure, TheFreeFormatWithoutItsBlanks) {
  const struct {
    float value;
    const char* text;
  } table[] = {
      {20, "20"},
      {7.5f, "7.5"},
      {0.25f, ".25"},
      {-3, "-3"},
      {930.2325f, "930.2325"},
      {1e8f, "1E+08"},
      {std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const auto& row : table) EXPECT_EQ(report_figure(row.value), row.text) << row.value;
}

TEST(UpToQuarterInch, RoundsUpToWholeQuarters) {
  EXPECT_EQ(up_to_quarter_inch(1), 1);
  EXPECT_EQ(up_to_quarter_inch(1.01), 1.25);
  EXPECT_EQ(up_to_quarter_inch(1.25), 1.25);
  EXPECT_EQ(up_to_quarter_inch(22.51), 22.75);
  EXPECT_EQ(up_to_quarter_inch(0.25 + 1e-12), 0.25);  // a rounding error is no new quarter
}

// The square a user measures: 96 pixels each way at 96 dpi, with white
// beside it, wherever it stands on a quarter inch.
TEST(ScaleCheck, TheSquareIsOneInchWhenRendered) {
  TemporaryDirectory dir;
  for (const Point corner : {Point{0.5, 0.5}, Point{3.25, 1.75}}) {
    SvgDocument doc(10, 4, "scale");
    draw_scale_check(doc, corner);
    const std::string svg = doc.finish();
    const auto square = element_by_id(svg, "scale-square");
    ASSERT_TRUE(square);
    EXPECT_EQ(number_attribute(*square, "width"), 1);
    EXPECT_EQ(number_attribute(*square, "height"), 1);

    const std::string path = dir.path() + "/scale.svg";
    write_file(path, svg);
    EXPECT_EQ(xml_errors(path), "");
    const Picture picture = render(path);
    const int left = static_cast<int>(corner.x * 96);
    const int top = static_cast<int>(corner.y * 96);
    for (const int across : {top + 1, top + 48, top + 94}) {
      EXPECT_FALSE(picture.dark(left - 1, across));
      for (int x = left; x < left + 96; ++x) ASSERT_TRUE(picture.dark(x, across)) << x;
      EXPECT_FALSE(picture.dark(left + 96, across));
    }
    for (const int down : {left + 1, left + 48, left + 94}) {
      EXPECT_FALSE(picture.dark(down, top - 1));
      for (int y = top; y < top + 96; ++y) ASSERT_TRUE(picture.dark(down, y)) << y;
      EXPECT_FALSE(picture.dark(down, top + 96));
    }
  }
}

// The points of every <line> in a document, in order.
std::vector<std::array<double, 4>> lines_of(const std::string& svg) {
  std::vector<std::array<double, 4>> lines;
  for (std::size_t at = svg.find("<line"); at != std::string::npos; at = svg.find("<line", at + 1)) {
    const std::string tag = svg.substr(at, svg.find('>', at) - at);
    lines.push_back({number_attribute(tag, "x1"), number_attribute(tag, "y1"), number_attribute(tag, "x2"),
                     number_attribute(tag, "y2")});
  }
  return lines;
}

TEST(Dimension, LineOffsetToTheLeftWithExtensionLines) {
  SvgDocument doc(30, 30, "dim");
  // From left to right, offset up (the left of the direction on the page).
  draw_dimension(doc, {5, 15}, {25, 15}, 10.6, "O.D. 20 in");
  const std::string svg = doc.finish();
  const auto lines = lines_of(svg);
  ASSERT_EQ(lines.size(), 3u);
  // The extension lines run up from the points past the dimension line ...
  EXPECT_DOUBLE_EQ(lines[0][0], 5);
  EXPECT_DOUBLE_EQ(lines[0][2], 5);
  EXPECT_LT(lines[0][3], 15 - 10.6);
  EXPECT_DOUBLE_EQ(lines[1][0], 25);
  // ... and the dimension line spans the two points exactly.
  EXPECT_EQ(lines[2], (std::array<double, 4>{5, 4.4, 25, 4.4}));
  ASSERT_EQ(texts_of(svg).size(), 1u);
  EXPECT_EQ(texts_of(svg)[0], "O.D. 20 in");
  // The label stands above the line, in the middle, upright.
  EXPECT_NE(svg.find("transform=\"scale(0.01)\" x=\"1500\" y=\"434\""), std::string::npos) << svg;
}

TEST(Dimension, VerticalLabelReadsFromTheBottomUp) {
  SvgDocument doc(30, 30, "dim");
  draw_dimension(doc, {2, 20}, {2, 0}, 0.5, "winding length 20 in");
  const std::string svg = doc.finish();
  const auto lines = lines_of(svg);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], (std::array<double, 4>{1.5, 20, 1.5, 0}));
  EXPECT_NE(svg.find("rotate(-90 "), std::string::npos);
}

TEST(Dimension, WithoutOffsetTheLineIsTheSpanItself) {
  SvgDocument doc(30, 30, "dim");
  draw_dimension(doc, {10, 18.75}, {10, 11.25}, 0, "I.D. 7.5 in", 0.7);
  const std::string svg = doc.finish();
  const auto lines = lines_of(svg);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], (std::array<double, 4>{10, 18.75, 10, 11.25}));
  EXPECT_EQ(count_of(svg, "<path"), 2u);  // the two arrowheads
}

TEST(TitleBlock, GrowsWithItsLongerColumn) {
  const std::array<TitleRow, 3> three{{{"a", "1"}, {"b", "2"}, {"c", "3"}}};
  const std::array<TitleRow, 6> six{{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}}};
  const TitleBlock short_block{"T", "s", three, three};
  const TitleBlock long_block{"T", "s", three, six};
  EXPECT_NEAR(title_block_height(long_block) - title_block_height(short_block), 3 * 0.24, 1e-12);

  SvgDocument doc(8, 5, "title");
  draw_title_block(doc, {0.5, 0.5}, long_block);
  const std::vector<std::string> texts = texts_of(doc.finish());
  // The title, the subtitle, the scale note, two headings, a label and a
  // value per row.
  EXPECT_EQ(texts.size(), 3u + 2 + 2 * (3 + 6));
  EXPECT_EQ(texts[0], "T");
}

}  // namespace
}  // namespace korvex::testing
