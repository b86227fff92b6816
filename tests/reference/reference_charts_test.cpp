#include "reference/reference_charts.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frame/hard_copy.h"
#include "program/main_menu.h"
#include "frame/program_stop.h"
#include "frame/stream_backend.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::last_screen_rows;
using testing::Session;

constexpr int kYellow = 14;
constexpr int kLightCyan = 11;
constexpr int kBlue = 1;

/// One chart as its screen must look: every row down to the closing line
/// ("" for a blank row), and which rows are yellow.
struct ChartScreen {
  const char* name;
  void (*section)(Console&);
  std::vector<std::string> rows;
  std::vector<int> yellow_rows;
};

const ChartScreen kToroid{
    "Toroid",
    ToroidChart,
    {
        "",
        "                    STANDARD SIZE TOROID REFERENCE CHART",
        "",
        "",
        "     TORUS SIZE     TORUS CAPAC.    SUG. SEC. DIA.    SUG. POWER LEVEL",
        "",
        "      1 X 6 in.       5.10 PF          2 - 4 in.        200 - 400 W",
        "      2 X 8 in.       6.80 PF          3 - 5 in.        400 - 800 W",
        "      3 X 12 in.     12.95 PF          4 - 6 in.        700 - 1500 W",
        "      5 X 14 in.     16.08 PF          6 - 8 in.       1200 - 2500 W",
        "      5 X 20 in.     21.58 PF          8 - 12 in.      1800 - 4000 W",
        "      7 X 30 in.     32.17 PF         10 - 15 in.      3500 - 6000 W",
        "      6 X 36 in.     37.18 PF         12 - 18 in.      5000 - 7500 W",
        "     12 X 36 in.     40.84 PF         16 - 20 in.      6500 - 10000 W",
        "      8 X 48 in.     49.60 PF         18 - 22 in.      8000 - 12000 W",
        "     12 X 48 in.     51.80 PF         21 - 25 in.     10000 - 15000 W",
        "     12 X 60 in.     63.33 PF         23 - 28 in.     13000 - 18000 W",
        "     20 X 60 in.     68.10 PF         26 - 30 in.     15000 - 20000 W",
        "",
        "",
        "",
        "HIT <RETURN> FOR MAIN MENU",
    },
    {2, 5},
};

const ChartScreen kSphere{
    "Sphere",
    SphereChart,
    {
        "",
        "                    SPHERE TERMINAL CAPACITANCE CHART",
        "",
        "              Sphere diameter            Sphere capacitance",
        "                  2 inch                       2.8 P.F.",
        "                  4 inch                       5.6 P.F.",
        "                  6 inch                       8.4 P.F.",
        "                  8 inch                      11.2 P.F.",
        "                 10 inch                      14.0 P.F.",
        "                 12 inch                      16.8 P.F.",
        "                 15 inch                      21.0 P.F.",
        "                 18 inch                      25.2 P.F.",
        "                 20 inch                      28.0 P.F.",
        "                 25 inch                      35.0 P.F.",
        "                 30 inch                      42.0 P.F.",
        "                 35 inch                      49.0 P.F.",
        "                 40 inch                      56.0 P.F.",
        "",
        "Hit <Return> for main menu",
    },
    {2, 4},
};

const ChartScreen kSpark{
    "Spark",
    SparkChart,
    {
        "",
        "                 APPROXIMATE SPARK LENGTH VRS POWER INPUT CHART",
        "",
        "                      SPARK LENGTH             POWER INPUT",
        "                      6 - 8 INCHES                300 W",
        "                      8 - 12 INCHES               500 W",
        "                     12 - 18 INCHES               700 W",
        "                     15 - 20 INCHES               1000 W",
        "                     18 - 24 INCHES               1200 W",
        "                     24 - 30 INCHES               1500 W",
        "                     30 - 36 INCHES               2000 W",
        "                     36 - 45 INCHES               2500 W",
        "                     45 - 56 INCHES               3000 W",
        "                     56 - 64 INCHES               3500 W",
        "                     64 - 72 INCHES               4000 W",
        "                     72 - 80 INCHES               4500 W",
        "                     80 - 90 INCHES               5000 W",
        "                     90 - 100 INCHES              6000 W",
        "                    100 - 110 INCHES              7000 W",
        "                    115 - 120 INCHES              8000 W",
        "                    120 - 130 INCHES              9000 W",
        "                    130 - 140 INCHES             10000 W",
        "Press <Return> to return to main menu",
    },
    {2, 4},
};

void PrintTo(const ChartScreen* chart, std::ostream* out) { *out << chart->name << " chart"; }

const ChartScreen* const kCharts[] = {&kToroid, &kSphere, &kSpark};

bool contains(const std::vector<int>& rows, int row) {
  for (int r : rows) {
    if (r == row) return true;
  }
  return false;
}

/// The chart screen from a clear, then the input line with `typed` echoed.
std::string expected_transcript(const ChartScreen& chart, const std::string& typed) {
  std::string text = "\f";
  for (const std::string& row : chart.rows) text += row + "\n";
  return text + "? " + typed + "\n";
}

/// The cells and the cursor of a screen at one moment.
struct ScreenPicture {
  explicit ScreenPicture(const Screen& screen) : row(screen.row()), column(screen.column()) {
    for (int r = 1; r <= Screen::kRows; ++r) {
      texts[r - 1] = screen.row_trimmed(r);
      for (int c = 1; c <= Screen::kColumns; ++c) cells[r - 1][c - 1] = screen.at(r, c);
    }
  }
  const Cell& at(int r, int c) const { return cells[r - 1][c - 1]; }
  const std::string& row_trimmed(int r) const { return texts[r - 1]; }

