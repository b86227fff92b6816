// `korvex secondary --drawing FILE.svg [--tiles a4|letter]` through the built
// program: the drawing beside the usual output, its pages, nothing for a
// refused design, and the statuses of what cannot be drawn or written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/tiles.h"
#include "secondary/secondary_coil_calc.h"
#include "secondary/secondary_drawing.h"
#include "support/korvex_process.h"
#include "support/svg_check.h"

namespace korvex::testing {
namespace {

const std::vector<std::string> kWorked{"secondary", "--length", "20", "--diameter", "5", "--gauge", "24"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The files a run left, less the captured output.
std::vector<std::string> left_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename();
    if (name != "out.txt" && name != "err.txt") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DrawingCommand, TheDrawingBesideTheUsualOutput) {
  TemporaryDirectory dir;
  const ProcessRun plain = run_korvex_command(kWorked, dir.path());
  const ProcessRun drawn = run_korvex_command(with(kWorked, {"--drawing", "coil.svg"}), dir.path());
  EXPECT_EQ(drawn.status, 0);
  EXPECT_EQ(drawn.out, plain.out);
  EXPECT_EQ(drawn.err, "");
  EXPECT_EQ(left_in(dir.path()), std::vector<std::string>{"coil.svg"});
  // The design's own drawing, as the design function draws it.
  EXPECT_EQ(read_file(dir.path() + "/coil.svg"), secondary_coil_drawing(design_secondary_coil({20, 5, 24})));
  EXPECT_EQ(xml_errors(dir.path() + "/coil.svg"), "");

  // With --json too, and a drawing that replaces an older one.
  const ProcessRun json = run_korvex_command(
      {"secondary", "--length", "30", "--diameter", "8", "--gauge", "16", "--json", "--drawing", "coil.svg"},
      dir.path());
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out.rfind("{\"inputs\":", 0), 0u);
  EXPECT_EQ(read_file(dir.path() + "/coil.svg"), secondary_coil_drawing(design_secondary_coil({30, 8, 16})));
}

TEST(DrawingCommand, TilesAreNumberedPagesBesideTheDrawing) {
  TemporaryDirectory dir;
  for (const auto& [paper, name] : {std::pair{Paper::A4, "a4"}, std::pair{Paper::Letter, "letter"}}) {
    const std::string sub = dir.path() + "/" + name;
    std::filesystem::create_directory(sub);
    const ProcessRun run = run_korvex_command(with(kWorked, {"--drawing", "coil.svg", "--tiles", name}), sub);
    EXPECT_EQ(run.status, 0);
    const std::string svg = read_file(sub + "/coil.svg");
    const TileGrid grid = plan_tiles(*drawing_size(svg), paper);
    std::vector<std::string> expected{"coil.svg"};
    for (long long page = 1; page <= grid.pages(); ++page) expected.push_back("coil-" + std::to_string(page) + ".svg");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left_in(sub), expected);
    for (long long row = 0; row < grid.rows; ++row) {
      for (long long column = 0; column < grid.columns; ++column) {
        const std::string page = sub + "/coil-" + std::to_string(row * grid.columns + column + 1) + ".svg";
        EXPECT_EQ(read_file(page), tile_page(svg, grid, row, column));
        EXPECT_EQ(xml_errors(page), "");
      }
    }
  }
}

TEST(DrawingCommand, ARefusedDesignLeavesNoFile) {
  TemporaryDirectory dir;
  const ProcessRun run = run_korvex_command(
      {"secondary", "--length", "20", "--diameter", "5", "--gauge", "10", "--drawing", "coil.svg", "--tiles", "a4"},
      dir.path());
  EXPECT_EQ(run.status, 65);
  EXPECT_EQ(refusal_message(run.err), "LESS THAN 350 TURNS, USE SMALLER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 500 AND 800 TURNS.\n");
  EXPECT_TRUE(left_in(dir.path()).empty());
}

TEST(DrawingCommand, WriteFailuresAreStatus74WithTheReason) {
  TemporaryDirectory dir;
  ProcessRun run = run_korvex_command(with(kWorked, {"--drawing", "none/coil.svg"}), dir.path());
  EXPECT_EQ(run.status, 74);
  EXPECT_EQ(run.err, "korvex: cannot write none/coil.svg: No such file or directory\n");
  EXPECT_NE(run.out.find("The number of turns is:"), std::string::npos);  // the report came first

  // A page that cannot be written: no page, and not the drawing either.
  std::filesystem::create_directory(dir.path() + "/coil-2.svg");
  run = run_korvex_command(with(kWorked, {"--drawing", "coil.svg", "--tiles", "letter"}), dir.path());
  EXPECT_EQ(run.status, 74);
  EXPECT_EQ(run.err, "korvex: cannot write coil-2.svg: Is a directory\n");
  const std::vector<std::string> left = left_in(dir.path());
  EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::string& n) { return n[0] == '.'; }), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "/coil-3.svg"));
}

TEST(DrawingCommand, UsageErrors) {
  TemporaryDirectory dir;
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {with(kWorked, {"--drawing", "coil.svg", "--tiles", "a3"}),
       "korvex secondary: --tiles wants a4 or letter, not 'a3'\n"},
      {with(kWorked, {"--tiles", "a4"}), "korvex secondary: --tiles needs --drawing FILE.svg\n"},
      {{"secondary", "--length", "20:22:1", "--diameter", "5", "--gauge", "24", "--drawing", "coil.svg"},
       "korvex secondary: --drawing draws one design, not a sweep\n"},
      {with(kWorked, {"--drawing"}), "korvex secondary: --drawing: 1 required FILE.svg missing\n"},
  };
  for (const auto& c : cases) {
    const ProcessRun run = run_korvex_command(c.args, dir.path());
    EXPECT_EQ(run.status, 64) << c.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.err);
    EXPECT_TRUE(left_in(dir.path()).empty());
  }
  const ProcessRun help = run_korvex_command({"secondary", "--help"}, dir.path());
  EXPECT_NE(help.out.find("--drawing FILE.svg"), std::string::npos) << help.out;
  EXPECT_NE(help.out.find("--tiles a4|letter"), std::string::npos);
}

TEST(DrawingCommand, DrawingAndHardCopyTogether) {
  TemporaryDirectory dir;
  const std::string sheet = dir.path() + "/sheet.prn";
  const ProcessRun run =
      run_korvex_command(with(kWorked, {"--print", "--drawing", "coil.svg"}), dir.path(), "KORVEX_PRINTER=" + sheet);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(read_file(sheet), read_file(KORVEX_SOURCE_DIR "/tests/e2e/examples/secondary-KORVEX.PRN"));
  EXPECT_EQ(xml_errors(dir.path() + "/coil.svg"), "");
  // A drawing that cannot be written prints no sheet: run again, it would be
  // printed twice.
  const std::string second = dir.path() + "/second.prn";
  const ProcessRun failed = run_korvex_command(with(kWorked, {"--print", "--drawing", "none/coil.svg"}), dir.path(),
                                               "KORVEX_PRINTER=" + second);
  EXPECT_EQ(failed.status, 74);
  EXPECT_FALSE(std::filesystem::exists(second));
}

}  // namespace
}  // namespace korvex::testing
