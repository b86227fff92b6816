// Drawings on sheets of paper: how many pages, that their windows overlap by
// 10 mm and together cover the drawing, and that a renderer puts each part
// of the drawing on the page at full size.

#include "drawing/tiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/svg_document.h"
#include "support/korvex_process.h"
#include "support/svg_check.h"

namespace korvex::testing {
namespace {

constexpr double kMm = 1 / 25.4;

// The fewest windows along one side, counted the slow way.
long long windows_needed(double length, double window, double step) {
  long long count = 1;
  while (window + static_cast<double>(count - 1) * step < length - 1e-4) ++count;
  return count;
}

TEST(PaperSize, A4AndLetterInInches) {
  EXPECT_NEAR(paper_size(Paper::A4).width, 210 * kMm, 1e-12);
  EXPECT_NEAR(paper_size(Paper::A4).height, 297 * kMm, 1e-12);
  EXPECT_EQ(paper_size(Paper::Letter).width, 8.5);
  EXPECT_EQ(paper_size(Paper::Letter).height, 11);
  EXPECT_EQ(paper_name(Paper::A4), "a4");
  EXPECT_EQ(paper_name(Paper::Letter), "letter");
}

TEST(PlanTiles, TheFewestPagesThatCoverTheDrawing) {
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    const PaperSize sheet = paper_size(paper);
    const double window_width = sheet.width - 20 * kMm;
    const double window_height = sheet.height - 20 * kMm;
    const double sizes[][2] = {
        {1, 1},
        {window_width, window_height},                  // exactly one window
        {window_width + 0.01, window_height},           // just over: two columns
        {window_width + (window_width - 10 * kMm), 2},  // exactly two
        {22.75, 26.25},                                 // a 20-inch spiral
        {33.5, 39.75},                                  // a 30-inch spiral
        {104, 120},
    };
    for (const auto& size : sizes) {
      const TileGrid grid = plan_tiles({size[0], size[1]}, paper);
      EXPECT_NEAR(grid.window_width, window_width, 1e-12);
      EXPECT_NEAR(grid.step_x, window_width - 10 * kMm, 1e-12);
      EXPECT_NEAR(grid.step_y, window_height - 10 * kMm, 1e-12);
      EXPECT_EQ(grid.columns, windows_needed(size[0], window_width, grid.step_x)) << size[0];
      EXPECT_EQ(grid.rows, windows_needed(size[1], window_height, grid.step_y)) << size[1];
    }
  }
  EXPECT_EQ(plan_tiles({1, 1}, Paper::A4).pages(), 1);
  EXPECT_EQ(plan_tiles({7.6, 1}, Paper::A4).pages(), 2);
}

TEST(PlanTiles, AnAbsurdSizeCannotOverflowThePageCount) {
  const TileGrid grid = plan_tiles({1e30, 1e30}, Paper::Letter);
  EXPECT_EQ(grid.columns, 1'000'001);
  EXPECT_EQ(grid.rows, 1'000'001);
  EXPECT_GT(grid.pages(), 1'000'000'000'000);
}

TEST(DrawingSize, ReadFromTheViewBox) {
  const std::string svg = SvgDocument(22.75, 26.25, "t").finish();
  const auto size = drawing_size(svg);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 22.75);
  EXPECT_EQ(size->height, 26.25);
  EXPECT_FALSE(drawing_size("<svg width=\"1in\">"));
  EXPECT_FALSE(drawing_size("<svg viewBox=\"1 0 2 2\">"));
  EXPECT_FALSE(drawing_size("<svg viewBox=\"0 0 0 2\">"));
  EXPECT_FALSE(drawing_size("not a drawing"));
}

struct Window {
  double x, y, width, height;
};

Window window_of(const std::string& page) {
  const auto tag = element_by_id(page, "tile-window");
  EXPECT_TRUE(tag);
  std::string box = attribute(*tag, "viewBox").value_or("");
  Window w{};
  char* at = box.data();
  for (double* value : {&w.x, &w.y, &w.width, &w.height}) *value = std::strtod(at, &at);
  // The viewport on the sheet has the size of its viewBox: 1:1.
  EXPECT_EQ(number_attribute(*tag, "width"), w.width);
  EXPECT_EQ(number_attribute(*tag, "height"), w.height);
  EXPECT_NEAR(number_attribute(*tag, "x"), 10 * kMm, 1e-4);
  EXPECT_NEAR(number_attribute(*tag, "y"), 10 * kMm, 1e-4);
  return w;
}

