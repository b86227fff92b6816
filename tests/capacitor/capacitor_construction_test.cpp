#include "capacitor/capacitor_construction.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "capacitor_screens.h"
#include "frame/console.h"
#include "frame/program_stop.h"
#include "rules/line_output.h"
#include "support/case_name.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::kEntryScreen;
using testing::kFlatTitle;
using testing::kRolledIntroduction;
using testing::kWantedQuestion;
using testing::Session;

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
  EXPECT_EQ(s.transcript(), kEntryScreen + "? 0\nABORTED\nDO MORE Y OR N\n? Y\n" + kEntryScreen +
                                "? 0\nABORTED\nDO MORE Y OR N\n? yes\n");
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
