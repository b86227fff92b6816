// The field model against the thirteen measured bare secondaries: its
// first resonance coil by coil, and the mean, rms and worst errors. Nothing
// of the model is fitted to these coils.

#include "field/measured_coils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "field/field_model.h"

namespace korvex {
namespace {

TEST(FieldMeasuredCoils, ErrorsWithinTheirBounds) {
  const std::vector<MeasuredCoil> coils = read_measured_coils(KORVEX_SOURCE_DIR "/bench/data/tssp-bare-13.tsv");
  ASSERT_EQ(coils.size(), 13u);
  double sum = 0, sum_squares = 0, worst = 0;
  for (const MeasuredCoil& coil : coils) {
    const FieldModel model = design_field_model(coil.inputs);
    ASSERT_EQ(model.verdict, FieldVerdict::Accepted) << coil.name;
    const double error = 100 * (model.results.bare_frequency_khz / coil.measured_khz - 1);
    std::printf("%-10s measured %7.1f kHz  field %7.1f kHz  %+5.1f %%  (converged to %+.3f %%)\n", coil.name.c_str(),
                coil.measured_khz, model.results.bare_frequency_khz, error, model.results.convergence_pct);
    sum += error;
    sum_squares += error * error;
    if (std::fabs(error) > std::fabs(worst)) worst = error;
  }
  const double count = static_cast<double>(coils.size());
  const double mean = sum / count;
  const double rms = std::sqrt(sum_squares / count);
  std::printf("mean %+.2f %%  rms %.2f %%  worst %+.2f %%\n", mean, rms, worst);
  EXPECT_LE(std::fabs(mean), 1.0);
  EXPECT_LE(rms, 4.0);
  EXPECT_LE(std::fabs(worst), 10.0);
}

}  // namespace
}  // namespace korvex
