/*
 * Builds each input set inside a function-local static, so the work is done on the first call and
 * later calls return a reference to the same vector. Sets build on one another: the random texts
 * come from the random floats, and the design floats from the accepted windings. The checks in
 * main call all of these functions before a benchmark starts, which keeps the building out of the
 * timings.
 */
#include "bench_values.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <random>

#include "rules/wire_table.h"
#include "secondary/secondary_coil_calc.h"

namespace korvex::bench {
namespace {

constexpr std::size_t kRandomCount = 4096;

// std::to_chars writes no terminating null, so the string is made from the range up to result.ptr.
// 32 characters hold any float, since the shortest form needs at most 15, as in "-1.17549435e-38".
std::string shortest_text(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

const std::vector<float>& random_normal_floats() {
  static const std::vector<float> values = [] {
    std::mt19937 random(20240601u);
    // Field 0 would give zeros and subnormals, 255 infinities and NaNs.
    std::uniform_int_distribution<std::uint32_t> exponent(1, 254);
    std::uniform_int_distribution<std::uint32_t> mantissa(0, (1u << 23) - 1);
    std::uniform_int_distribution<std::uint32_t> sign(0, 1);
    std::vector<float> made;
    made.reserve(kRandomCount);
    for (std::size_t i = 0; i < kRandomCount; ++i) {
      // Sign 0, exponent 127 and mantissa 0 give 1.0.
      const std::uint32_t bits = sign(random) << 31 | exponent(random) << 23 | mantissa(random);
      made.push_back(std::bit_cast<float>(bits));
    }
    return made;
  }();
  return values;
}

const std::vector<Winding>& typical_windings() {
  static const std::vector<Winding> windings = [] {
    std::vector<Winding> made;
    // Steps of 2 and 0.5 are exact in float, so both end values are reached: 21 lengths by 29
    // diameters, 609 pairs for each wire.
    for (float length = 8; length <= 48; length += 2) {
      for (float diameter = 2; diameter <= 16; diameter += 0.5f) {
        for (const Wire& wire : kWires) {
          const SecondaryCoil coil = design_secondary_coil({length, diameter, wire.gauge});
          if (coil.verdict != SecondaryCoilVerdict::Accepted) continue;
          // The wire diameter is kept beside the gauge because the plain double baseline takes it
          // directly.
          made.push_back({length, diameter, wire.gauge, wire.diameter});
        }
      }
    }
    return made;
  }();
  return windings;
}

const std::vector<float>& design_floats() {
  static const std::vector<float> values = [] {
    std::vector<float> made;
    for (const Winding& w : typical_windings()) {
      const SecondaryCoilResults r = design_secondary_coil({w.length, w.diameter, w.gauge}).results;
      // Each winding adds 13 floats.
      made.insert(made.end(),
                  {w.length, w.diameter, r.turns, r.resonant_frequency, r.wire_length, r.aspect_ratio, r.rf_resistance,
                   r.reactance, r.unloaded_q, r.inductance_mh, r.self_capacitance_pf, r.loaded_q, r.lowered_frequency});
    }
    return made;
  }();
  return values;
}

const std::vector<std::string>& random_texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> made;
    for (float value : random_normal_floats()) made.push_back(shortest_text(value));
    return made;
  }();
  return texts;
}

const std::vector<std::string>& typed_texts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> made;
    for (int whole = 1; whole <= 40; ++whole) made.push_back(std::to_string(whole));
    // main stops unless parse_number and std::from_chars agree on every entry, so a leading plus
    // sign, which from_chars does not take, cannot be added here.
    for (const char* text :
         {".0215", "0.0215", ".034", ".25", ".5",   "1.5", "2.5", "4.75", "333.34", "235.67", "1.5E3", "15000", "12000",
          "60",    ".01",    ".005", "0.1", "2E-3", "-4",  "7.5", "100",  "250",    "1000",   "0.707", "9.39"}) {
      made.emplace_back(text);
    }
    return made;
  }();
  return texts;
}

const std::vector<SpiralCase>& typical_spirals() {
  static const std::vector<SpiralCase> cases = [] {
    std::vector<SpiralCase> made;
    for (float frequency : {80.f, 120.f, 180.f, 240.f, 330.f, 450.f}) {
      for (float capacitance : {0.005f, 0.01f, 0.02f, 0.05f}) {
        const float needed = needed_inductance(frequency, capacitance);
        // At most 24 inductances pass, each giving 6 geometries, so 144 cases at most.
        if (needed > 200) continue;
        for (float secondary : {4.f, 6.f, 8.f}) {
          for (float spacing : {0.25f, 0.5f}) {
            made.push_back({SpiralGeometry{secondary, 0.25f, spacing, 1.f}, needed});
          }
        }
      }
    }
    return made;
  }();
  return cases;
}

}  // namespace korvex::bench
