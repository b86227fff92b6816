#include "reference/reference_charts.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "frame/hard_copy.h"
#include "frame/program_stop.h"
#include "frame/stream_backend.h"
#include "reference/reference_screens.h"
#include "support/session.h"

namespace korvex {
namespace {

using testing::chart_transcript;
using testing::ChartScreen;
using testing::kSpark;
using testing::kSphere;
using testing::kToroid;
using testing::Session;

// The colours the screens are checked against by name: yellow titles, light
// cyan text, on blue.
static_assert(kYellow == 14 && kLightCyan == 11 && kBlue == 1);

bool contains(const std::vector<int>& rows, int row) {
  for (int r : rows) {
    if (r == row) return true;
  }
  return false;
}

const ChartScreen* const kCharts[] = {&kToroid, &kSphere, &kSpark};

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
  EXPECT_EQ(s.transcript(), chart_transcript(chart, ""));

  ASSERT_EQ(s.backend.waiting_screens.size(), 1u);
  const ScreenPicture& screen = s.backend.waiting_screens.front();
  const std::vector<std::string> chart_rows = testing::chart_rows(chart);
  const int rows = static_cast<int>(chart_rows.size());
  ASSERT_GT(rows, 15);
  for (int r = 1; r <= rows; ++r) {
    EXPECT_EQ(screen.row_trimmed(r), chart_rows[r - 1]) << "row " << r;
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
    EXPECT_EQ(s.transcript(), chart_transcript(chart, typed)) << typed;
    EXPECT_EQ(s.beeps(), 0);
  }
}

TEST_P(ChartScreens, ReadsExactlyOneLine) {
  Session s("");
  EXPECT_THROW(GetParam()->section(s.con()), ProgramStop);
}

std::string chart_test_name(const ::testing::TestParamInfo<const ChartScreen*>& param_info) {
  return param_info.param->name;
}

INSTANTIATE_TEST_SUITE_P(Reference, ChartScreens, ::testing::ValuesIn(kCharts), chart_test_name);

}  // namespace
}  // namespace korvex
