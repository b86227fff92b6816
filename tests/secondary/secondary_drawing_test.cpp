// The secondary coil's drawing: the form and the winding to scale, the turns
// drawn where a print shows them apart and a hatched band otherwise, labels
// with the report's figures, and its size and scale square as rendered.

#include "secondary/secondary_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "rules/line_output.h"
#include "rules/wire_table.h"
#include "secondary/secondary_coil_report.h"
#include "support/korvex_process.h"
#include "support/svg_check.h"

namespace korvex::testing {
namespace {

// A winding of about 600 turns three diameters long, accepted for every gauge.
SecondaryCoil coil_of(const Wire& wire) {
  // Rounding to hundredths keeps the inputs short: gauge 24 gives a length of 12.9 and a diameter
  // of 4.3. That stays clear of the turn and ratio limits, so the tests can insist on an accepted
  // coil.
  const float length = std::round(600 * wire.diameter * 100) / 100;
  return design_secondary_coil({length, std::round(length / 3 * 100) / 100, wire.gauge});
}

// The report's figure after `before` in its text.
std::string report_figure_after(const std::string& report, const std::string& before) {
  // Returns the figure as text, so that labels are compared digit for digit. ASSERT can't be used
  // in a function that returns a value, hence the EXPECT followed by an explicit return when the
  // phrase is missing.
  const std::size_t at = report.find(before);
  EXPECT_NE(at, std::string::npos) << before;
  if (at == std::string::npos) return "";
  // Skips the number's leading blank, then reads up to the next blank or line end: "is: 192.123
  // closewound" yields 192.123.
  const std::size_t start = report.find_first_not_of(' ', at + before.size());
  return report.substr(start, report.find_first_of(" \n", start) - start);
}

TEST(SecondaryCoilDrawing, FormAndWindingToScale) {
  for (const Wire& wire : kWires) {
    SCOPED_TRACE(wire.gauge);
    const SecondaryCoil coil = coil_of(wire);
    ASSERT_EQ(coil.verdict, SecondaryCoilVerdict::Accepted);
    const std::string svg = secondary_coil_drawing(coil);
    const auto form = element_by_id(svg, "form");
    const auto winding = element_by_id(svg, "winding");
    // Both lookups can come back empty, and everything below dereferences them.
    ASSERT_TRUE(form && winding);
    const double w = wire.diameter;
    // One drawing unit is one inch, so attributes compare directly with the inputs. For gauge 10
    // the form is 20.82 wide and the winding 20.82 + 2 x 0.1041 = 21.0282.
    EXPECT_NEAR(number_attribute(*form, "width"), coil.inputs.diameter, 1e-4);
    EXPECT_NEAR(number_attribute(*winding, "height"), coil.inputs.length, 1e-4);
    EXPECT_NEAR(number_attribute(*winding, "width"), coil.inputs.diameter + 2 * w, 1e-4);
    // The winding sits on the form, a wire's thickness out on either side,
    // with the form showing beyond both its ends.
    EXPECT_NEAR(number_attribute(*form, "x") - number_attribute(*winding, "x"), w, 1e-4);
    // SVG's y grows downwards, so a smaller y means the form starts above the winding; the next
    // check covers the lower end.
    EXPECT_LT(number_attribute(*form, "y"), number_attribute(*winding, "y"));
    EXPECT_GT(number_attribute(*form, "y") + number_attribute(*form, "height"),
              number_attribute(*winding, "y") + number_attribute(*winding, "height"));
  }
}

TEST(SecondaryCoilDrawing, TurnsWhereTheyCanBeToldApartHatchingOtherwise) {
  for (const Wire& wire : kWires) {
    SCOPED_TRACE(wire.gauge);
    const SecondaryCoil coil = coil_of(wire);
    const std::string svg = secondary_coil_drawing(coil);
    const auto winding = element_by_id(svg, "winding");
    ASSERT_TRUE(winding);
    // The limit of 0.03 falls between gauge 20 at 0.034 and gauge 22 at 0.027. The gauge checks in
    // both branches confirm that the table splits there.
    if (wire.diameter >= 0.03f) {
      EXPECT_LE(wire.gauge, 20);
      const std::size_t at = svg.find("<g id=\"turns\"");
      ASSERT_NE(at, std::string::npos);
      // One line between each turn and the next, slanted by half a turn's
      // climb, within the winding's length.
      const double w = wire.diameter;
      // Counts only up to the group's closing tag, so lines drawn elsewhere, such as for
      // dimensions, are left out. This relies on the group holding no nested group.
      const auto lines = count_of(svg.substr(at, svg.find("</g>", at) - at), "<line");
      // For gauge 10 this is (62.46 - 0.05205) / 0.1041, about 599.5, so 599 lines separate 600
      // turns. The 1e-9 keeps a quotient that lands a hair under a whole number from losing a
      // line.
      EXPECT_EQ(lines, static_cast<std::size_t>(std::floor((coil.inputs.length - w / 2) / w + 1e-9)));
      EXPECT_EQ(svg.find("winding-hatch"), std::string::npos);
    } else {
      EXPECT_GE(wire.gauge, 22);
      EXPECT_EQ(attribute(*winding, "fill"), "url(#winding-hatch)");
      EXPECT_NE(svg.find("<pattern id=\"winding-hatch\""), std::string::npos);
      EXPECT_EQ(svg.find("id=\"turns\""), std::string::npos);
    }
  }
}

TEST(SecondaryCoilDrawing, LabelsAreTheReportsFigures) {
  // Adds the worked example and the coil at exactly 5 mH to the one coil per gauge, so that less
  // regular figures are compared too.
  std::vector<SecondaryCoil> coils{design_secondary_coil({20, 5, 24}), design_secondary_coil({26.3265f, 6.1f, 14})};
  for (const Wire& wire : kWires) coils.push_back(coil_of(wire));
  for (const SecondaryCoil& coil : coils) {
    SCOPED_TRACE(coil.inputs.gauge);
    ASSERT_EQ(coil.verdict, SecondaryCoilVerdict::Accepted);
    TextOutput report;
    write_secondary_report(report, coil);
    const std::string& text = report.text();
    const std::vector<std::string> texts = texts_of(secondary_coil_drawing(coil));
    // Wants a text element equal to the whole label, so a changed word, unit or digit fails, not
    // just a missing figure.
    auto has = [&texts](const std::string& wanted) {
      return std::find(texts.begin(), texts.end(), wanted) != texts.end();
    };
    const std::string turns = report_figure_after(text, "The number of turns is:");
    const std::string gauge = report_figure_after(text, "closewound with");
    EXPECT_TRUE(has(turns + " turns of " + gauge + " gauge enameled wire,")) << turns;
    EXPECT_TRUE(has("wire length " + report_figure_after(text, "The required wire length is") + " ft"));
    EXPECT_TRUE(has("resonant frequency " + report_figure_after(text, "The resonant frequency is approximately") +
                    " kHz (no terminal)"));
    EXPECT_TRUE(has("winding length " + report_figure_after(text, "The secondary winding length is") + " in"));
    EXPECT_TRUE(has("form diameter " + report_figure_after(text, "The secondary winding diameter is") + " in"));
  }
}

TEST(SecondaryCoilDrawing, RendersAtFullSize) {
  TemporaryDirectory dir;
  // Besides the worked example this takes the thickest wire, the thinnest and gauge 20, which
  // covers both drawn turns and hatching.
  for (const SecondaryCoil& coil :
       {design_secondary_coil({20, 5, 24}), coil_of(kWires[0]), coil_of(kWires[10]), coil_of(kWires[5])}) {
    SCOPED_TRACE(coil.inputs.gauge);
    const std::string svg = secondary_coil_drawing(coil);
    const std::string path = dir.path() + "/secondary.svg";
    write_file(path, svg);
    // Malformed XML stops the test here with its own message, before rendering.
    ASSERT_EQ(xml_errors(path), "");
    const Picture picture = render(path);
    const InchSize size = root_size(svg);
    // The picture is rendered at 96 pixels to the inch, the factor used for all positions below.
    EXPECT_EQ(picture.width, std::lround(size.width * 96));
    EXPECT_EQ(picture.height, std::lround(size.height * 96));
    // The winding fits on the page with room for its dimensions.
    const auto winding = element_by_id(svg, "winding");
    ASSERT_TRUE(winding);
    EXPECT_LT(number_attribute(*winding, "y") + number_attribute(*winding, "height"), size.height - 1);

    const auto square = element_by_id(svg, "scale-square");
    ASSERT_TRUE(square);
    // Turns the square's corner from inches into the pixel where its first dark column should be.
    const int left = static_cast<int>(std::lround(number_attribute(*square, "x") * 96));
    const int top = static_cast<int>(std::lround(number_attribute(*square, "y") * 96));
    // Probes near both edges and in the middle of the square, whose pixels run from 0 to 95.
    for (const int offset : {2, 48, 93}) {
      int across = 0;
      int down = 0;
      // The walk starts 3 pixels before the square and ends 4 past it. A square drawn too large
      // would therefore count more than 96 dark pixels, and one too small fewer.
      for (int i = -3; i < 100; ++i) {
        across += picture.dark(left + i, top + offset) ? 1 : 0;
        down += picture.dark(left + offset, top + i) ? 1 : 0;
      }
      EXPECT_EQ(across, 96);
      EXPECT_EQ(down, 96);
    }
  }
}

}  // namespace
}  // namespace korvex::testing
