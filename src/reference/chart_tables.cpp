/*
 * Keeps three charts as constants, builds a fourth, the wire chart, from the wire table when it is
 * first asked for, and hands each out by reference as a ChartTable. A table only views its
 * columns, rows and texts, so these must live as long as it does: namespace constants for three
 * charts, a static WireChartRows for the fourth. A row carries its figures twice, as cells for
 * data output and as a finished line; write_chart_rows prints only the line, so the two must be
 * changed together.
 */
#include "reference/chart_tables.h"

#include <vector>

namespace korvex {
namespace {

// The lines of these three charts are text as written, not assembled from
// their cells: the charts were set out by hand and their columns follow no
// single alignment rule (the spark chart's powers start in column 51, its
// 10000 W in column 50).

// Torus size (minor by major diameter), torus capacitance, suggested secondary
// diameter, suggested power level.
constexpr ChartColumn kToroidColumns[] = {
    {"minor_diameter_in", "in"},
    {"major_diameter_in", "in"},
    {"capacitance_pf", "pF"},
    {"secondary_diameter_min_in", "in"},
    {"secondary_diameter_max_in", "in"},
    {"power_min_watts", "W"},
    {"power_max_watts", "W"},
};

// Cells are tied to kToroidColumns by position alone, and a range takes two of them: "2 - 4 in."
// is stored as "2" and "4". The rows rise by major diameter and by capacitance, not by minor
// diameter, so 7 X 30 stands before 6 X 36.
constexpr ChartRow kToroidRows[] = {
    {{"1", "6", "5.10", "2", "4", "200", "400"}, "      1 X 6 in.       5.10 PF          2 - 4 in.        200 - 400 W"},
    {{"2", "8", "6.80", "3", "5", "400", "800"}, "      2 X 8 in.       6.80 PF          3 - 5 in.        400 - 800 W"},
    {{"3", "12", "12.95", "4", "6", "700", "1500"},
     "      3 X 12 in.     12.95 PF          4 - 6 in.        700 - 1500 W"},
    {{"5", "14", "16.08", "6", "8", "1200", "2500"},
     "      5 X 14 in.     16.08 PF          6 - 8 in.       1200 - 2500 W"},
    {{"5", "20", "21.58", "8", "12", "1800", "4000"},
     "      5 X 20 in.     21.58 PF          8 - 12 in.      1800 - 4000 W"},
    {{"7", "30", "32.17", "10", "15", "3500", "6000"},
     "      7 X 30 in.     32.17 PF         10 - 15 in.      3500 - 6000 W"},
    {{"6", "36", "37.18", "12", "18", "5000", "7500"},
     "      6 X 36 in.     37.18 PF         12 - 18 in.      5000 - 7500 W"},
    {{"12", "36", "40.84", "16", "20", "6500", "10000"},
     "     12 X 36 in.     40.84 PF         16 - 20 in.      6500 - 10000 W"},
    {{"8", "48", "49.60", "18", "22", "8000", "12000"},
     "      8 X 48 in.     49.60 PF         18 - 22 in.      8000 - 12000 W"},
    {{"12", "48", "51.80", "21", "25", "10000", "15000"},
     "     12 X 48 in.     51.80 PF         21 - 25 in.     10000 - 15000 W"},
    {{"12", "60", "63.33", "23", "28", "13000", "18000"},
     "     12 X 60 in.     63.33 PF         23 - 28 in.     13000 - 18000 W"},
    {{"20", "60", "68.10", "26", "30", "15000", "20000"},
     "     20 X 60 in.     68.10 PF         26 - 30 in.     15000 - 20000 W"},
};

// Two columns fill only the first two of a row's seven cells, so a reader must take the cell count
// from the columns, not from the array's size.
constexpr ChartColumn kSphereColumns[] = {
    {"diameter_in", "in"},
    {"capacitance_pf", "pF"},
};

// 1.4 pF per inch of sphere diameter.
constexpr ChartRow kSphereRows[] = {
    {{"2", "2.8"}, "                  2 inch                       2.8 P.F."},
    {{"4", "5.6"}, "                  4 inch                       5.6 P.F."},
    {{"6", "8.4"}, "                  6 inch                       8.4 P.F."},
    {{"8", "11.2"}, "                  8 inch                      11.2 P.F."},
    {{"10", "14.0"}, "                 10 inch                      14.0 P.F."},
    {{"12", "16.8"}, "                 12 inch                      16.8 P.F."},
    {{"15", "21.0"}, "                 15 inch                      21.0 P.F."},
    {{"18", "25.2"}, "                 18 inch                      25.2 P.F."},
    {{"20", "28.0"}, "                 20 inch                      28.0 P.F."},
    {{"25", "35.0"}, "                 25 inch                      35.0 P.F."},
    {{"30", "42.0"}, "                 30 inch                      42.0 P.F."},
    {{"35", "49.0"}, "                 35 inch                      49.0 P.F."},
    {{"40", "56.0"}, "                 40 inch                      56.0 P.F."},
};

constexpr ChartColumn kSparkColumns[] = {
    {"spark_length_min_in", "in"},
    {"spark_length_max_in", "in"},
    {"power_watts", "W"},
};

// The ranges overlap and skip ("12 - 18" then "15 - 20", "100 - 110" then
// "115 - 120"): they are rules of thumb from experience, not a computed
// series, so each row stands as observed.
constexpr ChartRow kSparkRows[] = {
    {{"6", "8", "300"}, "                      6 - 8 INCHES                300 W"},
    {{"8", "12", "500"}, "                      8 - 12 INCHES               500 W"},
    {{"12", "18", "700"}, "                     12 - 18 INCHES               700 W"},
    {{"15", "20", "1000"}, "                     15 - 20 INCHES               1000 W"},
    {{"18", "24", "1200"}, "                     18 - 24 INCHES               1200 W"},
    {{"24", "30", "1500"}, "                     24 - 30 INCHES               1500 W"},
    {{"30", "36", "2000"}, "                     30 - 36 INCHES               2000 W"},
    {{"36", "45", "2500"}, "                     36 - 45 INCHES               2500 W"},
    {{"45", "56", "3000"}, "                     45 - 56 INCHES               3000 W"},
    {{"56", "64", "3500"}, "                     56 - 64 INCHES               3500 W"},
    {{"64", "72", "4000"}, "                     64 - 72 INCHES               4000 W"},
    {{"72", "80", "4500"}, "                     72 - 80 INCHES               4500 W"},
    {{"80", "90", "5000"}, "                     80 - 90 INCHES               5000 W"},
    {{"90", "100", "6000"}, "                     90 - 100 INCHES              6000 W"},
    {{"100", "110", "7000"}, "                    100 - 110 INCHES              7000 W"},
    {{"115", "120", "8000"}, "                    115 - 120 INCHES              8000 W"},
    {{"120", "130", "9000"}, "                    120 - 130 INCHES              9000 W"},
    {{"130", "140", "10000"}, "                    130 - 140 INCHES             10000 W"},
};

constexpr ChartTable kToroidChart{
    .key = "toroid",
    .title = "STANDARD SIZE TOROID REFERENCE CHART",
    .heading = "     TORUS SIZE     TORUS CAPAC.    SUG. SEC. DIA.    SUG. POWER LEVEL",
    .blanks_before_rows = 1,
    .columns = kToroidColumns,
    .rows = kToroidRows,
};

constexpr ChartTable kSphereChart{
    .key = "sphere",
    .title = "SPHERE TERMINAL CAPACITANCE CHART",
    .heading = "              Sphere diameter            Sphere capacitance",
    .blanks_before_rows = 0,
    .columns = kSphereColumns,
    .rows = kSphereRows,
};

constexpr ChartTable kSparkChart{
    .key = "spark",
    .title = "APPROXIMATE SPARK LENGTH VRS POWER INPUT CHART",
    .heading = "                      SPARK LENGTH             POWER INPUT",
    .blanks_before_rows = 0,
    .columns = kSparkColumns,
    .rows = kSparkRows,
};

// The wire chart's fields end in these columns, under the heading's words.
constexpr std::size_t kGaugeEnd = 16;
// Each field has the room from the previous end up to its own: 34 - 16 leaves 18 columns for the
// ohms, then 15 for the turns and 16 for the feet. The ends must keep rising, as a row is built
// from left to right.
constexpr std::size_t kOhmsEnd = 34;
constexpr std::size_t kTurnsEnd = 49;
constexpr std::size_t kFeetEnd = 65;

constexpr ChartColumn kWireColumns[] = {
    {"gauge", ""},
    {"resistance_ohms_per_1000_ft", "ohm/1000 ft"},
    {"turns_per_inch", "1/in"},
    {"feet_per_pound", "ft/lb"},
};

// Pads with spaces so that the field's last character lands in last_column, counted from 1: an
// empty row, "30" and 16 give 16 - 0 - 2 = 14 spaces. The row's length plus the field's must not
// exceed last_column, because the subtraction is unsigned and cannot go below 0.
void append_right_aligned(std::string& row, std::string_view field, std::size_t last_column) {
  row.append(last_column - row.size() - field.size(), ' ');
  row.append(field);
}

// The gauge as the chart writes it: a whole number, no point.
std::string gauge_text(const Wire& wire) { return std::to_string(static_cast<int>(wire.gauge)); }

// The wire chart's rows, made once from the wire table, thinnest wire first
// (gauge 30 down to 10). The rows' texts point into the strings kept here,
// which are complete before the first row is made.
class WireChartRows {
 public:
  // Two passes: the first makes the strings, the second the rows that view them. In a single pass
  // a later push_back could move gauges_ to new storage, and as a short string such as "30"
  // commonly keeps its characters inside the string object, the cells of earlier rows would be
  // left pointing at freed memory.
  WireChartRows() {
    for (auto wire = kWires.rbegin(); wire != kWires.rend(); ++wire) {
      gauges_.push_back(gauge_text(*wire));
      lines_.push_back(wire_chart_row(*wire));
    }
    // Starts over at the end of kWires, so that index i and the reverse iterator name the same
    // wire in each turn.
    auto wire = kWires.rbegin();
    for (std::size_t i = 0; i < kWires.size(); ++i, ++wire) {
      rows_.push_back({{gauges_[i], wire->ohms_per_1000_ft, wire->turns_per_inch, wire->feet_per_pound}, lines_[i]});
    }
    // Must follow the last push_back into rows_, since the span takes the vector's address and
    // size at this moment.
    table_ = {
        .key = "wire",
        .title = "ENAMELED WIRE CHART",
        .heading = "             GAUGE        OHMS/1000 FT       TPI           FT/LB",
        .blanks_before_rows = 1,
        .columns = kWireColumns,
        .rows = rows_,
    };
  }
  // A copy's rows would still view the strings of the object copied from, and its table that
  // object's rows. Deleting the copies rules out moves as well.
  WireChartRows(const WireChartRows&) = delete;
  WireChartRows& operator=(const WireChartRows&) = delete;

