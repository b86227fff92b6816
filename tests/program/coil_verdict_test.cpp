// The whole coil's verdict, held in place: every verdict a step's limit can
// give, under the longest step names, reads back whole, and one longer than
// the text holds is refused rather than cut short.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "program/coil_design.h"
#include "program/coil_suggestions.h"

namespace korvex::whole_coil {
namespace {

TEST(CoilVerdict, HoldsEveryStepsVerdictAndRefusesALongerOne) {
  CoilVerdict verdict;
  EXPECT_EQ(std::string_view(verdict), "accepted");
  const DesignSuggestions<Coil>& coil = coil_field_suggestions();
  int keys = 0;
  for (const auto limits : {coil.limits, coil.repeated_limits}) {
    for (const DesignLimit& limit : limits) {
      const std::size_t colon = limit.key.find(':');
      ASSERT_NE(colon, std::string_view::npos) << limit.key;
      verdict.refused_by(limit.key.substr(0, colon), limit.key.substr(colon + 1));
      EXPECT_EQ(std::string_view(verdict), limit.key);
      ++keys;
    }
  }
  EXPECT_GT(keys, 20);
  // A key one longer than what is left after "primary_running:" is refused,
  // and the verdict before it stays as it was.
  const std::string_view step = "primary_running";
  const std::string too_long(CoilVerdict::kCapacity - step.size(), 'x');
  verdict.refused_by("tuning", "tuning-margin-out-of-range");
  EXPECT_THROW(verdict.refused_by(step, too_long), std::length_error);
  EXPECT_EQ(std::string_view(verdict), "tuning:tuning-margin-out-of-range");
  verdict.refused_by(step, too_long.substr(1));
  EXPECT_EQ(std::string_view(verdict).size(), CoilVerdict::kCapacity);
}

}  // namespace
}  // namespace korvex::whole_coil
