#include "gaps/transformer_matching_report.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "rules/line_output.h"
#include "rules/number_format.h"
#include "support/session.h"

namespace korvex {
namespace {

std::string report_of(const TransformerMatchInputs& inputs) {
  TextOutput out;
  write_transformer_match_report(out, design_transformer_match(inputs));
  return out.text();
}

const std::string kNeonReport =
    "\n"
    "The maximum primary capacitance you can use is 0.0056 u.f.d.\n"
    "\n"
    "It should have a voltage rating (sinewave) of at least 25000 volts A.C.\n"
    "to insure reliability!\n"
    "\n";

const std::string kPoleAdvice =
    "\n"
    " This transformer should be capable of 3250 watts for short periods\n"
    "at a duty cycle of about 10% (I.E. 10 seconds on - 90 seconds off)\n"
    "assuming a reasonable value of percent impedance.\n"
    "Any amount of current limiting will reduce this level.\n";

TEST(TransformerMatchReport, NeonShowsTheCapacitorOnly) {
  EXPECT_EQ(report_of({10000, TransformerKind::Neon, 30}), kNeonReport);
}

TEST(TransformerMatchReport, PoleShowsItsPowerFirst) {
  EXPECT_EQ(report_of({10000, TransformerKind::Pole, 1000}),
            kPoleAdvice +
                "\n"
                "The maximum primary capacitance you can use is 0.0431 u.f.d.\n"
                "\n"
                "It should have a voltage rating (sinewave) of at least 25000 volts A.C.\n"
                "to insure reliability!\n"
                "\n");
}

// The report stops where the design did: a fault after the watts leaves the
// power and its advice; a refusal or a fault before the watts leaves nothing.
TEST(TransformerMatchReport, StopsWhereTheDesignStopped) {
  const float tiny_watts = static_cast<float>(double(1e-40f) * 3.25f);
  EXPECT_EQ(report_of({10000, TransformerKind::Pole, 1e-40f}),
            "\n This transformer should be capable of" + format_free(tiny_watts) + "watts for short periods\n" +
                kPoleAdvice.substr(kPoleAdvice.find("at a duty")));
  EXPECT_EQ(report_of({10000, TransformerKind::Pole, std::numeric_limits<float>::max()}), "");
  EXPECT_EQ(report_of({4999, TransformerKind::Neon, 30}), "");
  EXPECT_EQ(report_of({10000, TransformerKind::Neon, 14}), "");
}

TEST(TransformerMatchReport, SheetOfTheWorkedExample) {
  testing::Session s("");
  print_transformer_match_sheet(s.con().printer(), design_transformer_match({10000, TransformerKind::Neon, 30}));
  EXPECT_EQ(s.printed_lines(), (std::vector<std::string>{
                                   "TRANSFORMER/CAPACITOR MATCHING",
                                   "TRANSFORMER PEAK SECONDARY VOLTAGE IS 14140 VOLTS",
                                   "The maximum primary capacitance you can use is 0.0056 u.f.d.",
                                   "THE CAPACITOR VOLTAGE RATING SHOULD BE 25000 VOLTS A.C.",
                                   std::string(kSheetEnd),
                               }));
  EXPECT_EQ(kSheetEnd, std::string(67, '*'));
  EXPECT_EQ(s.transcript(), "");
}

TEST(TransformerMatchReport, SheetAsText) {
  TextOutput out;
  print_transformer_match_sheet(out, design_transformer_match({10000, TransformerKind::Pole, -1000}));
  EXPECT_EQ(out.text(),
            "TRANSFORMER/CAPACITOR MATCHING\n"
            "TRANSFORMER PEAK SECONDARY VOLTAGE IS 14140 VOLTS\n"
            "The maximum primary capacitance you can use is -.0431 u.f.d.\n"
            "THE CAPACITOR VOLTAGE RATING SHOULD BE 25000 VOLTS A.C.\n" +
                std::string(67, '*') + "\n");
}

}  // namespace
}  // namespace korvex
