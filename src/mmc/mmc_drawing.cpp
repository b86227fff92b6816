/*
 * Draws the bank as an SVG sheet, in inches with y running downwards, the unit bodies at their
 * given size. The layout is worked out first, because the page must be sized before the document
 * is opened: the bank at the top, then the notes on the left, with the title block and the scale
 * check on the right. The bars, strings, dimensions and texts are then placed from those same
 * figures. A change to a gap or height has to be made in both the sizing and the placing, or parts
 * will overlap or leave the page.
 */
#include "mmc/mmc_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "drawing/drawing_parts.h"
#include "drawing/svg_document.h"
#include "mmc/mmc_bank_report.h"

namespace korvex {
namespace {

// Lengths on the sheet, in inches like the unit's body, so the two can be added without a scale.
constexpr double kMargin = 0.5;
constexpr double kLeftLabels = 1.6;  // the bus bars' labels
constexpr double kTopDimension = 0.9;
constexpr double kBusGap = 0.4;  // from a bus bar to the nearest unit
constexpr double kBusWidth = 0.08;
constexpr double kLeadWidth = 0.03;
constexpr double kNotesWidth = 6.6;
constexpr double kNoteSize = 0.12;
constexpr double kNoteLeading = 0.2;

constexpr std::string_view kFilmColour = "rgb(236,196,64)";
constexpr std::string_view kBleederColour = "rgb(64,112,208)";
constexpr std::string_view kCopperColour = "rgb(176,74,0)";

// The second part need not be a unit: "x" is passed to build "1.25 x 0.5 in" from two calls.
std::string with_unit(float value, std::string_view unit) { return report_figure(value) + " " + std::string(unit); }

// The callers pass numbers counted from 1, so the fourth unit of the second string is "unit-2-4".
std::string id_of(std::string_view kind, int string, int unit) {
  return std::string(kind) + "-" + std::to_string(string) + "-" + std::to_string(unit);
}

}  // namespace

// From one string's centre line to the next: half a unit, out to the bleeder's centre, half the
// bleeder, the clearance, then half of the next string's unit. The bleeder stands to the right of
// its string, so it is counted once.
double mmc_string_pitch(float unit_width) {
  return double(unit_width) / 2 + kMmcBleederOffset + kMmcBleederWidth / 2 + kMmcStringClearance +
         double(unit_width) / 2;
}

std::string mmc_bank_drawing(const mmc::MmcBank& bank) {
  const mmc::MmcBankResults& r = bank.results;
  const mmc::MmcBankInputs& u = bank.used;
  // An accepted bank has 1 to 10000 units; the bounds keep any other drawing finite.
  const int series = std::isfinite(r.series_count) ? std::clamp(static_cast<int>(r.series_count), 1, 10000) : 1;
  // A count that is NaN is replaced by 1 before the conversion, since turning NaN into an int is
  // undefined.
  const int strings = std::isfinite(r.parallel_count) ? std::clamp(static_cast<int>(r.parallel_count), 1, 10000) : 1;
  const double length = std::abs(double(u.unit_length));
  const double width = std::abs(double(u.unit_width));
  const double pitch = mmc_string_pitch(u.unit_width);
  const double unit_pitch = length + kMmcLeadGap;

  // The board: the first string's centre line, the top bus, the units below it.
  const double first_x = kMargin + kLeftLabels + width / 2;
  const double bus_top = kMargin + kTopDimension + 0.3;
  const double first_unit_y = bus_top + kBusGap;
  // There is one gap fewer than there are units, as the lead gaps lie between them: 12 units have
  // 11. The result is the last unit's lower edge plus the bus gap, the mirror of the top.
  const double bus_bottom = first_unit_y + series * length + (series - 1) * kMmcLeadGap + kBusGap;
  const double last_x = first_x + (strings - 1) * pitch;
  // The outer edge of the last string's bleeder, which reaches further right than its unit; the
  // bars and the page width are measured from it.
  const double right = last_x + width / 2 + kMmcBleederOffset + kMmcBleederWidth / 2;

  const TitleRow input_rows[] = {
      {"Capacitance wanted", with_unit(u.wanted_capacitance, "u.f.d.")},
      {"Peak voltage", with_unit(u.peak_volts, "V")},
      {"Unit", with_unit(u.unit_capacitance, "u.f.d.") + ", " + with_unit(u.unit_voltage, "V DC")},
      {"Safety factor", report_figure(u.safety)},
      {"Unit body", with_unit(u.unit_length, "x") + " " + with_unit(u.unit_width, "in")},
  };
  const TitleRow result_rows[] = {
      {"Strings", report_figure(r.parallel_count) + " of " + report_figure(r.series_count) + " units in series"},
      {"Bank capacitance", with_unit(r.capacitance_uf, "u.f.d.")},
      {"Bank rating", with_unit(r.rating_vdc, "V DC")},
      {"Units in all", report_figure(r.capacitor_count)},
      {"Bleeder per unit", mmc::mmc_resistance(r.bleeder_ohm) + ", " + with_unit(r.bleeder_rated_watts, "W")},
  };
  const TitleBlock block{.title = "MMC TANK CAPACITOR",
                         .subtitle = "The bank seen from above, with a bleeder across each unit",
                         .inputs = input_rows,
                         .results = result_rows};
  // The entries are lines, not sentences: nothing wraps the text, so the first sentences are
  // broken by hand to fit the notes' width. The height set aside below follows the array's size.
  const std::array<std::string, 4> notes{
      "Each string: " + report_figure(r.series_count) + " units in series, lead to lead; the strings in parallel",
      "between the two bus bars. Every unit has its own bleeder of " + mmc::mmc_resistance(r.bleeder_ohm) +
          " across it,",
      "rated " + with_unit(r.bleeder_rated_watts, "W") + " and at least " + with_unit(r.unit_share_volts, "V") +
          " (each unit's share of the peak).",
      "Unit bodies as given (" + with_unit(u.unit_length, "x") + " " + with_unit(u.unit_width, "in") +
          "); set --unit-length, --unit-width for yours.",
  };

  const double block_height = title_block_height(block);
  const double below = up_to_quarter_inch(bus_bottom + 0.8);
  // The title block, a quarter inch of space and the scale check, stacked. `square_y` and the
  // title block's position near the end repeat this sum from the bottom up.
  const double title_area = up_to_quarter_inch(block_height) + 0.25 + kScaleCheckHeight;
  const double notes_height = kNoteLeading * static_cast<double>(notes.size());
  const double page_width =
      up_to_quarter_inch(std::max(right + kMargin + 1.6, kMargin + kNotesWidth + 0.5 + kTitleBlockWidth + kMargin));
  // The notes and the title stand next to each other, so the taller of them sets the height and
  // not their sum.
  const double page_height = up_to_quarter_inch(below + std::max(title_area, notes_height) + kMargin);

  SvgDocument doc(page_width, page_height,
                  "KORVEX MMC tank capacitor, " + report_figure(r.parallel_count) + " strings of " +
                      report_figure(r.series_count) + " units");
  const Style lead{.stroke = kCopperColour, .stroke_width = kLeadWidth};
  // The bars run 0.2 in past the outermost unit on the left and the outermost bleeder on the
  // right.
  const double bus_left = first_x - width / 2 - 0.2;
  const double bus_right = right + 0.2;
  // The rectangle is placed by its corner, so half the thickness is taken off to centre the bar on
  // `bus_top`, where the first leads end.
  doc.rect({bus_left, bus_top - kBusWidth / 2}, bus_right - bus_left, kBusWidth,
           {.fill = kCopperColour, .id = "bus-1"});
  doc.rect({bus_left, bus_bottom - kBusWidth / 2}, bus_right - bus_left, kBusWidth,
           {.fill = kCopperColour, .id = "bus-2"});
  doc.text({bus_left - 0.1, bus_top + 0.05}, "terminal 1", {.size = kLabelSize, .anchor = TextAnchor::End});
  doc.text({bus_left - 0.1, bus_bottom + 0.05}, "terminal 2", {.size = kLabelSize, .anchor = TextAnchor::End});

  for (int s = 0; s < strings; ++s) {
    const double x = first_x + s * pitch;
    const double bleeder_x = x + width / 2 + kMmcBleederOffset;
    doc.begin_group("id=\"string-" + std::to_string(s + 1) + "\"");
    for (int n = 0; n < series; ++n) {
      const double top = first_unit_y + n * unit_pitch;
      const double bottom = top + length;
      // The joints above and below the unit: a bus bar or the middle of the
      // lead to the next unit.
      const double joint_above = n == 0 ? bus_top : top - kMmcLeadGap / 2;
      // Both ends are tested separately because a string of one unit is first and last at once,
      // and then joins both bars. Between units, this joint is the same point as the next unit's
      // `joint_above`, half a gap from either.
      const double joint_below = n + 1 == series ? bus_bottom : bottom + kMmcLeadGap / 2;
      doc.line({x, joint_above}, {x, top}, lead);
      doc.line({x, bottom}, {x, joint_below}, lead);
      const std::string unit_id = id_of("unit", s + 1, n + 1);
      doc.rect({x - width / 2, top}, width, length,
               {.stroke = kInk, .stroke_width = kOutlineWidth, .fill = kFilmColour, .id = unit_id});
      // The bleeder, centred beside the unit, wired to both joints.
      const double middle = top + length / 2;
      const double b_top = middle - kMmcBleederLength / 2;
      // Goes out along the joint's height and down to the bleeder, and the path below returns to
      // the lower joint. As neighbours share a joint, the bleeders form a chain beside the string,
      // one across each unit.
      const PathData to_bleeder =
          PathData().move_to({x, joint_above}).line_to({bleeder_x, joint_above}).line_to({bleeder_x, b_top});
      const PathData from_bleeder = PathData()
                                        .move_to({bleeder_x, b_top + kMmcBleederLength})
                                        .line_to({bleeder_x, joint_below})
                                        .line_to({x, joint_below});
      doc.path(to_bleeder, {.stroke = kInk, .stroke_width = kThinWidth});
      doc.path(from_bleeder, {.stroke = kInk, .stroke_width = kThinWidth});
      const std::string bleeder_id = id_of("bleeder", s + 1, n + 1);
      doc.rect({bleeder_x - kMmcBleederWidth / 2, b_top}, kMmcBleederWidth, kMmcBleederLength,
               {.stroke = kInk, .stroke_width = kThinWidth, .fill = kBleederColour, .id = bleeder_id});
    }
    doc.end_group();
  }

  // The first unit's size, and the bank's width across the strings.
  const double first_top = first_unit_y;
  // The first unit stands for all, since they share one size.
  draw_dimension(doc, {first_x - width / 2, first_top}, {first_x - width / 2, first_top + length}, -0.35,
                 with_unit(u.unit_length, "in"));
  // Measured between the ends of the bars, so the figure includes their 0.2 in overhang on both
  // sides and is larger than the width of the strings alone.
  draw_dimension(doc, {bus_left, bus_top}, {bus_right, bus_top}, 0.55,
                 "bank " + with_unit(static_cast<float>(bus_right - bus_left), "in") + " across " +
                     report_figure(r.parallel_count) + " strings");
  const std::array<std::string, 2> bleeder_label{"bleeder", mmc::mmc_resistance(r.bleeder_ohm)};
  // Points at the centre of the first string's first bleeder. The label sits right of the bank, in
  // the room that the page width allows for it.
  draw_leader(doc, {first_x + width / 2 + kMmcBleederOffset, first_unit_y + length / 2}, {right + 0.35, bus_top - 0.35},
              bleeder_label);

  double baseline = below + 0.2;
  for (const std::string& note : notes) {
    doc.text({kMargin, baseline}, note, {.size = kNoteSize});
    baseline += kNoteLeading;
  }
  // Placed from the page's bottom right corner upwards: the scale check on the margin, the title
  // block a quarter inch above it. The height is rounded up as it was for `title_area`, which
  // keeps the block's top from rising above `below`.
  const double title_x = page_width - kMargin - kTitleBlockWidth;
  const double square_y = page_height - kMargin - kScaleCheckHeight;
  draw_title_block(doc, {title_x, square_y - 0.25 - up_to_quarter_inch(block_height)}, block);
  draw_scale_check(doc, {title_x, square_y});
  return doc.finish();
}

}  // namespace korvex
