/*
 * Reads a whitespace-separated table of coils, skipping empty lines, # comments and the column
 * names, and turns each row's dimension ratios into field model inputs by multiplying them out in
 * metres and converting to inches.
 */
#include "field/measured_coils.h"

#include <fstream>
#include <sstream>

namespace korvex {

std::vector<MeasuredCoil> read_measured_coils(const std::string& path) {
  constexpr double kInchesPerMetre = 1 / 0.0254;
  std::vector<MeasuredCoil> coils;
  std::ifstream file(path);
  std::string line;
  bool header = true;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (header) {  // the column names
      header = false;
      continue;
    }
    std::istringstream fields(line);
    MeasuredCoil coil;
    double diameter = 0, h_over_d = 0, spacing_ratio = 0, b_over_h = 0, turns = 0;
    std::string modes;
    fields >> coil.name >> diameter >> h_over_d >> spacing_ratio >> b_over_h >> turns >> modes >> coil.solver_error_pct;
    // A row that fails here also discards the coils already read.
    if (!fields) return {};
    // Without a comma, find gives npos and substr keeps the whole field.
    coil.measured_khz = std::stod(modes.substr(0, modes.find(',')));
    const double length = h_over_d * diameter;
    coil.inputs.length = static_cast<float>(length * kInchesPerMetre);
    coil.inputs.diameter = static_cast<float>(diameter * kInchesPerMetre);
    coil.inputs.turns = static_cast<float>(turns);
    coil.inputs.wire_diameter = static_cast<float>(spacing_ratio * length / turns * kInchesPerMetre);
    coil.inputs.base_height = static_cast<float>(b_over_h * length * kInchesPerMetre);
    coils.push_back(coil);
  }
  return coils;
}

}  // namespace korvex
