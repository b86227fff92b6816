// `korvex secondary --drawing FILE.svg [--tiles a4|letter]` through the built
// program: the drawing beside the usual output, its pages, nothing for a
// refused design, and the statuses of what cannot be drawn or written.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "drawing/tiles.h"
#include "secondary/secondary_coil_calc.h"
#include "secondary/secondary_drawing.h"
#include "support/in_process_korvex.h"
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
  EXPECT_EQ(refusal_message(run.err),
            "LESS THAN 350 TURNS, USE SMALLER WIRE OR ADJUST FORM SIZE, SUGGEST BETWEEN 500 AND 800 TURNS.\n");
  EXPECT_TRUE(left_in(dir.path()).empty());
}

TEST(DrawingCommand, WriteFailuresAreStatus74WithTheReason) {
  TemporaryDirectory dir;
  ProcessRun run = run_korvex_command(with(kWorked, {"--drawing", "none/coil.svg"}), dir.path());
  EXPECT_EQ(run.status, 74);
  EXPECT_EQ(run.err, "korvex: cannot write none/coil.svg: No such file or directory\n");
  EXPECT_NE(run.out.find("The number of turns is:"), std::string::npos);  // the report came first

  // A directory where no file can be made is named as such.
  std::string closed = dir.path() + "/closed";
  std::filesystem::create_directory(closed);
  ::chmod(closed.c_str(), 0555);
  if (::geteuid() == 0) {
    // Permissions do not stop the superuser, but sysfs takes no new file. In a
    // root without sysfs mounted (a chroot), /sys is an ordinary directory.
    closed = "/sys";
    const std::string probe = closed + "/korvex-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      GTEST_SKIP() << "no directory here refuses the superuser a new file";
    }
  }
  run = run_korvex_command(with(kWorked, {"--drawing", closed + "/coil.svg"}), dir.path());
  EXPECT_EQ(run.status, 74);
  EXPECT_EQ(run.err, "korvex: cannot write " + closed + "/coil.svg: no file can be created in directory " + closed +
                         ": Permission denied\n");
}

// A page that cannot be written, over the pages of an older, larger drawing:
// none is written, and every old file stays as it was, page by page; once
// the way is clear the new set is whole and nothing of the old one is left.
TEST(DrawingCommand, PagesAreWrittenAllOrNoneOverAnOlderSet) {
  TemporaryDirectory dir;
  const std::vector<std::string> older{"secondary", "--length",  "30",       "--diameter", "8",     "--gauge",
                                       "16",        "--drawing", "coil.svg", "--tiles",    "letter"};
  ASSERT_EQ(run_korvex_command(older, dir.path()).status, 0);
  std::filesystem::remove(dir.path() + "/coil-2.svg");
  std::filesystem::create_directory(dir.path() + "/coil-2.svg");
  const std::vector<std::string> before = left_in(dir.path());
  ASSERT_EQ(before.size(), 13u);  // the drawing and 12 pages
  std::vector<std::string> old_text;
  old_text.reserve(before.size());
  for (const std::string& name : before) old_text.push_back(read_file(dir.path() + "/" + name));

  const std::vector<std::string> newer = with(kWorked, {"--drawing", "coil.svg", "--tiles", "letter"});
  ProcessRun run = run_korvex_command(newer, dir.path());
  EXPECT_EQ(run.status, 74);
  EXPECT_EQ(run.err, "korvex: cannot write coil-2.svg: Is a directory\n");
  EXPECT_EQ(left_in(dir.path()), before);  // no temporary file, no new page
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(read_file(dir.path() + "/" + before[i]), old_text[i]) << before[i] << " changed";
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/coil-2.svg"));

  std::filesystem::remove(dir.path() + "/coil-2.svg");
  run = run_korvex_command(newer, dir.path());
  EXPECT_EQ(run.status, 0);
  const std::string svg = read_file(dir.path() + "/coil.svg");
  EXPECT_EQ(svg, secondary_coil_drawing(design_secondary_coil({20, 5, 24})));
  const TileGrid grid = plan_tiles(*drawing_size(svg), Paper::Letter);
  ASSERT_LT(grid.pages(), 12);
  std::vector<std::string> expected{"coil.svg"};
  for (long long row = 0; row < grid.rows; ++row) {
    for (long long column = 0; column < grid.columns; ++column) {
      const std::string name = "coil-" + std::to_string(row * grid.columns + column + 1) + ".svg";
      expected.push_back(name);
      EXPECT_EQ(read_file(dir.path() + "/" + name), tile_page(svg, grid, row, column)) << name;
    }
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left_in(dir.path()), expected);
}

// What stands at the path is written as a shell's `>` writes it: standard
// output after the report; a link's target, the link kept.
TEST(DrawingCommand, AStandardOutputOrALinkAsThePath) {
  TemporaryDirectory dir;
  const std::string svg = secondary_coil_drawing(design_secondary_coil({20, 5, 24}));
  const ProcessRun plain = run_korvex_command(kWorked, dir.path());
  for (const char* path : {"/dev/stdout", "/dev/fd/1"}) {
    const ProcessRun run = run_korvex_command(with(kWorked, {"--drawing", path}), dir.path());
    EXPECT_EQ(run.status, 0) << path;
    EXPECT_EQ(run.out, plain.out + svg) << path;
    EXPECT_EQ(left_in(dir.path()), std::vector<std::string>{}) << path;
  }
  std::filesystem::create_directory(dir.path() + "/drawings");
  std::filesystem::create_symlink("drawings/coil.svg", dir.path() + "/latest.svg");
  const ProcessRun run = run_korvex_command(with(kWorked, {"--drawing", "latest.svg"}), dir.path());
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() + "/latest.svg"));
  EXPECT_EQ(read_file(dir.path() + "/drawings/coil.svg"), svg);
}

// A signal while the drawing waits for its FIFO's reader, after its pages
// are made: the signal's status, no page and no temporary file, the FIFO
// still a FIFO.
TEST(DrawingCommand, ASignalEndsTheDrawingWithItsStatusAndNothingWritten) {
  const struct {
    int signal_number;
    int status;
  } cases[] = {{SIGINT, 130}, {SIGTERM, 143}, {SIGHUP, 129}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal_number);
    TemporaryDirectory dir;
    const std::string fifo = dir.path() + "/coil.svg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string out = dir.path() + "/out.txt";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::chdir(dir.path().c_str()) != 0 || freopen(out.c_str(), "w", stdout) == nullptr) _exit(126);
      execl(KORVEX_BINARY, "korvex", "secondary", "--length", "30", "--diameter", "8", "--gauge", "16", "--drawing",
            "coil.svg", "--tiles", "a4", static_cast<char*>(nullptr));
      _exit(127);
    }
    // The report is out before the drawing is made.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (read_file(out).find("The number of turns is:") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      ::usleep(5000);
    }
    ::kill(child, c.signal_number);
    int raw = 0;
    while (::waitpid(child, &raw, WNOHANG) == 0 && std::chrono::steady_clock::now() < deadline) ::usleep(5000);
    if (::waitpid(child, &raw, WNOHANG) == 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &raw, 0);
      FAIL() << "the program did not end";
    }
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    EXPECT_EQ(left_in(dir.path()), std::vector<std::string>{"coil.svg"});
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  }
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
  const ProcessRun help = run_korvex_in_process({"secondary", "--help"}, dir.path());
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
