// The flat spiral primary reached from the main menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "primary/primary_transcript.h"
#include "program/main_menu.h"
#include "support/session.h"

namespace korvex::testing {
namespace {

TEST(PrimaryProgram, IsMainMenuChoiceFiveAndLeavesToTheMenu) {
  Session s("5\n0\nn\n12\n");
  MainMenu(s.con());
  const Rows rows = rows_of(s.transcript());
  const Rows section = joined({{"? 5"}, title_rows(), frequency_rows("0"), {"ABORTED"}, closing_rows("n")});
  const auto at = std::search(rows.begin(), rows.end(), section.begin(), section.end());
  ASSERT_NE(at, rows.end()) << s.transcript();
  // The menu starts over on a cleared screen.
  const auto next = at + static_cast<std::ptrdiff_t>(section.size());
  ASSERT_NE(next, rows.end());
  EXPECT_EQ(next->rfind("\f", 0), 0u);
}

}  // namespace
}  // namespace korvex::testing
