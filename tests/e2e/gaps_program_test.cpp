// Main-menu choices 2, 3 and 8 lead to the transformer matching, series gap
// and rotary gap sections, and each hands back to the menu.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "frame/stream_backend.h"
#include "gaps/transcript_text.h"
#include "program/program.h"
#include "support/session.h"

namespace korvex {
namespace {

std::string run_program_on(const std::string& input) {
  testing::StringLineSource source(input);
  testing::StringByteSink sink;
  testing::MemoryPrinter printer;
  {
    StreamBackend backend(source, sink);
    EXPECT_EQ(run_program(backend, printer), 0);
  }
  return sink.text;
}

struct MenuCase {
  const char* choice;
  /// The first line of the section's screen, after its blank line.
  std::string title;
  /// Leaves the section at once.
  const char* leave;
  friend void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.choice; }
};

class GapSectionsFromTheMainMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(GapSectionsFromTheMainMenu, RunAndReturnToTheMenu) {
  const std::string choice = GetParam().choice;
  const std::string out = run_program_on(choice + "\n" + GetParam().leave + "12\n");
  const std::string section = testing::after(out, "? " + choice + "\n");
  EXPECT_EQ(section.substr(0, GetParam().title.size()), GetParam().title);
  // After the section the banner is shown again from a cleared screen.
  EXPECT_NE(testing::after(section, "? n\n").find("\f                                * K O R V E X *"),
            std::string::npos);
}

const std::string kMatching = "\f\n" + testing::at_column(23, "TRANSFORMER/CAPACITOR MATCHING") + "\n";
const std::string kSeries = "\f\n" + testing::at_column(25, "MULTIPLE SERIES GAP DESIGN") + "\n";
const std::string kRotary = "\f\n" + testing::at_column(27, "ROTARY GAP CALCULATIONS") + "\n";

INSTANTIATE_TEST_SUITE_P(Choices, GapSectionsFromTheMainMenu,
                         ::testing::Values(MenuCase{"2", kMatching, "0\nn\n"}, MenuCase{"1.5", kMatching, "0\nn\n"},
                                           MenuCase{"2.5", kMatching, "0\nn\n"}, MenuCase{"3", kSeries, "0\nn\n"},
                                           MenuCase{"2.6", kSeries, "0\nn\n"}, MenuCase{"8", kRotary, "0\nn\n"},
                                           MenuCase{"7.5", kRotary, "0\nn\n"}, MenuCase{"8.4", kRotary, "0\nn\n"}),
                         [](const auto& test_case) {
                           std::string name = std::string("choice_") + test_case.param.choice;
                           for (char& ch : name) {
                             if (ch == '.') ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace korvex
