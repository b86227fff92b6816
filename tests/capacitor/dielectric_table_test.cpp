/*
 * Pins the dielectric table from both sides: its rows are compared with a written-out copy, and
 * the lookup by choice must return the matching row for 1 to 6 and null for other numbers. The
 * lookup takes a float, so fractions have to be refused as well as whole numbers out of range.
 */
#include "capacitor/dielectric_table.h"

#include <gtest/gtest.h>

#include <string>

namespace korvex::capacitor {
namespace {

TEST(DielectricTable, SixRowsInMenuOrder) {
  struct Row {
    const char* menu_line;
    const char* word;
    float constant;
    float rating_per_mil;
  };
  const Row expected[] = {
      {"High density polyethlene - 1", "polyethylene", 2.2f, 200},
      {"Polypropylene - 2", "polypropylene", 2.3f, 225},
      {"Standard window glass - 3", "glass", 7, 75},
      {"Plexiglas - 4", "plexiglas", 2.7f, 175},
      {"Mica - 5", "mica", 5.3f, 1400},
      {"Mylar - 6", "mylar", 2.35f, 220},
  };
  const auto table = dielectric_table();
  ASSERT_EQ(table.size(), std::size(expected));
  // Both sizes are asserted before the loop, because it uses one index for the table, the words
  // and the expected rows.
  ASSERT_EQ(dielectric_words().size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i].choice, static_cast<int>(i) + 1);
    EXPECT_EQ(std::string(table[i].menu_line), expected[i].menu_line);
    // The command's word for the row is the row's own, at the row's index.
    EXPECT_EQ(table[i].word, expected[i].word);
    EXPECT_EQ(dielectric_words()[i], expected[i].word);
    EXPECT_EQ(table[i].constant, expected[i].constant);
    EXPECT_EQ(table[i].rating_per_mil, expected[i].rating_per_mil);
  }
}

TEST(DielectricTable, EachWholeChoiceFindsItsRow) {
  for (int choice = 1; choice <= 6; ++choice) {
    const Dielectric* found = find_dielectric(static_cast<float>(choice));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->choice, choice);
  }
}

TEST(DielectricTable, OtherChoicesFindNothing) {
  // 0 and 7 lie just outside the menu. 1.0000001f and 5.9999995f are the singles next to 1 and 6,
  // so a lookup that rounded or truncated the choice would wrongly find a row.
  for (float choice : {0.f, 0.5f, 7.f, -3.f, 2.5f, 1.0000001f, 5.9999995f, -1.f, 255.f}) {
    SCOPED_TRACE(choice);
    EXPECT_EQ(find_dielectric(choice), nullptr);
  }
}

}  // namespace
}  // namespace korvex::capacitor
