#include "capacitor/capacitor_construction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "capacitor_screens.h"
#include "frame/console.h"
#include "frame/program_stop.h"
#include "rules/line_output.h"
#include "support/session.h"
#include "support/case_name.h"

namespace korvex {
namespace {

using testing::kDielectricMenu;
using testing::kEntryScreen;
using testing::kFlatAdvice;
using testing::kFlatTitle;
using testing::kRolledIntroduction;
using testing::kRolledWantedQuestion;
using testing::kWantedQuestion;
using testing::overlap_questions;
using testing::Session;

// The flat plate example (12 plates refused, 13 accepted, a hard copy), a yes
// at the closing question, then the rolled example (0.013 refused back to the
// length, 0.015 accepted, a hard copy) and a no.
TEST(CapacitorConstruction, FlatThenRolledWorkedExamplesByteForByte) {
  Session s(
      "1\n0.01\n10\n10\n1\n0.0625\n12\n13\ny\ny\n"
      "2\n0.0625\n100\n10\n0.013\n100\n10\n0.015\ny\nn\n");
  CapacitorConstruction(s.con());

  const std::string flat_pass =
      kEntryScreen + "? 1\n" + kFlatTitle + kWantedQuestion + "? 0.01\n\n" + overlap_questions("10", "10") + "\n" +
      kDielectricMenu +
      "? 1\n"
      "\n"
      "Enter the dielectric thickness in inches\n"
      "? 0.0625\n"
      "ENTER NUMBER OF PLATES\n"
      "? 12\n"
      "NOT ENOUGH CAPACITANCE, INCREASE NUMBER OF PLATES. PRESENTLY AT 0.009 UFD.\n"
      "\aENTER NUMBER OF PLATES\n"
      "? 13\n"
      "\fThe total capacitance of this unit is 0.009 u.f.d.\n"
      "\n"
      "This unit should be good for 12500 volts in Tesla Coil service.\n" +
      kFlatAdvice +
      "? y\n"
      "DO MORE Y OR N\n"
      "? y\n";
  const std::string rolled_pass =
      kEntryScreen + "? 2\n" + kRolledIntroduction + "? 0.0625\n\n" + overlap_questions("100", "10") +
      kRolledWantedQuestion +
      "? 0.013\n"
      "\f\n"
      "\n"
      "TOO MUCH CAPACITANCE REDUCE PLATE AREA, PRESENTLY AT 0.014 UFD.\n"
      "\a\n" +
      overlap_questions("100", "10") + kRolledWantedQuestion +
      "? 0.015\n"
      "\f\n"
      "\n"
      "The total capacitance of this unit is 0.014 u.f.d.\n"
      "\n"
      "This unit should be good for 12500 volts in Tesla coil service\n"
      "\n"
      "DO YOU WANT A HARD COPY Y OR N\n"
      "? y\n"
      "\n"
      "DO MORE Y OR N\n"
      "? n\n";
  EXPECT_EQ(s.transcript(), flat_pass + rolled_pass);
  EXPECT_EQ(s.beeps(), 2);

  EXPECT_EQ(s.printed(),
            "OIL FILLED FLAT PLATE CAPACITOR SPECIFICATIONS\r\n"
            "THE PLATE OVERLAPPING LENGTH IS 10 INCHES\r\n"
            "THE PLATE OVERLAPPING WIDTH IS 10 INCHES\r\n"
            "THE DIELECTRIC THICKNESS IS .0625 INCH\r\n"
            "THE NUMBER OF PLATES IS 13 \r\n"
            "THE RATED VOLTAGE WILL BE 12500 VOLTS\r\n"
            "The total capacitance of this unit is 0.009 u.f.d.\r\n" +
                std::string(kSheetEnd) + "\r\n" +
                "OIL FILLED ROLLED CAPACITOR SPECIFICATIONS:\r\n"
                "THE OVERLAPPING LENGTH OF THE PLATES IS 100 INCHES\r\n"
                "THE OVERLAPPING WIDTH OF THE PLATES IS 10 INCHES\r\n"
                "THE DIELECTRIC THICKNESS IS .0625 INCH\r\n"
                "The total capacitance of this unit is 0.014 u.f.d.\r\n" +
                std::string(kSheetEnd) + "\r\n");
}

TEST(CapacitorConstruction, TypeAnswerZeroAbortsStraightToTheClosingQuestion) {
  Session s("0\nn\n");
  CapacitorConstruction(s.con());
  EXPECT_EQ(s.transcript(), kEntryScreen + "? 0\nABORTED\nDO MORE Y OR N\n? n\n");
  EXPECT_EQ(s.beeps(), 0);
  EXPECT_TRUE(s.printed().empty());
}

TEST(CapacitorConstruction, EntryScreenColours) {
  Session s("0\nn\n");
  CapacitorConstruction(s.con());
  const Screen& screen = s.screen();
  EXPECT_EQ(screen.row_trimmed(2), "                     CAPACITOR CONSTRUCTION/CALCULATION.");
  EXPECT_EQ(screen.at(2, 22).foreground, kYellow);
  EXPECT_EQ(screen.at(5, 2).foreground, kLightCyan);
  EXPECT_EQ(screen.at(16, 1).foreground, kLightCyan);
  for (int row : {1, 2, 5, 25}) EXPECT_EQ(screen.at(row, 1).background, kBlue);
}

// Rounded to the nearest whole number with ties to even: only 2 builds a
// rolled capacitor; every other answer but 0 the flat plate one, negative
// answers and answers beyond 255 included.
struct TypeCase {
  const char* answer;
  bool rolled;
  friend void PrintTo(const TypeCase& c, std::ostream* os) { *os << '"' << c.answer << '"'; }
};

class TypeAnswer : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeAnswer, PicksTheCalculation) {
  const TypeCase& c = GetParam();
  Session s(std::string(c.answer) + "\n0\nn\n");
  CapacitorConstruction(s.con());
  const std::string typed = kEntryScreen + "? " + c.answer + "\n";
  if (c.rolled) {
    EXPECT_EQ(s.transcript(), typed + kRolledIntroduction + "? 0\nABORTED\n\nDO MORE Y OR N\n? n\n");
  } else {
    EXPECT_EQ(s.transcript(), typed + kFlatTitle + kWantedQuestion + "? 0\n\nABORTED\nDO MORE Y OR N\n? n\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Rounding, TypeAnswer,
                         ::testing::Values(TypeCase{"1", false}, TypeCase{"3", false}, TypeCase{"7", false},
                                           TypeCase{"0.4", false}, TypeCase{"-0.4", false}, TypeCase{"1.6", true},
                                           TypeCase{"2.4", true}, TypeCase{"1.5", true}, TypeCase{"2.5", true},
                                           TypeCase{"3.5", false}, TypeCase{"-3", false}, TypeCase{"255", false},
                                           TypeCase{"256", false}, TypeCase{"1E+30", false}),
                         [](const auto& test_case) { return testing::typed_case_name(test_case.param.answer); });

TEST(CapacitorConstruction, OnlyYOrLowerYAtTheClosingQuestionStartsAgain) {
  Session s("0\nY\n0\nyes\n");
  CapacitorConstruction(s.con());
  EXPECT_EQ(s.transcript(),
            kEntryScreen + "? 0\nABORTED\nDO MORE Y OR N\n? Y\n" +
                kEntryScreen + "? 0\nABORTED\nDO MORE Y OR N\n? yes\n");
}

// A result too large for single precision ends the pass with the fault's
// message; the closing question follows, after a blank line on the rolled path.
TEST(CapacitorConstruction, NonFiniteResultsGoToTheClosingQuestion) {
  Session s("1\n0.01\n1e30\n1e30\ny\n2\n1e-30\n1e10\n1e10\n1\nn\n");
  CapacitorConstruction(s.con());
  const std::string text = s.transcript();
  EXPECT_NE(text.find("Enter the overlapping width of the plates in inches\n"
                      "? 1e30\n"
                      "Overflow\n"
                      "DO MORE Y OR N\n"
                      "? y\n"),
            std::string::npos);
  EXPECT_EQ(text.substr(text.rfind("? 1\n")), "? 1\n\fOverflow\n\nDO MORE Y OR N\n? n\n");
  EXPECT_EQ(text.find("inf"), std::string::npos);
  EXPECT_TRUE(s.printed().empty());
}

// A printer that fails stops the program; the section does not catch it.
TEST(CapacitorConstruction, APrinterFailureLeavesTheSection) {
  Session s("2\n0.0625\n100\n10\n0.015\ny\nn\n");
  s.printer_device.open_fault = "Device unavailable";
  EXPECT_THROW(CapacitorConstruction(s.con()), ProgramStop);
  EXPECT_TRUE(s.printed().empty());
  EXPECT_EQ(s.transcript().find("DO MORE Y OR N"), std::string::npos);
}

}  // namespace
}  // namespace korvex
