// The flat spiral primary's drawing: it parses, renders at its size in inches
// with a 96-pixel scale square at 96 dpi, its conductor is the Archimedean
// spiral of the design whose outermost edge is the report's o.d., its labels
// are the report's figures, a tuning's taps stand at their fractional turns,
// and a 30-inch spiral tiles onto letter pages.

#include "primary/spiral_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "drawing/drawing_parts.h"
#include "drawing/tiles.h"
#include "primary/primary_tuning.h"
#include "primary/primary_tuning_report.h"
#include "primary/spiral_primary_report.h"
#include "primary/spiral_values.h"
#include "rules/line_output.h"
#include "support/korvex_process.h"
#include "support/svg_check.h"

namespace korvex::testing {
namespace {

struct Case {
  const char* name;
  SpiralPrimaryInputs inputs;
  float turns;  // what the search finds, checked first
};

const Case kCases[] = {
    {"worked example", {200, 0.01f, kWorkedGeometry}, 13},         {"fifteen turns", {80, 0.05f, kWorkedGeometry}, 15},
    {"thin conductor", {400, 0.05f, {4, 0.125f, 0.25f, 0.5f}}, 4}, {"thick conductor", {300, 0.05f, {3, 1, 1, 2}}, 4},
    {"31-inch spiral", {100, 0.05f, {12, 0.5f, 0.5f, 1}}, 9},
};

struct Cubic {
  Point p[4];
  Point at(double t) const {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x, a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
  }
};

// The cubics of a path "M x y C x1 y1 x2 y2 x y C ...".
std::vector<Cubic> cubics_of(const std::string& d) {
  std::vector<Cubic> cubics;
  const char* at = d.c_str();
  auto number = [&at]() {
    while (*at == ' ' || *at == 'M' || *at == 'C') ++at;
    char* end = nullptr;
    const double value = std::strtod(at, &end);
    at = end;
    return value;
  };
  Point current{number(), number()};
  while (*at != '\0') {
    Cubic cubic{};
    cubic.p[0] = current;
    for (int i = 1; i < 4; ++i) cubic.p[i] = {number(), number()};
    current = cubic.p[3];
    cubics.push_back(cubic);
    while (*at == ' ') ++at;
  }
  return cubics;
}

struct Drawn {
  std::string svg;
  Point centre;
  std::vector<Cubic> conductor;
  double conductor_width = 0;
};

Drawn drawn(const SpiralPrimary& primary) {
  Drawn d;
  d.svg = spiral_primary_drawing(primary);
  const auto outer = element_by_id(d.svg, "outer-diameter");
  const auto conductor = element_by_id(d.svg, "conductor");
  EXPECT_TRUE(outer && conductor);
  if (!outer || !conductor) return d;
  d.centre = {number_attribute(*outer, "cx"), number_attribute(*outer, "cy")};
  d.conductor = cubics_of(attribute(*conductor, "d").value_or(""));
  d.conductor_width = number_attribute(*conductor, "stroke-width");
  return d;
}

// The report's figure after `before` in its text ("o.d. is", "i.d. is").
std::string report_figure_after(const std::string& report, const std::string& before) {
  const std::size_t at = report.find(before);
  EXPECT_NE(at, std::string::npos) << before;
  if (at == std::string::npos) return "";
  const std::size_t start = report.find_first_not_of(' ', at + before.size());
  return report.substr(start, report.find(' ', start) - start);
}

TEST(SpiralPrimaryDrawing, TheConductorIsTheDesignsSpiral) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SpiralPrimary primary = design_spiral_primary(c.inputs);
    ASSERT_EQ(primary.verdict, SpiralPrimaryVerdict::Accepted);
    ASSERT_EQ(primary.coil.turns, c.turns);
    const Drawn d = drawn(primary);
    const SpiralGeometry& g = c.inputs.geometry;
    EXPECT_EQ(d.conductor_width, g.conductor_diameter);