// A drawing with black marks (a quarter inch square) at its corners, its
// middle and on the lines where windows meet.
struct MarkedDrawing {
  double width;
  double height;
  std::vector<Point> marks;
  std::string svg;
};

MarkedDrawing marked_drawing(double width, double height) {
  MarkedDrawing drawing{width, height, {}, {}};
  for (const double x : {0.0, 6.9, 7.25, width / 2, width - 0.25}) {
    for (const double y : {0.0, 9.5, 10.05, height / 2, height - 0.25}) drawing.marks.push_back({x, y});
  }
  SvgDocument doc(width, height, "marks");
  for (const Point mark : drawing.marks) doc.rect(mark, 0.25, 0.25, {.fill = "#000"});
  drawing.svg = doc.finish();
  return drawing;
}

TEST(TilePage, PagesCoverTheDrawingAndOverlapBy10mm) {
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    const MarkedDrawing drawing = marked_drawing(22.75, 26.25);
    const TileGrid grid = plan_tiles({drawing.width, drawing.height}, paper);
    ASSERT_GT(grid.pages(), 4);
    std::vector<Window> windows;
    for (long long row = 0; row < grid.rows; ++row) {
      for (long long column = 0; column < grid.columns; ++column) {
        windows.push_back(window_of(tile_page(drawing.svg, grid, row, column)));
      }
    }
    // Neighbours overlap by 10 mm (to the four decimals SVG is written in).
    for (long long row = 0; row < grid.rows; ++row) {
      for (long long column = 0; column + 1 < grid.columns; ++column) {
        const Window& a = windows[row * grid.columns + column];
        const Window& b = windows[row * grid.columns + column + 1];
        EXPECT_NEAR(a.x + a.width - b.x, 10 * kMm, 2e-4);
        EXPECT_EQ(a.y, b.y);
      }
    }
    for (long long row = 0; row + 1 < grid.rows; ++row) {
      const Window& a = windows[row * grid.columns];
      const Window& b = windows[(row + 1) * grid.columns];
      EXPECT_NEAR(a.y + a.height - b.y, 10 * kMm, 2e-4);
    }
    // Every point of the drawing lies in some window: the first starts at
    // the origin, and the last reach its far edges.
    EXPECT_EQ(windows.front().x, 0);
    EXPECT_EQ(windows.front().y, 0);
    EXPECT_GE(windows.back().x + windows.back().width, drawing.width);
    EXPECT_GE(windows.back().y + windows.back().height, drawing.height);
  }
}

// Rendered, each mark stands on every page whose window holds it, at its
// place in the drawing less the window's origin plus the margin: the pages
// show the drawing at full size, and every mark is on one page at least.
TEST(TilePage, RenderedPagesShowEachMarkAtFullSize) {
  TemporaryDirectory dir;
  const MarkedDrawing drawing = marked_drawing(16.5, 20.25);
  const TileGrid grid = plan_tiles({drawing.width, drawing.height}, Paper::Letter);
  std::vector<int> seen(drawing.marks.size(), 0);
  for (long long row = 0; row < grid.rows; ++row) {
    for (long long column = 0; column < grid.columns; ++column) {
      const std::string page = tile_page(drawing.svg, grid, row, column);
      const std::string path = dir.path() + "/page.svg";
      write_file(path, page);
      ASSERT_EQ(xml_errors(path), "");
      const Picture picture = render(path);
      EXPECT_EQ(picture.width, 816);
      EXPECT_EQ(picture.height, 1056);
      const Window w = window_of(page);
      for (std::size_t i = 0; i < drawing.marks.size(); ++i) {
        const Point centre{drawing.marks[i].x + 0.125, drawing.marks[i].y + 0.125};
        if (centre.x < w.x + 0.02 || centre.x > w.x + w.width - 0.02 || centre.y < w.y + 0.02 ||
            centre.y > w.y + w.height - 0.02) {
          continue;
        }
        const int px = static_cast<int>(std::floor((centre.x - w.x + 10 * kMm) * 96));
        const int py = static_cast<int>(std::floor((centre.y - w.y + 10 * kMm) * 96));
        EXPECT_TRUE(picture.dark(px, py)) << "mark " << i << " on page " << row << "," << column;
        EXPECT_FALSE(picture.dark(px + 15, py)) << "mark " << i << " is wider than a quarter inch";
        ++seen[i];
      }
    }
  }
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_GE(seen[i], 1) << "mark " << i << " is on no page";
}

