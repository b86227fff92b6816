#include "capacitor/capacitor_report.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/line_output.h"

namespace korvex::capacitor {
namespace {

std::string flat_report(const FlatPlateInputs& inputs) {
  TextOutput out;
  write_flat_plate_report(out, design_flat_plate_capacitor(inputs));
  return out.text();
}

std::string rolled_report(const RolledPlateInputs& inputs) {
  TextOutput out;
  write_rolled_plate_report(out, design_rolled_plate_capacitor(inputs));
  return out.text();
}

const std::string kSheetEnd(67, '*');

TEST(FlatPlateReport, WorkedStackAsText) {
  EXPECT_EQ(flat_report({0.01f, 10, 10, 1, 0.0625f, 13}),
            "The total capacitance of this unit is 0.009 u.f.d.\n"
            "\n"
            "This unit should be good for 12500 volts in Tesla Coil service.\n"
            "\n"
            " It is wise not to exceed .0625 inch on the dielectric thickness,\n"
            "if you need a higher voltage rating, build two or more capacitors at\n"
            "a higher capacitance level and connect them in series.\n");
}

// The report stops where the design did: the refusal line of a stack out of
// the band, the capacitance alone when the rating faulted, nothing before a
// capacitance.
TEST(FlatPlateReport, StopsWhereTheDesignStopped) {
  EXPECT_EQ(flat_report({0.01f, 10, 10, 1, 0.0625f, 12}),
            "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT 0.009 UFD.\n");
  EXPECT_EQ(flat_report({0.01f, 10, 10, 1, 0.0625f, 15}),
            "TOO MUCH CAPACITANCE, REDUCE NUMBER OF PLATES. PRESENTLY AT 0.011 UFD.\n");
  EXPECT_EQ(flat_report({0.01f, -10, 10, 1, 0.0625f, 13}),
            "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT -.009 UFD.\n");
  EXPECT_EQ(flat_report({0.005f, 1e18f, 1e18f, 1, 1e36f, 10001}),
            "The total capacitance of this unit is 0.005 u.f.d.\n");
  EXPECT_EQ(flat_report({0.001f, 10, 10, 1, 0.0625f, 13}), "");
  EXPECT_EQ(flat_report({0.01f, 10, 10, 2.5f, 0.0625f, 13}), "");
  EXPECT_EQ(flat_report({0.01f, 10, 10, 1, 0.0625f, 1.9f}), "");
  EXPECT_EQ(flat_report({0.01f, 1e30f, 1e30f, 1, 0.0625f, 13}), "");
  EXPECT_EQ(flat_report({0.01f, 1e19f, 1e19f, 3, 1e-30f, 3}), "");
}

// Each sheet line holds the label, the number as the screen shows it and the
// unit; the plate count is printed as entered.
TEST(FlatPlateReport, SheetsOfEightLines) {
  struct Case {
    FlatPlateInputs inputs;
    std::string sheet;
  };
  const Case cases[] = {
      {{0.01f, 10, 10, 1, 0.0625f, 13},
       "OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS\n"
       "THE PLATE OVERLAPPING LENGTH IS 10 INCHES\n"
       "THE PLATE OVERLAPPING WIDTH IS 10 INCHES\n"
       "THE DIELECTRIC THICKNESS IS .0625 INCH\n"
       "THE NUMBER OF PLATES IS 13 \n"
       "THE RATED VOLTAGE WILL BE 12500 VOLTS\n"
       "The total capacitance of this unit is 0.009 u.f.d.\n" +
           kSheetEnd + "\n"},
      // Two and a half plates, one and a half gaps.
      {{1.8f, 100, 100, 5, 0.01f, 2.5f},
       "OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS\n"
       "THE PLATE OVERLAPPING LENGTH IS 100 INCHES\n"
       "THE PLATE OVERLAPPING WIDTH IS 100 INCHES\n"
       "THE DIELECTRIC THICKNESS IS .01 INCH\n"
       "THE NUMBER OF PLATES IS 2.5 \n"
       "THE RATED VOLTAGE WILL BE 14000 VOLTS\n"
       "The total capacitance of this unit is 1.781 u.f.d.\n" +
           kSheetEnd + "\n"},
      // 9.9995 uF rounds to 10 at three decimals and overflows "#.###".
      {{10, 10, 10, 1, 0.0625f, 12683},
       "OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS\n"
       "THE PLATE OVERLAPPING LENGTH IS 10 INCHES\n"
       "THE PLATE OVERLAPPING WIDTH IS 10 INCHES\n"
       "THE DIELECTRIC THICKNESS IS .0625 INCH\n"
       "THE NUMBER OF PLATES IS 12683 \n"
       "THE RATED VOLTAGE WILL BE 12500 VOLTS\n"
       "The total capacitance of this unit is %10.000 u.f.d.\n" +
           kSheetEnd + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputs.plate_count);
    TextOutput out;
    print_flat_plate_sheet(out, design_flat_plate_capacitor(c.inputs));
    EXPECT_EQ(out.text(), c.sheet);
  }
}

TEST(RolledPlateReport, WorkedRollAsText) {
  EXPECT_EQ(rolled_report({0.0625f, 100, 10, 0.015f}),
            "The total capacitance of this unit is 0.014 u.f.d.\n"
            "\n"
            "This unit should be good for 12500 volts in Tesla coil service\n");
}

TEST(RolledPlateReport, StopsWhereTheDesignStopped) {
  EXPECT_EQ(rolled_report({0.0625f, 100, 10, 0.013f}),
            "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT 0.014 UFD.\n");
  EXPECT_EQ(rolled_report({0.0625f, 100, 10, 0.02f}),
            "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT 0.014 UFD.\n");
  EXPECT_EQ(rolled_report({0.0625f, -100, 10, 0.015f}),
            "CAPACITANCE TOO LOW INCREASE PLATE AREA, PRESENTLY AT -.014 UFD.\n");
  EXPECT_EQ(rolled_report({1e35f, 1e19f, 3e19f, 0.0027f}), "The total capacitance of this unit is 0.003 u.f.d.\n");
  EXPECT_EQ(rolled_report({0.0625f, 100, 10, 0.001f}), "");
  EXPECT_EQ(rolled_report({0.0625f, 1e30f, 1e30f, 0.015f}), "");
  EXPECT_EQ(rolled_report({1e-30f, 1e10f, 1e10f, 1}), "");
}

// 14.4 uF does not fit "#.###" and is shown after "%". The sheet has no plate
// count and no rated voltage.
TEST(RolledPlateReport, SheetOfSixLines) {
  TextOutput out;
  print_rolled_plate_sheet(out, design_rolled_plate_capacitor({0.0625f, 1000, 1000, 14}));
  EXPECT_EQ(out.text(),
            "OIL FILLED ROLLED CAPACITOR SPECIFICATIONS:\n"
            "THE OVERLAPPING LENGTH OF THE PLATES IS 1000 INCHES\n"
            "THE OVERLAPPING WIDTH OF THE PLATES IS 1000 INCHES\n"
            "THE DIELECTRIC THICKNESS IS .0625 INCH\n"
            "The total capacitance of this unit is %14.400 u.f.d.\n" +
                kSheetEnd + "\n");
}

}  // namespace
}  // namespace korvex::capacitor