  std::array<std::array<Cell, Screen::kColumns>, Screen::kRows> cells{};
  std::array<std::string, Screen::kRows> texts;
  int row;
  int column;
};

/// A stream console that keeps a picture of the screen each time the input
/// line waits for the user: Enter on the last row of the scrolling area
/// scrolls the screen afterwards, so only this picture shows what the user
/// reads.
class WaitingScreenBackend : public StreamBackend {
 public:
  using StreamBackend::StreamBackend;
  std::string read_line(Screen& screen) override {
    waiting_screens.emplace_back(screen);
    return StreamBackend::read_line(screen);
  }
  std::vector<ScreenPicture> waiting_screens;
};

struct WaitingScreenSession {
  explicit WaitingScreenSession(std::string typed) : input(std::move(typed)) {}

  std::string transcript() {
    backend.flush();
    return output.text;
  }

  testing::StringLineSource input;
  testing::StringByteSink output;
  testing::MemoryPrinter printer_device;
  HardCopy printer{printer_device};
  WaitingScreenBackend backend{input, output};
  Console con{backend, printer};
};

class ChartScreens : public ::testing::TestWithParam<const ChartScreen*> {};

TEST_P(ChartScreens, ShowRowByRowOnOneScreenAndReturnOnEnter) {
  const ChartScreen& chart = *GetParam();
  WaitingScreenSession s("\n");
  ASSERT_NO_THROW(chart.section(s.con));

  // Byte for byte in stream mode: one clear, nothing after the input line.
  EXPECT_EQ(s.transcript(), expected_transcript(chart, ""));

  ASSERT_EQ(s.backend.waiting_screens.size(), 1u);
  const ScreenPicture& screen = s.backend.waiting_screens.front();
  const int rows = static_cast<int>(chart.rows.size());
  for (int r = 1; r <= rows; ++r) {
    EXPECT_EQ(screen.row_trimmed(r), chart.rows[r - 1]) << "row " << r;
    const int colour = contains(chart.yellow_rows, r) ? kYellow : kLightCyan;
    for (int c = 1; c <= 80; ++c) {
      const Cell& cell = screen.at(r, c);
      EXPECT_EQ(cell.background, kBlue) << "row " << r << " column " << c;
      if (cell.ch != ' ') {
        EXPECT_EQ(cell.foreground, colour) << "row " << r << " column " << c;
      }
    }
  }
  // The input line follows the closing line, and the chart has not scrolled.
  EXPECT_EQ(screen.row_trimmed(rows + 1), "?");
  EXPECT_EQ(screen.row, rows + 1);
  EXPECT_EQ(screen.column, 3);
  for (int r = rows + 2; r <= Screen::kRows; ++r) EXPECT_EQ(screen.row_trimmed(r), "") << "row " << r;
}

TEST_P(ChartScreens, AnyNumberAtTheInputLineReturns) {
  const ChartScreen& chart = *GetParam();
  for (const std::string typed : {"5", "0", "-3", "1E+30", "  7 "}) {
    Session s(typed + "\n");
    ASSERT_NO_THROW(chart.section(s.con())) << typed;
    EXPECT_EQ(s.transcript(), expected_transcript(chart, typed)) << typed;
    EXPECT_EQ(s.beeps(), 0);
  }
}

TEST_P(ChartScreens, TextAtTheInputLineIsRedoneFromStart) {
  const ChartScreen& chart = *GetParam();
  Session s("abc\n12x\n\n");
  ASSERT_NO_THROW(chart.section(s.con()));
  EXPECT_EQ(s.transcript(), expected_transcript(chart, "abc") +
                                "Redo from start\n? 12x\nRedo from start\n? \n");
}

TEST_P(ChartScreens, ReadsExactlyOneLine) {
  Session s("");
  EXPECT_THROW(GetParam()->section(s.con()), ProgramStop);
}

std::string chart_test_name(const ::testing::TestParamInfo<const ChartScreen*>& param_info) {
  return param_info.param->name;
}

INSTANTIATE_TEST_SUITE_P(Reference, ChartScreens, ::testing::ValuesIn(kCharts), chart_test_name);

// From the main menu and back to it: the banner comes again after the chart.
TEST(ChartsFromMainMenu, ChoicesSevenNineAndElevenShowTheirChartAndComeBack) {
  const struct {
    const char* choice;
    const ChartScreen* chart;
  } cases[] = {{"7", &kToroid}, {"9", &kSphere}, {"11", &kSpark}, {"11.4", &kSpark}};
  for (const auto& c : cases) {
    Session s(std::string(c.choice) + "\n\n12\n");
    ASSERT_NO_THROW(MainMenu(s.con())) << c.choice;
    const std::string transcript = s.transcript();
    const std::size_t chart_start = transcript.find('\f', 1);
    ASSERT_NE(chart_start, std::string::npos);
    const std::size_t menu_again = transcript.find('\f', chart_start + 1);
    ASSERT_NE(menu_again, std::string::npos);
    EXPECT_EQ(transcript.substr(chart_start, menu_again - chart_start), expected_transcript(*c.chart, ""))
        << c.choice;
    const auto menu_rows = last_screen_rows(transcript.substr(0, transcript.rfind('\f')));
    ASSERT_FALSE(menu_rows.empty());
    EXPECT_EQ(menu_rows[0], "                                * K O R V E X *") << c.choice;
  }
}

}  // namespace
}  // namespace korvex