TEST(TilePage, PlaceCutMarksAndOverlapLines) {
  const MarkedDrawing drawing = marked_drawing(21, 26.25);
  const TileGrid grid = plan_tiles({drawing.width, drawing.height}, Paper::A4);
  ASSERT_EQ(grid.columns, 3);
  ASSERT_EQ(grid.rows, 3);
  const std::string middle = tile_page(drawing.svg, grid, 1, 1);
  EXPECT_NE(middle.find("page 5 of 9, row 2 of 3, column 2 of 3"), std::string::npos);
  EXPECT_NE(middle.find("width=\"8.2677in\" height=\"11.6929in\" viewBox=\"0 0 8.2677 11.6929\""), std::string::npos);
  const auto cut_marks = element_by_id(middle, "cut-marks");
  ASSERT_TRUE(cut_marks);
  const std::size_t marks_at = middle.find(*cut_marks);
  const std::string marks = middle.substr(marks_at, middle.find("</g>", marks_at) - marks_at);
  EXPECT_EQ(count_of(marks, "<line"), 8u);  // two at each corner of the window

  // Dashed lines where the page to the right and the one below are laid;
  // the last page has neither.
  auto overlap_lines = [](const std::string& page) {
    const std::size_t at = page.find("id=\"overlap-lines\"");
    return count_of(page.substr(at, page.find("</g>", at) - at), "<line");
  };
  EXPECT_EQ(overlap_lines(middle), 2u);
  EXPECT_EQ(overlap_lines(tile_page(drawing.svg, grid, 0, 2)), 1u);
  EXPECT_EQ(overlap_lines(tile_page(drawing.svg, grid, 2, 2)), 0u);
  // The drawing's own elements stand in the page whole, beside the page's
  // sheet and its scale square.
  EXPECT_EQ(count_of(middle, "<rect"), count_of(drawing.svg, "<rect") + 2);
}

// Every page, rendered at 96 dots per inch, carries a whole solid square of
// a quarter inch (24 dots) in its top margin, clear of the window and of the
// cut marks: a page printed at 100 % shows it 6.35 mm on a side.
TEST(TilePage, EveryPageHasAWholeScaleSquareAtFullSize) {
  TemporaryDirectory dir;
  const MarkedDrawing drawing = marked_drawing(16.5, 20.25);
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    const TileGrid grid = plan_tiles({drawing.width, drawing.height}, paper);
    ASSERT_GT(grid.pages(), 4);
    for (long long row = 0; row < grid.rows; ++row) {
      for (long long column = 0; column < grid.columns; ++column) {
        SCOPED_TRACE(std::string(paper_name(paper)) + " page " + std::to_string(row) + "," + std::to_string(column));
        const std::string page = tile_page(drawing.svg, grid, row, column);
        EXPECT_TRUE(is_tile_page(page));
        const std::string path = dir.path() + "/page.svg";
        write_file(path, page);
        const Picture picture = render(path);
        // The square's corner from its element, then its dots.
        const auto square = element_by_id(page, "page-scale-square");
        ASSERT_TRUE(square);
        const double x = number_attribute(*square, "x");
        const double y = number_attribute(*square, "y");
        EXPECT_EQ(number_attribute(*square, "width"), kPageScaleSquareSide);
        EXPECT_EQ(number_attribute(*square, "height"), kPageScaleSquareSide);
        EXPECT_GE(y, 0.06);
        EXPECT_LE(y + kPageScaleSquareSide, kTileMargin - 0.05);  // above the window
        EXPECT_LE(x + kPageScaleSquareSide, kTileMargin + grid.window_width - 0.1);
        const int left = static_cast<int>(std::lround(x * 96));
        const int top = static_cast<int>(std::lround(y * 96));
        for (const int d : {1, 12, 22}) {
          EXPECT_TRUE(picture.dark(left + d, top + 1)) << d;
          EXPECT_TRUE(picture.dark(left + 1, top + d)) << d;
          EXPECT_TRUE(picture.dark(left + 22, top + d)) << d;
        }
        EXPECT_FALSE(picture.dark(left - 2, top + 12));
        EXPECT_FALSE(picture.dark(left + 26, top + 12));
        EXPECT_FALSE(picture.dark(left + 12, top - 2));
        EXPECT_FALSE(picture.dark(left + 12, top + 26));
      }
    }
  }
  EXPECT_FALSE(is_tile_page(drawing.svg));
}

}  // namespace
}  // namespace korvex::testing