    // Radius and unwrapped angle along the centre line, finely sampled.
    double most = 0;
    double least = 1e9;
    double angle = 0;
    double previous = 0;
    double worst_off_spiral = 0;
    const double start = primary.coil.inner_diameter / 2.0 + g.conductor_diameter / 2.0;
    const double pitch = double(g.conductor_diameter) + g.turn_spacing;
    bool first = true;
    for (const Cubic& cubic : d.conductor) {
      for (int i = 0; i <= 32; ++i) {
        const Point p = cubic.at(i / 32.0);
        const double r = std::hypot(p.x - d.centre.x, p.y - d.centre.y);
        const double theta = std::atan2(d.centre.y - p.y, p.x - d.centre.x);
        if (!first) {
          double step = theta - previous;
          if (step > std::numbers::pi) step -= 2 * std::numbers::pi;
          if (step < -std::numbers::pi) step += 2 * std::numbers::pi;
          angle += step;
        }
        first = false;
        previous = theta;
        most = std::max(most, r);
        least = std::min(least, r);
        worst_off_spiral = std::max(worst_off_spiral, std::abs(r - (start + pitch * angle / (2 * std::numbers::pi))));
      }
    }
    // Its outer edge reaches the o.d. and its inner edge the i.d.
    EXPECT_NEAR(most + d.conductor_width / 2, primary.coil.outer_diameter / 2.0, 1e-3);
    EXPECT_NEAR(least - d.conductor_width / 2, primary.coil.inner_diameter / 2.0, 1e-3);
    // An Archimedean spiral of pitch conductor + spacing, turning
    // counter-clockwise through turns - 1 revolutions: turns conductors
    // across on the line through its ends.
    EXPECT_LT(worst_off_spiral, 1e-3);
    EXPECT_NEAR(angle, 2 * std::numbers::pi * (c.turns - 1), 1e-6);
  }
}

TEST(SpiralPrimaryDrawing, LabelsAreTheReportsFigures) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SpiralPrimary primary = design_spiral_primary(c.inputs);
    TextOutput report;
    write_spiral_primary_report(report, primary);
    const std::string od = report_figure_after(report.text(), "The primary o.d. is");
    const std::string id = report_figure_after(report.text(), "the primary i.d. is");
    const std::string tap = report_figure_after(report.text(), "tap point will be between turns");
    const std::string last = report.text().substr(report.text().rfind("and ") + 4);

    const std::vector<std::string> texts = texts_of(spiral_primary_drawing(primary));
    auto has = [&texts](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(has("O.D. " + od + " in")) << od;
    EXPECT_TRUE(has("I.D. " + id + " in")) << id;
    EXPECT_TRUE(has("between turns " + tap + " and " + last.substr(0, last.find_first_of(" \n"))));
    EXPECT_TRUE(has("TAP"));
  }
}

TEST(SpiralPrimaryDrawing, TheTapLiesHalfwayBetweenItsTurns) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SpiralPrimary primary = design_spiral_primary(c.inputs);
    const Drawn d = drawn(primary);
    const auto tap = element_by_id(d.svg, "tap");
    ASSERT_TRUE(tap);
    const SpiralGeometry& g = c.inputs.geometry;
    const double start = primary.coil.inner_diameter / 2.0 + g.conductor_diameter / 2.0;
    const double pitch = double(g.conductor_diameter) + g.turn_spacing;
    // Turn k crosses the line through the ends at start + (k - 1) pitch; half
    // a revolution past the tap turn the conductor lies opposite, half a
    // pitch further out.
    EXPECT_NEAR(d.centre.x - number_attribute(*tap, "cx"), start + (primary.coil.tap_after_turn - 0.5) * pitch, 1e-3);
    EXPECT_NEAR(number_attribute(*tap, "cy"), d.centre.y, 1e-3);
  }
}

