#pragma once
// The enameled magnet wires the secondary can be wound with: the only gauges
// the section accepts, each with the outer diameter of the enameled wire.

#include <array>

namespace korvex {

struct WireGauge {
  float gauge;     ///< wire gauge number, as shown in the report and the sheet
  float diameter;  ///< inch, outer diameter over the enamel
};

struct WireGaugeTable {
  static constexpr std::array<WireGauge, 11> rows{{
      {10.f, 0.1041f},
      {12.f, 0.0833f},
      {14.f, 0.0666f},
      {16.f, 0.0529f},
      {18.f, 0.0423f},
      {20.f, 0.034f},
      {22.f, 0.027f},
      {24.f, 0.0215f},
      {26.f, 0.0172f},
      {28.f, 0.0137f},
      {30.f, 0.011f},
  }};

  /// The row whose gauge equals `gauge` exactly, or nullptr (odd and
  /// fractional gauges, and everything outside 10 to 30).
  static const WireGauge* find(float gauge);
};

}  // namespace korvex
