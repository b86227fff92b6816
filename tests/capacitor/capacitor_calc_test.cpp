/*
 * Checks the calculations for two capacitors, a stack of flat plates and a rolled pair, by calling
 * the design functions directly. A design runs as a chain that ends at its first refusal or
 * numeric fault, and results it did not reach stay NaN, which the tests read as "not computed".
 * Capacitances are mostly compared as exact singles, because a change in where a constant is
 * rounded can move a design across the tolerance band. Tables of cases name the failing row
 * through SCOPED_TRACE.
 */
#include "capacitor/capacitor_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "rules/arithmetic.h"
#include "rules/number_format.h"

namespace korvex::capacitor {
namespace {

// The worked stack: wanted 0.01 uF, 10 by 10 inches of high density
// polyethylene (2.2), 0.0625 inch thick; the plate count is left to the case.
FlatPlateInputs worked_stack(float plates) { return {0.01f, 10, 10, 1, 0.0625f, plates}; }

// The worked roll: 0.0625 inch, 100 by 10 inches, wanted 0.015 uF.
constexpr RolledPlateInputs kWorkedRoll{0.0625f, 100, 10, 0.015f};

// ---- The flat plate stack -------------------------------------------------

// 0.00867 shows as 0.009 but lies below 0.9 x 0.01; 0.01104 lies above 1.1 x 0.01.
TEST(FlatPlateDesign, WorkedStackByPlateCount) {
  struct Case {
    float plates;
    float capacitance;
    FlatPlateVerdict verdict;
  };
  // One gap holds 0.224 x 2.2 x 100 / 0.0625 = 788.48 picofarads. Thirteen plates have 12 gaps, so
  // 9461.76 picofarads or about 0.00946 uF, inside the band from 0.009 to 0.011.
  const Case cases[] = {
      // With 0.224 rounded to single first, 13 plates would give 0.00946176052.
      {12, 0.00867328048f, FlatPlateVerdict::CapacitanceTooLow},
      {13, 0.00946175959f, FlatPlateVerdict::Accepted},
      {14, 0.0102502406f, FlatPlateVerdict::Accepted},
      {15, 0.0110387206f, FlatPlateVerdict::CapacitanceTooHigh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plates);
    const FlatPlateDesign design = design_flat_plate_capacitor(worked_stack(c.plates));
    EXPECT_EQ(design.verdict, c.verdict);
    EXPECT_EQ(design.results.capacitance, c.capacitance);
    // An assertion that ends the test, since the next line reads through the pointer.
    ASSERT_NE(design.dielectric, nullptr);
    EXPECT_EQ(design.dielectric->constant, 2.2f);
    // Only an accepted stack is rated: 62.5 thousandths at 200 volts each.
    if (c.verdict == FlatPlateVerdict::Accepted) {
      EXPECT_EQ(design.results.rated_voltage, 12500.f);
    } else {
      // A refusal by the band keeps the capacitance but has no rating.
      EXPECT_TRUE(std::isnan(design.results.rated_voltage));
    }
  }
}

TEST(FlatPlateDesign, GapsArePlatesLessOneEvenForAFraction) {
  const float one_gap = design_flat_plate_capacitor(worked_stack(2)).results.capacitance;
  // Two plates have one gap, so this is the 788.48 picofarads of a single gap turned into
  // microfarads.
  EXPECT_FLOAT_EQ(one_gap, 788.48f / 1000000);
  // 2.5 plates count as 1.5 gaps; the plate count is not rounded to a whole number. Both stacks
  // miss the wanted value, yet their capacitance can be read because the band is tested after it
  // is computed.
  EXPECT_FLOAT_EQ(design_flat_plate_capacitor(worked_stack(2.5f)).results.capacitance, 1.5f * one_gap);
}

TEST(FlatPlateDesign, NegativeDimensionsGiveANegativeCapacitanceThatIsTooLow) {
  FlatPlateInputs inputs = worked_stack(13);
  // One negative side makes the area -100 instead of 100, so the result is the 13 plate value with
  // its sign turned. No check refuses the side itself; the lower end of the band does.
  inputs.overlap_length = -10;
  const FlatPlateDesign design = design_flat_plate_capacitor(inputs);
  EXPECT_EQ(design.results.capacitance, -0.00946175959f);
  EXPECT_EQ(design.verdict, FlatPlateVerdict::CapacitanceTooLow);
}

// The chain stops at the first refusal, in the order the dialogue asks.
TEST(FlatPlateDesign, EachRefusalStopsTheChainBeforeTheCapacitance) {
  struct Case {
    const char* name;
    FlatPlateInputs inputs;
    FlatPlateVerdict verdict;
    bool dielectric_found;
  };
  // Rows with two bad inputs fix the order of the checks: wanted capacitance before dielectric,
  // and dielectric before plate count. Swapping two checks would change the verdict of such a row.
  const Case cases[] = {
      {"wanted below 0.002", {0.001f, 10, 10, 1, 0.0625f, 13}, FlatPlateVerdict::WantedCapacitanceTooLow, false},
      {"wanted 0", {0, 10, 10, 1, 0.0625f, 13}, FlatPlateVerdict::WantedCapacitanceTooLow, false},
      {"wanted negative", {-1, 10, 10, 1, 0.0625f, 13}, FlatPlateVerdict::WantedCapacitanceTooLow, false},
      {"wanted low before a bad dielectric",
       {0.001f, 10, 10, 9, 0.0625f, 1},
       FlatPlateVerdict::WantedCapacitanceTooLow,
       false},
      {"dielectric 0", {0.01f, 10, 10, 0, 0.0625f, 13}, FlatPlateVerdict::DielectricNotInTable, false},
      {"dielectric 2.5", {0.01f, 10, 10, 2.5f, 0.0625f, 13}, FlatPlateVerdict::DielectricNotInTable, false},
      {"dielectric 7", {0.01f, 10, 10, 7, 0.0625f, 13}, FlatPlateVerdict::DielectricNotInTable, false},
      {"dielectric before the plates", {0.01f, 10, 10, -3, 0.0625f, 1}, FlatPlateVerdict::DielectricNotInTable, false},
      {"1.9 plates", {0.01f, 10, 10, 1, 0.0625f, 1.9f}, FlatPlateVerdict::TooFewPlates, true},
      {"no plates", {0.01f, 10, 10, 1, 0.0625f, 0}, FlatPlateVerdict::TooFewPlates, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FlatPlateDesign design = design_flat_plate_capacitor(c.inputs);
    EXPECT_EQ(design.verdict, c.verdict);
    // A refusal is a verdict of its own and must not be reported as a numeric fault.
    EXPECT_EQ(design.fault, Fault::None);
    // The dielectric is looked up before the plates are counted, so a stack with too few plates
    // already has its row, while the earlier refusals leave the pointer null.
    EXPECT_EQ(design.dielectric != nullptr, c.dielectric_found);
    EXPECT_TRUE(std::isnan(design.results.capacitance));
    EXPECT_TRUE(std::isnan(design.results.rated_voltage));
  }
}

// Each check is given just the field it judges, so it can be called as soon as that answer is
// known. The limits are tested from both sides to show that the limit value itself passes.
TEST(FlatPlateDesign, TheStageChecksAgreeWithTheChain) {
  EXPECT_EQ(check_wanted_capacitance(FlatPlateInputs{.wanted_capacitance = 0.002f}), FlatPlateVerdict::Accepted);
  // The next single below 0.002, the closest value that must be refused.
  EXPECT_EQ(check_wanted_capacitance(FlatPlateInputs{.wanted_capacitance = std::nextafter(0.002f, 0.f)}),
            FlatPlateVerdict::WantedCapacitanceTooLow);
  // This check has no upper limit, at least up to 1e30.
  EXPECT_EQ(check_wanted_capacitance(FlatPlateInputs{.wanted_capacitance = 1e30f}), FlatPlateVerdict::Accepted);
  for (int choice = 1; choice <= 6; ++choice) {
    EXPECT_EQ(check_dielectric(FlatPlateInputs{.dielectric_choice = static_cast<float>(choice)}),
              FlatPlateVerdict::Accepted)
        << choice;
  }
  // The choice must equal a whole number from 1 to 6. 1.0000001 and 5.9999995 are the singles
  // right next to 1 and 6, so a lookup that rounded or truncated would wrongly accept one or both.
  for (float choice : {0.f, 0.5f, 1.0000001f, 5.9999995f, 7.f, -1.f, 255.f}) {
    EXPECT_EQ(check_dielectric(FlatPlateInputs{.dielectric_choice = choice}), FlatPlateVerdict::DielectricNotInTable)
        << choice;
  }
  EXPECT_EQ(check_plate_count(FlatPlateInputs{.plate_count = 2}), FlatPlateVerdict::Accepted);
  EXPECT_EQ(check_plate_count(FlatPlateInputs{.plate_count = std::nextafter(2.f, 0.f)}),
            FlatPlateVerdict::TooFewPlates);
  // A negative count is refused here, before it could become a negative number of gaps.
  EXPECT_EQ(check_plate_count(FlatPlateInputs{.plate_count = -5}), FlatPlateVerdict::TooFewPlates);
}

// A fault before the capacitance leaves nothing computed; one in the rating
// leaves the accepted capacitance.
TEST(FlatPlateDesign, NumericFaultsAtEachStep) {
  struct Case {
    const char* name;
    FlatPlateInputs inputs;
    Fault fault;
    bool capacitance_computed;
  };
  // A single ends near 3.4e38. The first area would be 1e60; the second is 1e38 and fits, but
  // dividing it by 1e-30 does not. In the fourth row the capacitance is 0.004928 uF and accepted
  // for a wanted 0.005, then 1e36 inches become 1e39 thousandths. In the fifth, 1e38 thousandths
  // still fit, but 200 volts for each do not.
  const Case cases[] = {
      {"plate area", {0.01f, 1e30f, 1e30f, 1, 0.0625f, 13}, Fault::Overflow, false},
      {"picofarads", {0.01f, 1e19f, 1e19f, 3, 1e-30f, 3}, Fault::Overflow, false},
      {"no thickness", {0.01f, 10, 10, 1, 0, 13}, Fault::DivisionByZero, false},
      {"thickness in thousandths", {0.005f, 1e18f, 1e18f, 1, 1e36f, 10001}, Fault::Overflow, true},
      {"rated voltage", {1.5f, 1e19f, 3e19f, 1, 1e35f, 1001}, Fault::Overflow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FlatPlateDesign design = design_flat_plate_capacitor(c.inputs);
    // Even where the capacitance was accepted, a fault in the rating replaces that verdict.
    EXPECT_EQ(design.verdict, FlatPlateVerdict::Fault);
    EXPECT_EQ(design.fault, c.fault);
    EXPECT_EQ(!std::isnan(design.results.capacitance), c.capacitance_computed);
    EXPECT_TRUE(std::isnan(design.results.rated_voltage));
  }
}

TEST(FlatPlateDesign, PlateAreaFaultIsAnOverflowOnly) {
  EXPECT_EQ(plate_area_fault(FlatPlateInputs{.overlap_length = 1e30f, .overlap_width = 1e30f}), Fault::Overflow);
  // The size of the product counts, not its sign: -1e60 is an overflow as well.
  EXPECT_EQ(plate_area_fault(FlatPlateInputs{.overlap_length = -1e30f, .overlap_width = 1e30f}), Fault::Overflow);
  // A negative area that fits is no fault here; it is left for the tolerance band to refuse.
  EXPECT_EQ(plate_area_fault(FlatPlateInputs{.overlap_length = -100, .overlap_width = 10}), Fault::None);
  // An area too small for a single is 0, not a fault.
  EXPECT_EQ(plate_area_fault(FlatPlateInputs{.overlap_length = 1e-30f, .overlap_width = 1e-30f}), Fault::None);
}

// With 1000 by 1000 inches of polyethylene and two plates these thicknesses
// give 4.5 and 5.5 uF, exactly 0.9 and 1.1 times a wanted 5 uF; the next
// single thickness outward falls out of the band.
TEST(FlatPlateDesign, BothEndsOfTheBandAreAccepted) {
  // The last field is the target for nextafter: towards 1 the dielectric gets thicker and the
  // capacitance falls below the band, towards 0 it gets thinner and the capacitance rises above
  // it.
  struct Case {
    float thickness;
    double tolerance_factor;
    FlatPlateVerdict beyond;
    float thicker_or_thinner;
  };
  const Case cases[] = {
      {0.109511115f, 0.9, FlatPlateVerdict::CapacitanceTooLow, 1.f},
      {0.0896000043f, 1.1, FlatPlateVerdict::CapacitanceTooHigh, 0.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tolerance_factor);
    const FlatPlateDesign end = design_flat_plate_capacitor({5, 1000, 1000, 1, c.thickness, 2});
    // Compared in double, so the capacitance must lie exactly on the limit. Otherwise the accepted
    // verdict would not prove that the limit belongs to the band.
    EXPECT_EQ(static_cast<double>(end.results.capacitance), c.tolerance_factor * 5);
    EXPECT_EQ(end.verdict, FlatPlateVerdict::Accepted);
    const float beyond_thickness = std::nextafter(c.thickness, c.thicker_or_thinner);
    EXPECT_EQ(design_flat_plate_capacitor({5, 1000, 1000, 1, beyond_thickness, 2}).verdict, c.beyond);
  }
}

// 0.224 and the tolerance factors enter at their decimal value. Rounded to
// single first, the first three would show 0.039, 0.025 and 0.095, and the
// last two capacitances (the singles 0.9 and 1.1) would be accepted.
TEST(FlatPlateDesign, ConstantsEnterAtTheirWrittenValue) {
  struct Case {
    FlatPlateInputs inputs;
    const char* shown;
    FlatPlateVerdict verdict;
  };
  // The first three land next to a half in the third decimal, where a tiny difference changes the
  // digit shown. The first is 0.0385 on paper, but its single is 0.0384999998 and shows as 0.038.
  // The last two land next to the ends of the band for a wanted 1 uF.
  const Case cases[] = {
      {{0.05f, 25, 25, 1, 0.04f, 6}, "0.038", FlatPlateVerdict::CapacitanceTooLow},
      {{0.02f, 25, 25, 3, 0.04f, 2}, "0.024", FlatPlateVerdict::CapacitanceTooHigh},
      {{0.1f, 25, 25, 4, 0.02f, 6}, "0.094", FlatPlateVerdict::Accepted},
      {{1, 1000, 1000, 1, 0.547555566f, 2}, "0.900", FlatPlateVerdict::CapacitanceTooLow},
      {{1, 1000, 1000, 1, 0.448f, 2}, "1.100", FlatPlateVerdict::CapacitanceTooHigh},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    const FlatPlateDesign design = design_flat_plate_capacitor(c.inputs);
    EXPECT_EQ(format_masked("#.###", {design.results.capacitance}), c.shown);
    EXPECT_EQ(design.verdict, c.verdict);
  }
  // Three decimals hide how close these are, so the exact singles are checked too. The single 0.9
  // is about 0.899999976, just below the limit, and the single 1.1 is about 1.10000002, just above
  // it.
  EXPECT_EQ(design_flat_plate_capacitor({0.05f, 25, 25, 1, 0.04f, 6}).results.capacitance, 0.0384999998f);
  EXPECT_EQ(design_flat_plate_capacitor({1, 1000, 1000, 1, 0.547555566f, 2}).results.capacitance, 0.9f);
  EXPECT_EQ(design_flat_plate_capacitor({1, 1000, 1000, 1, 0.448f, 2}).results.capacitance, 1.1f);
}

// The thickness in thousandths times each dielectric's rating.
TEST(FlatPlateDesign, RatedVoltageByDielectric) {
  struct Case {
    FlatPlateInputs inputs;
    float rated_voltage;
  };
  // The ratings work out at 200, 1400, 225 and 175 volts per thousandth for choices 1, 5, 2 and 4.
  // For example, 0.02 inch is 20 thousandths, and 20 x 175 is 3500. Each wanted capacitance is
  // picked to fit its stack, because a refused one has no rating.
  const Case cases[] = {
      {{0.01f, 10, 10, 1, 0.0625f, 13}, 12500},
      {{1.8f, 100, 100, 5, 0.01f, 2.5f}, 14000},
      {{0.08f, 100, 100, 2, 0.0625f, 2}, 14062.5f},
      {{0.1f, 25, 25, 4, 0.02f, 6}, 3500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rated_voltage);
    const FlatPlateDesign design = design_flat_plate_capacitor(c.inputs);
    ASSERT_EQ(design.verdict, FlatPlateVerdict::Accepted);
    EXPECT_EQ(design.results.rated_voltage, c.rated_voltage);
  }
}

TEST(FlatPlateDesign, VerdictKeysAndMessages) {
  struct Case {
    FlatPlateVerdict verdict;
    const char* key;
    std::string_view text;
    std::string_view advice;
  };
  // Blanks at the start and end of a text are part of what is expected. The two band refusals
  // return a mask for a number instead of finished text, and the fault verdict has no text of its
  // own.
  const Case cases[] = {
      {FlatPlateVerdict::Accepted, "accepted", "", ""},
      {FlatPlateVerdict::WantedCapacitanceTooLow, "wanted-capacitance-too-low",
       " NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT",
       "LEVEL IS TOO LOW, VALIDATE INPUTS AND TRY AGAIN THIS PROGRAM REQUIRES AT LEAST .002 U.F.D. "},
      {FlatPlateVerdict::DielectricNotInTable, "dielectric-not-in-table", "INVALID INPUT", ""},
      {FlatPlateVerdict::TooFewPlates, "too-few-plates", "YOU NEED AT LEAST TWO PLATES!!", ""},
      {FlatPlateVerdict::CapacitanceTooLow, "capacitance-too-low", kFlatTooLowMask, ""},
      {FlatPlateVerdict::CapacitanceTooHigh, "capacitance-too-high", kFlatTooHighMask, ""},
      {FlatPlateVerdict::Fault, "numeric-fault", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(flat_plate_verdict_key(c.verdict), c.key);
    EXPECT_EQ(flat_plate_message(c.verdict).text, c.text);
    EXPECT_EQ(flat_plate_message(c.verdict).advice, c.advice);
  }
}

TEST(FlatPlateDesign, FieldsInTheReportsOrder) {
  const auto fields = flat_plate_fields();
  // Ends the test on a wrong size, before the entries are read by index.
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].key, "capacitance_uf");
  EXPECT_EQ(fields[1].key, "rated_voltage_volts");
  const FlatPlateDesign accepted = design_flat_plate_capacitor(worked_stack(13));
  EXPECT_EQ(fields[0].value(accepted), 0.00946175959f);
  EXPECT_EQ(fields[1].value(accepted), 12500.f);
  // Twelve plates fall below the band, so the first field still has a value while the second reads
  // NaN.
  const FlatPlateDesign refused = design_flat_plate_capacitor(worked_stack(12));
  EXPECT_EQ(fields[0].value(refused), 0.00867328048f);
  EXPECT_TRUE(std::isnan(fields[1].value(refused)));
}

// ---- The rolled pair of plates --------------------------------------------

TEST(RolledPlateDesign, WorkedRollAgainstThreeWantedCapacitances) {
  struct Case {
    float wanted;
    RolledPlateVerdict verdict;
  };
  // The roll stays the same and just the wanted value moves the band around 0.0144. For 0.015 the
  // band is 0.0135 to 0.0165; for 0.013 it ends at 0.0143, so the roll is too high; for 0.02 it
  // starts at 0.018, so the roll is too low.
  const Case cases[] = {
      {0.015f, RolledPlateVerdict::Accepted},
      {0.013f, RolledPlateVerdict::CapacitanceTooHigh},
      {0.02f, RolledPlateVerdict::CapacitanceTooLow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    RolledPlateInputs inputs = kWorkedRoll;
    inputs.wanted_capacitance = c.wanted;
    const RolledPlateDesign design = design_rolled_plate_capacitor(inputs);
    EXPECT_EQ(design.verdict, c.verdict);
    // 0.9 x 1000 / 0.0625 is 14400 picofarads.
    EXPECT_EQ(design.results.capacitance, 0.0144f);
    if (c.verdict == RolledPlateVerdict::Accepted) {
      // 0.0625 inch is 62.5 thousandths, at 200 volts each.
      EXPECT_EQ(design.results.rated_voltage, 12500.f);
    } else {
      EXPECT_TRUE(std::isnan(design.results.rated_voltage));
    }
  }
}

TEST(RolledPlateDesign, NegativeAreaIsTooLow) {
  // The same roll with one side negative: the sign carries through to the capacitance, which is
  // then below any positive band.
  const RolledPlateDesign design = design_rolled_plate_capacitor({0.0625f, -100, 10, 0.015f});
  EXPECT_EQ(design.results.capacitance, -0.0144f);
  EXPECT_EQ(design.verdict, RolledPlateVerdict::CapacitanceTooLow);
}

TEST(RolledPlateDesign, WantedBelowTwoThousandthsIsRefusedBeforeTheCapacitance) {
  for (float wanted : {0.001f, std::nextafter(0.002f, 0.f), 0.f, -5.f}) {
    SCOPED_TRACE(wanted);
    const RolledPlateDesign design = design_rolled_plate_capacitor({0.0625f, 100, 10, wanted});
    EXPECT_EQ(design.verdict, RolledPlateVerdict::WantedCapacitanceTooLow);
    // The design hands back its inputs, and the separate check run on them must agree with the
    // chain's verdict.
    EXPECT_EQ(check_wanted_capacitance(design.inputs), RolledPlateVerdict::WantedCapacitanceTooLow);
    EXPECT_TRUE(std::isnan(design.results.capacitance));
  }
  // Exactly 0.002 is tested: one square inch gives 0.0000144 uF.
  const RolledPlateDesign tested = design_rolled_plate_capacitor({0.0625f, 1, 1, 0.002f});
  EXPECT_EQ(check_wanted_capacitance(tested.inputs), RolledPlateVerdict::Accepted);
  // The wanted value passes its own check, and the refusal now comes from the band, which starts
  // at 0.0018 uF.
  EXPECT_EQ(tested.verdict, RolledPlateVerdict::CapacitanceTooLow);
}

// A fault before the capacitance leaves nothing computed; one in the rating
// leaves the accepted capacitance. The plate area comes before the wanted
// capacitance, as the dialogue asks them.
TEST(RolledPlateDesign, NumericFaultsAtEachStep) {
  struct Case {
    const char* name;
    RolledPlateInputs inputs;
    Fault fault;
    bool capacitance_computed;
  };
  // The second row has both a low wanted value and an area that overflows, and the fault must win.
  // In the last row the area of 3e38 still fits and gives 0.0027 uF, exactly as wanted; 1e38
  // thousandths fit too, but 200 volts for each do not.
  const Case cases[] = {
      {"plate area", {0.0625f, 1e30f, 1e30f, 0.015f}, Fault::Overflow, false},
      {"plate area before a low wanted", {0.0625f, 1e30f, 1e30f, 0.001f}, Fault::Overflow, false},
      {"picofarads", {1e-30f, 1e10f, 1e10f, 1}, Fault::Overflow, false},
      {"no thickness", {0, 100, 10, 0.015f}, Fault::DivisionByZero, false},
      {"rated voltage", {1e35f, 1e19f, 3e19f, 0.0027f}, Fault::Overflow, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RolledPlateDesign design = design_rolled_plate_capacitor(c.inputs);
    EXPECT_EQ(design.verdict, RolledPlateVerdict::Fault);
    EXPECT_EQ(design.fault, c.fault);
    EXPECT_EQ(!std::isnan(design.results.capacitance), c.capacitance_computed);
    EXPECT_TRUE(std::isnan(design.results.rated_voltage));
  }
  EXPECT_EQ(plate_area_fault(RolledPlateInputs{.overlap_length = 1e30f, .overlap_width = 1e30f}), Fault::Overflow);
  EXPECT_EQ(plate_area_fault(kWorkedRoll), Fault::None);
}

// With 0.9 inch of dielectric, 4500000 and 5500000 square inches give 4.5 and
// 5.5 uF, exactly 0.9 and 1.1 times a wanted 5 uF.
TEST(RolledPlateDesign, BothEndsOfTheBandAreAccepted) {
  struct Case {
    float length;
    double tolerance_factor;
  };
  // The thickness of 0.9 cancels the roll's factor of 0.9, so the picofarads equal the square
  // inches: 4500 x 1000 gives 4.5 uF.
  for (const Case& c : {Case{4500, 0.9}, Case{5500, 1.1}}) {
    SCOPED_TRACE(c.length);
    const RolledPlateDesign design = design_rolled_plate_capacitor({0.9f, c.length, 1000, 5});
    EXPECT_EQ(static_cast<double>(design.results.capacitance), c.tolerance_factor * 5);
    EXPECT_EQ(design.verdict, RolledPlateVerdict::Accepted);
  }
  // One inch less or more moves the result to 4.499 or 5.501 uF, just outside the band.
  EXPECT_EQ(design_rolled_plate_capacitor({0.9f, 4499, 1000, 5}).verdict, RolledPlateVerdict::CapacitanceTooLow);
  EXPECT_EQ(design_rolled_plate_capacitor({0.9f, 5501, 1000, 5}).verdict, RolledPlateVerdict::CapacitanceTooHigh);
}

// The rolled factor and the tolerance factors enter at their decimal value.
// Each capacitance here lies just outside the band, where a band with the
// single-precision factors (0.899999976, 1.10000002) would accept it; and 9
// by 10 inches at 0.002 inch are 40500 picofarads, not 40499.996.
TEST(RolledPlateDesign, ConstantsEnterAtTheirWrittenValue) {
  struct Case {
    RolledPlateInputs inputs;
    float capacitance;
    RolledPlateVerdict verdict;
  };
  // The first four sit at the ends of the band. In the third, 900000 picofarads become the single
  // 0.899999976, which is below 0.9 times 1. The fifth is far below its band and is there for the
  // exact capacitance.
  const Case cases[] = {
      {{1, 100, 100, 0.01f}, 0.00899999961f, RolledPlateVerdict::CapacitanceTooLow},
      {{0.9f, 110, 100, 0.01f}, 0.0109999999f, RolledPlateVerdict::CapacitanceTooHigh},
      {{0.9f, 900, 1000, 1}, 0.899999976f, RolledPlateVerdict::CapacitanceTooLow},
      {{0.9f, 1100, 1000, 1}, 1.10000002f, RolledPlateVerdict::CapacitanceTooHigh},
      {{0.002f, 9, 10, 35}, 0.0405000001f, RolledPlateVerdict::CapacitanceTooLow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capacitance);
    const RolledPlateDesign design = design_rolled_plate_capacitor(c.inputs);
    EXPECT_EQ(design.results.capacitance, c.capacitance);
    EXPECT_EQ(design.verdict, c.verdict);
  }
  // Proves that the first four rows can tell the difference: a band built from the single factors
  // would contain each of them. The fifth is left out because its wanted 35 uF puts it far outside
  // either band.
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    EXPECT_GE(c.capacitance, static_cast<double>(0.9f) * c.inputs.wanted_capacitance);
    EXPECT_LE(c.capacitance, static_cast<double>(1.1f) * c.inputs.wanted_capacitance);
  }
  // 0.0405 is a half in the third decimal. Its single lies slightly above, so it shows as 0.041,
  // while 40499.996 picofarads would show as 0.040.
  EXPECT_EQ(format_masked("#.###", {cases[4].capacitance}), "0.041");
}

TEST(RolledPlateDesign, VerdictKeysAndMessages) {
  struct Case {
    RolledPlateVerdict verdict;
    const char* key;
    std::string_view text;
    std::string_view advice;
  };
  // The refusal of a low wanted value is worded differently from the flat plate's, with other
  // blanks and punctuation, so the two texts cannot be shared.
  const Case cases[] = {
      {RolledPlateVerdict::Accepted, "accepted", "", ""},
      {RolledPlateVerdict::WantedCapacitanceTooLow, "wanted-capacitance-too-low",
       "NOT ENOUGH CAPACITANCE DUE TO INCORRECT INPUT OR TRANSFORMER CURRENT",
       "LEVEL IS TOO LOW, PLEASE VALIDATE INPUT AND TRY AGAIN.  THIS PROGRAM REQUIRES AT LEAST .002 U.F.D."},
      {RolledPlateVerdict::CapacitanceTooHigh, "capacitance-too-high", kRolledTooHighMask, ""},
      {RolledPlateVerdict::CapacitanceTooLow, "capacitance-too-low", kRolledTooLowMask, ""},
      {RolledPlateVerdict::Fault, "numeric-fault", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(rolled_plate_verdict_key(c.verdict), c.key);
    EXPECT_EQ(rolled_plate_message(c.verdict).text, c.text);
    EXPECT_EQ(rolled_plate_message(c.verdict).advice, c.advice);
  }
}

TEST(RolledPlateDesign, FieldsInTheReportsOrder) {
  const auto fields = rolled_plate_fields();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0].key, "capacitance_uf");
  EXPECT_EQ(fields[1].key, "rated_voltage_volts");
  const RolledPlateDesign accepted = design_rolled_plate_capacitor(kWorkedRoll);
  EXPECT_EQ(fields[0].value(accepted), 0.0144f);
  EXPECT_EQ(fields[1].value(accepted), 12500.f);
  // Refused before anything was computed, so both fields read NaN, unlike a refusal by the band,
  // which keeps the capacitance.
  const RolledPlateDesign refused = design_rolled_plate_capacitor({0.0625f, 100, 10, 0.001f});
  EXPECT_TRUE(std::isnan(fields[0].value(refused)));
  EXPECT_TRUE(std::isnan(fields[1].value(refused)));
}

}  // namespace
}  // namespace korvex::capacitor