  const ChartTable& table() const { return table_; }

 private:
  // Entry i of gauges_, lines_ and rows_ belongs to the same wire. None of them may change after
  // the constructor, because rows_ views the strings and table_ views rows_.
  std::vector<std::string> gauges_;
  std::vector<std::string> lines_;
  std::vector<ChartRow> rows_;
  ChartTable table_;
};

}  // namespace

const ChartTable& toroid_chart_table() { return kToroidChart; }

const ChartTable& sphere_chart_table() { return kSphereChart; }

const ChartTable& spark_chart_table() { return kSparkChart; }

// The static object is built once, on the first call, even if several threads arrive together, and
// lasts until the program ends, so the reference stays valid between calls.
const ChartTable& wire_chart_table() {
  static const WireChartRows rows;
  return rows.table();
}

void write_chart_rows(LineOutput& out, const ChartTable& chart) {
  out.blank_lines(chart.blanks_before_rows);
  for (const ChartRow& row : chart.rows) out.line(row.line);
}

// The fields must be appended from left to right, since each pad is worked out from the length
// reached so far: 16 after the gauge, then 34, 49 and 65. A five-character ohms field gets 34 - 16
// - 5 = 13 spaces before it.
std::string wire_chart_row(const Wire& wire) {
  std::string row;
  append_right_aligned(row, gauge_text(wire), kGaugeEnd);
  append_right_aligned(row, wire.ohms_per_1000_ft, kOhmsEnd);
  append_right_aligned(row, wire.turns_per_inch, kTurnsEnd);
  append_right_aligned(row, wire.feet_per_pound, kFeetEnd);
  return row;
}

}  // namespace korvex
