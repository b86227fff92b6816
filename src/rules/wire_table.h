#pragma once
// The enameled magnet wires KORVEX knows: the gauges a secondary can be wound
// with, and the figures the wire chart shows for each.

#include <array>
#include <string_view>

namespace korvex {

struct Wire {
  float gauge;     ///< wire gauge number, as the report and the sheet show it
  float diameter;  ///< inch, outer diameter over the enamel
  // The chart's figures are text, shown with their digits as given ("58.0").
  std::string_view ohms_per_1000_ft;
  std::string_view turns_per_inch;
  std::string_view feet_per_pound;
};

/// The even gauges 10 to 30, thickest first.
inline constexpr std::array<Wire, 11> kWires{{
    {10.f, 0.1041f, "1.01", "9.6", "31.8"},
    {12.f, 0.0833f, "1.61", "12.0", "50.5"},
    {14.f, 0.0666f, "2.57", "15.0", "80.4"},
    {16.f, 0.0529f, "4.09", "18.9", "127.9"},
    {18.f, 0.0423f, "6.51", "23.6", "203.4"},
    {20.f, 0.034f, "10.35", "29.4", "323.4"},
    {22.f, 0.027f, "16.46", "37.0", "514.2"},
    {24.f, 0.0215f, "26.17", "46.3", "817.7"},
    {26.f, 0.0172f, "41.62", "58.0", "1300.0"},
    {28.f, 0.0137f, "66.17", "72.7", "2067.0"},
    {30.f, 0.011f, "105.2", "90.5", "3287.0"},
}};

/// The wire whose gauge equals `gauge` exactly, or nullptr (odd and fractional
/// gauges, and everything outside 10 to 30).
constexpr const Wire* find_wire(float gauge) {
  for (const Wire& wire : kWires) {
    if (wire.gauge == gauge) return &wire;
  }
  return nullptr;
}

}  // namespace korvex