// The spiral to wind of a tuning: the wound turns drawn, each tap the turns
// reach marked where its fractional turn lies on the spiral, labelled with its
// role, frequency and place; a tap beyond the outside end is not marked.
TEST(SpiralPrimaryDrawing, ATuningMarksEveryTapAtItsFractionalTurn) {
  struct TunedCase {
    const char* name;
    SpiralPrimaryInputs inputs;
    TuningFrequencies frequencies;
    float wound;  // the turns to wind
  };
  const TunedCase cases[] = {
      {"worked example", {200, 0.01f, kWorkedGeometry}, {.computed = 200}, 15},
      {"measured and running", {300, 0.01f, kWorkedGeometry}, {.computed = 310, .measured = 300, .running = 290}, 10},
      {"first coil",
       {205.5278f, 0.007507575f, {6, 0.25f, 0.25f, 0.5f}},
       {.computed = 205.5278f, .running = 201.1f},
       15},
  };
  for (const TunedCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SpiralPrimary primary = design_spiral_primary(c.inputs);
    const PrimaryTuning tuning = tune_spiral_primary(primary, 10, c.frequencies);
    ASSERT_EQ(tuning.verdict, TuningVerdict::Accepted);
    ASSERT_EQ(tuning.wound.turns, c.wound);
    const std::string svg = tuned_spiral_primary_drawing(primary, tuning);
    const auto outer = element_by_id(svg, "outer-diameter");
    const auto conductor = element_by_id(svg, "conductor");
    ASSERT_TRUE(outer && conductor);
    const Point centre{number_attribute(*outer, "cx"), number_attribute(*outer, "cy")};
    EXPECT_NEAR(number_attribute(*outer, "r"), tuning.wound.outer_diameter / 2.0, 1e-3);
    // The conductor makes the wound turns' revolutions.
    const std::vector<Cubic> cubics = cubics_of(attribute(*conductor, "d").value_or(""));
    ASSERT_FALSE(cubics.empty());
    const Point end = cubics.back().p[3];
    const SpiralGeometry& g = c.inputs.geometry;
    const double start = tuning.wound.inner_diameter / 2.0 + g.conductor_diameter / 2.0;
    const double pitch = double(g.conductor_diameter) + g.turn_spacing;
    EXPECT_NEAR(std::hypot(end.x - centre.x, end.y - centre.y), start + pitch * (c.wound - 1), 1e-3);
    EXPECT_TRUE(element_by_id(svg, "tuning-range"));

    const std::vector<std::string> texts = texts_of(svg);
    for (const PrimaryTap& tap : tuning.tap_list()) {
      SCOPED_TRACE(std::string(tap_role_key(tap.role)));
      const auto mark = element_by_id(svg, "tap-" + std::string(tap_role_key(tap.role)));
      if (std::isnan(tap.turns)) {
        EXPECT_FALSE(mark);
        continue;
      }
      ASSERT_TRUE(mark);
      const double theta = 2 * std::numbers::pi * (tap.turns - 1.0);
      const double r = start + pitch * (tap.turns - 1.0);
      EXPECT_NEAR(number_attribute(*mark, "cx"), centre.x + r * std::cos(theta), 1e-3);
      EXPECT_NEAR(number_attribute(*mark, "cy"), centre.y - r * std::sin(theta), 1e-3);
      std::string label(tap_label(tap.role));
      for (char& ch : label) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
      const bool labelled = std::any_of(texts.begin(), texts.end(),
                                        [&](const std::string& text) { return text.rfind(label + ", ", 0) == 0; });
      EXPECT_TRUE(labelled) << label;
    }
    // The turns to spare run from the tuned tap to the outside end.
    EXPECT_TRUE(element_by_id(svg, "turns-to-spare"));
  }
}

