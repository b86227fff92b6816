#include "reference/wire_chart.h"

#include <string_view>

#include "frame/console.h"

namespace korvex {
namespace {

// The figures are text, shown with the digits as given ("58.0", "3287.0").
struct WireGauge {
  std::string_view gauge;
  std::string_view ohms_per_1000_ft;
  std::string_view turns_per_inch;
  std::string_view feet_per_pound;
};

constexpr WireGauge kWireGauges[kWireChartRows] = {
    {"30", "105.2", "90.5", "3287.0"}, {"28", "66.17", "72.7", "2067.0"},
    {"26", "41.62", "58.0", "1300.0"}, {"24", "26.17", "46.3", "817.7"},
    {"22", "16.46", "37.0", "514.2"},  {"20", "10.35", "29.4", "323.4"},
    {"18", "6.51", "23.6", "203.4"},   {"16", "4.09", "18.9", "127.9"},
    {"14", "2.57", "15.0", "80.4"},    {"12", "1.61", "12.0", "50.5"},
    {"10", "1.01", "9.6", "31.8"},
};

// The last column of each field, under the heading's words.
constexpr std::size_t kGaugeEnd = 16;
constexpr std::size_t kOhmsEnd = 34;
constexpr std::size_t kTurnsEnd = 49;
constexpr std::size_t kFeetEnd = 65;

constexpr std::string_view kHeading =
    "             GAUGE        OHMS/1000 FT       TPI           FT/LB";

void append_right_aligned(std::string& row, std::string_view field, std::size_t last_column) {
  row.append(last_column - row.size() - field.size(), ' ');
  row.append(field);
}

}  // namespace

std::string wire_chart_row(int index) {
  const WireGauge& wire = kWireGauges[index];
  std::string row;
  append_right_aligned(row, wire.gauge, kGaugeEnd);
  append_right_aligned(row, wire.ohms_per_1000_ft, kOhmsEnd);
  append_right_aligned(row, wire.turns_per_inch, kTurnsEnd);
  append_right_aligned(row, wire.feet_per_pound, kFeetEnd);
  return row;
}

void WireChart(Console& con) {
  setup_screen(con);
  con.set_foreground(kYellow);
  con.line();
  con.line(Column{30}, "ENAMELED WIRE CHART");
  con.blank_lines(2);
  con.line(kHeading);
  con.set_foreground(kLightCyan);
  con.line();
  for (int index = 0; index < kWireChartRows; ++index) con.line(wire_chart_row(index));
  con.blank_lines(3);
  con.line("Type <Return> for main menu");
  // Any number leads on; Enter alone reads as 0.
  static_cast<void>(con.ask_number());
}

}  // namespace korvex
