#pragma once
// A full-size drawing split into sheets of paper a home printer takes: each
// page is one sheet at 1:1 that shows a window of the drawing inside a
// margin the printer can reach, neighbouring windows overlap by 10 mm, and
// every page carries cut marks, the lines where its neighbours lie, its row
// and column, and a scale square of its own (the drawing's 1-inch square may
// fall across pages), so that each printed page can be checked at 1:1.
// Pure; no I/O.

#include <optional>
#include <string>
#include <string_view>

namespace korvex {

enum class Paper { A4, Letter };

/// A sheet in inches, upright.
struct PaperSize {
  double width = 0;
  double height = 0;
};

PaperSize paper_size(Paper paper);
/// "a4", "letter": as the command line names them.
std::string_view paper_name(Paper paper);

/// The blank border of each page, which printers cannot print to the edge of.
inline constexpr double kTileMargin = 10 / 25.4;
/// How far the windows of neighbouring pages overlap.
inline constexpr double kTileOverlap = 10 / 25.4;
/// The side of the solid square in each page's top margin.
inline constexpr double kPageScaleSquareSide = 0.25;

struct DrawingSize {
  double width = 0;   ///< inch
  double height = 0;  ///< inch
};

/// The size of a drawing written by SvgDocument, read from its viewBox;
/// nothing for a text that is not one.
std::optional<DrawingSize> drawing_size(std::string_view svg);

/// How a drawing falls on pages: rows and columns of windows, from the
/// drawing's top-left corner, each window `step` from the one before.
struct TileGrid {
  PaperSize sheet;
  double window_width = 0;  ///< the sheet less its margins
  double window_height = 0;
  double step_x = 0;  ///< the window less the overlap
  double step_y = 0;
  long long columns = 1;
  long long rows = 1;
  long long pages() const { return columns * rows; }
};

/// The fewest upright pages of `paper` whose windows cover the drawing; one
/// for a drawing that fits on a sheet. Columns and rows are counted up to a
/// million each, so that an absurd size cannot overflow the page count.
TileGrid plan_tiles(DrawingSize size, Paper paper);

/// Page `row`, `column` (from 0) of `svg`, a drawing written by SvgDocument:
/// the sheet with the drawing's window at 1:1, cut marks at the window's
/// corners, dashed lines where the next pages' cut edges go, and the page's
/// number, row and column in its top-left corner, and the page's scale square
/// (id "page-scale-square") at the right of its top margin.
std::string tile_page(std::string_view svg, const TileGrid& grid, long long row, long long column);

/// True when `text`, the start of a file, is a page that tile_page wrote.
bool is_tile_page(std::string_view text);

}  // namespace korvex
