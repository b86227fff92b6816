// The capacitor section as the whole program reaches it: through the main
// menu and back.

#include <gtest/gtest.h>

#include <string>

#include "capacitor/capacitor_screens.h"
#include "program/main_menu.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::kEntryScreen;
using testing::Session;

TEST(CapacitorProgram, IsMainMenuChoiceFour) {
  Session s("4\n0\nn\n12\n");
  MainMenu(s.con());
  const std::string text = s.transcript();
  EXPECT_NE(text.find("? 4\n" + kEntryScreen + "? 0\nABORTED\nDO MORE Y OR N\n? n\n" +
                      "\f                                * K O R V E X *\n"),
            std::string::npos);
}

}  // namespace
}  // namespace korvex