// Rendered at 96 dpi: the page is its size in inches times 96, the scale
// square is 96 pixels, and the copper reaches exactly from the i.d. to the
// o.d. about the centre.
TEST(SpiralPrimaryDrawing, RendersAtFullSize) {
  TemporaryDirectory dir;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SpiralPrimary primary = design_spiral_primary(c.inputs);
    const Drawn d = drawn(primary);
    const std::string path = dir.path() + "/spiral.svg";
    write_file(path, d.svg);
    ASSERT_EQ(xml_errors(path), "");
    const Picture picture = render(path);
    const InchSize size = root_size(d.svg);
    EXPECT_EQ(picture.width, std::lround(size.width * 96));
    EXPECT_EQ(picture.height, std::lround(size.height * 96));
    EXPECT_EQ(size.width * 4, std::floor(size.width * 4));  // whole quarter inches
    EXPECT_EQ(size.height * 4, std::floor(size.height * 4));

    const auto square = element_by_id(d.svg, "scale-square");
    ASSERT_TRUE(square);
    const int left = static_cast<int>(std::lround(number_attribute(*square, "x") * 96));
    const int top = static_cast<int>(std::lround(number_attribute(*square, "y") * 96));
    int run = 0;
    for (int x = left - 2; x < left + 100; ++x) run += picture.dark(x, top + 48) ? 1 : 0;
    EXPECT_EQ(run, 96);
    run = 0;
    for (int y = top - 2; y < top + 100; ++y) run += picture.dark(left + 48, y) ? 1 : 0;
    EXPECT_EQ(run, 96);

    // Copper: a pixel at least half covered by the conductor's colour, which
    // nothing else in the drawing has.
    double most = 0;
    double least = 1e9;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const std::uint8_t* p = picture.at(x, y);
        if (p[1] - p[2] < 37 || p[0] - p[1] < 51) continue;
        const double r = std::hypot(x + 0.5 - d.centre.x * 96, y + 0.5 - d.centre.y * 96);
        most = std::max(most, r);
        least = std::min(least, r);
      }
    }
    EXPECT_NEAR(most, primary.coil.outer_diameter / 2.0 * 96, 1.5);
    EXPECT_NEAR(least, primary.coil.inner_diameter / 2.0 * 96, 1.5);
  }
}

TEST(SpiralPrimaryDrawing, ThirtyInchSpiralTilesOntoLetterPages) {
  const SpiralPrimary primary = design_spiral_primary(kCases[4].inputs);
  ASSERT_GT(primary.coil.outer_diameter, 30);
  const std::string svg = spiral_primary_drawing(primary);
  const auto size = drawing_size(svg);
  ASSERT_TRUE(size);
  const TileGrid grid = plan_tiles(*size, Paper::Letter);
  EXPECT_GE(grid.columns, 5);
  EXPECT_GE(grid.rows, 4);
  TemporaryDirectory dir;
  for (long long row = 0; row < grid.rows; ++row) {
    for (long long column = 0; column < grid.columns; ++column) {
      const std::string path = dir.path() + "/page.svg";
      write_file(path, tile_page(svg, grid, row, column));
      ASSERT_EQ(xml_errors(path), "") << row << "," << column;
    }
  }
  // The page that holds the scale square shows it at 96 pixels.
  const auto square = element_by_id(svg, "scale-square");
  ASSERT_TRUE(square);
  const double x = number_attribute(*square, "x");
  const double y = number_attribute(*square, "y");
  const long long column = std::min(grid.columns - 1, static_cast<long long>(x / grid.step_x));
  const long long row = std::min(grid.rows - 1, static_cast<long long>(y / grid.step_y));
  ASSERT_LE(x + 1, static_cast<double>(column) * grid.step_x + grid.window_width);
  ASSERT_LE(y + 1, static_cast<double>(row) * grid.step_y + grid.window_height);
  const std::string path = dir.path() + "/square.svg";
  write_file(path, tile_page(svg, grid, row, column));
  const Picture picture = render(path);
  const int py = static_cast<int>((y + 0.5 - static_cast<double>(row) * grid.step_y + kTileMargin) * 96);
  const int square_left = static_cast<int>((x - static_cast<double>(column) * grid.step_x + kTileMargin) * 96);
  int square_run = 0;
  for (int px = square_left - 3; px < square_left + 100; ++px) square_run += picture.dark(px, py) ? 1 : 0;
  // The window starts at no whole pixel: one more edge pixel may pass as dark.
  EXPECT_NEAR(square_run, 96, 1);
}

}  // namespace
}  // namespace korvex::testing
