#include "capacitor/capacitor_construction.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/console.h"
#include "frame/program_stop.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::Session;

// The section's whole sessions (the type answer and its rounding, the closing
// question, the faults, the worked examples) are recorded in
// tests/golden/capacitor_construction/.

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
