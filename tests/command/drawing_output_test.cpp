// Drawing files: written whole or not at all, named page by page, and the
// drawing options only where a command draws.

#include "command/drawing_output.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "command/option.h"
#include "drawing/svg_document.h"
#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PagePath, NumberedBeforeTheSuffix) {
  EXPECT_EQ(page_path("spiral.svg", 1), "spiral-1.svg");
  EXPECT_EQ(page_path("out/spiral.svg", 12), "out/spiral-12.svg");
  EXPECT_EQ(page_path("plan", 3), "plan-3.svg");
  EXPECT_EQ(page_path(".svg", 1), ".svg-1.svg");
  EXPECT_EQ(page_path("a.svg.svg", 2), "a.svg-2.svg");
}

TEST(WriteFilesWhole, WritesAndReplaces) {
  TemporaryDirectory dir;
  const std::string a = dir.path() + "/a.svg";
  const std::string b = dir.path() + "/b.svg";
  write_files_whole(std::vector<OutputFile>{{a, "old"}});
  const std::vector<OutputFile> files{{a, "<svg>a</svg>\n"}, {b, std::string(200000, 'b')}};
  EXPECT_FALSE(write_files_whole(files));
  EXPECT_EQ(read_file(a), "<svg>a</svg>\n");
  EXPECT_EQ(read_file(b), std::string(200000, 'b'));
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"a.svg", "b.svg"}));
}

TEST(WriteFilesWhole, PermissionsOfAnOrdinaryNewFile) {
  TemporaryDirectory dir;
  const mode_t old_mask = ::umask(027);
  const auto failure = write_files_whole(std::vector<OutputFile>{{dir.path() + "/m.svg", "x"}});
  ::umask(old_mask);
  ASSERT_FALSE(failure);
  struct stat info {};
  ASSERT_EQ(::stat((dir.path() + "/m.svg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(WriteFilesWhole, AMissingDirectoryWritesNone) {
  TemporaryDirectory dir;
  const std::vector<OutputFile> files{{dir.path() + "/a.svg", "a"}, {dir.path() + "/none/b.svg", "b"}};
  const auto failure = write_files_whole(files);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, dir.path() + "/none/b.svg");
  EXPECT_EQ(failure->error, ENOENT);
  EXPECT_TRUE(names_in(dir.path()).empty());  // not a.svg, nor a temporary file
}

// A write that fails half way (here the file size limit, as a full disk
// would) keeps the file as it was and leaves no temporary file.
TEST(WriteFilesWhole, AFailedWriteKeepsTheOldFile) {
  TemporaryDirectory dir;
  const std::string a = dir.path() + "/a.svg";
  ASSERT_FALSE(write_files_whole(std::vector<OutputFile>{{a, "the old drawing"}}));

  rlimit old_limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  rlimit small = old_limit;
  small.rlim_cur = 4096;
  auto* old_handler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto failure = write_files_whole(std::vector<OutputFile>{{a, std::string(100000, 'n')}});
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);

  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, a);
  EXPECT_EQ(failure->error, EFBIG);
  EXPECT_EQ(read_file(a), "the old drawing");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"a.svg"});
}

TEST(WriteFilesWhole, ADirectoryInTheWayIsReportedAndCleanedUp) {
  TemporaryDirectory dir;
  std::filesystem::create_directory(dir.path() + "/plan.svg");
  const auto failure = write_files_whole(std::vector<OutputFile>{{dir.path() + "/plan.svg", "x"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->error, EISDIR);
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"plan.svg"});
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/plan.svg"));
}

// A drawing too large to tape together is refused whole: nothing written.
TEST(WriteDrawing, TooManyPagesWritesNothing) {
  TemporaryDirectory dir;
  CommandArguments parsed;
  parsed.drawing = dir.path() + "/huge.svg";
  parsed.tiles = "letter";
  const std::string svg = SvgDocument(400, 300, "huge").finish();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(write_drawing(parsed, svg), 65);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "korvex: " + *parsed.drawing + " would take 1705 pages of letter paper, more than 1000: nothing written\n");
  EXPECT_TRUE(names_in(dir.path()).empty());
  // Without pages the same drawing is one file.
  parsed.tiles.reset();
  EXPECT_EQ(write_drawing(parsed, svg), 0);
  EXPECT_EQ(read_file(*parsed.drawing), svg);
}

constexpr OptionShape kOptions[] = {
    OptionShape{.name = "length", .unit = "IN", .help = "winding length", .zero_refused = true},
};

std::optional<int> parse(const std::vector<std::string>& args, bool drawing, CommandArguments& parsed) {
  return parse_command_line("test", "a test command", kOptions, args, parsed, {.drawing = drawing});
}

TEST(DrawingOptions, OnlyForACommandThatDraws) {
  CommandArguments parsed;
  EXPECT_EQ(parse({"--length", "2", "--drawing", "d.svg", "--tiles", "a4"}, true, parsed), std::nullopt);
  EXPECT_EQ(parsed.drawing, "d.svg");
  EXPECT_EQ(parsed.tiles, "a4");

  for (const std::vector<std::string>& args : {std::vector<std::string>{"--length", "2", "--drawing"},
                                               std::vector<std::string>{"--length", "2", "--tiles"}}) {
    CommandArguments without;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(parse(args, false, without), 64);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "korvex test: unknown option '" + args.back() + "'\nTry 'korvex test --help'\n");
  }
}

TEST(DrawingOptions, RefusedCombinations) {
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"--length", "2", "--tiles", "a3", "--drawing", "d.svg"}, "korvex test: --tiles wants a4 or letter, not 'a3'\n"},
      {{"--length", "2", "--tiles", "A4", "--drawing", "d.svg"}, "korvex test: --tiles wants a4 or letter, not 'A4'\n"},
      {{"--length", "2", "--tiles", "letter"}, "korvex test: --tiles needs --drawing FILE.svg\n"},
      {{"--length", "2", "--drawing", ""}, "korvex test: --drawing wants a file name\n"},
      {{"--length", "1,2", "--drawing", "d.svg"}, "korvex test: --drawing draws one design, not a sweep\n"},
      {{"--length", "2", "--accepted", "--drawing", "d.svg"}, "korvex test: --drawing draws one design, not a sweep\n"},
  };
  for (const auto& c : cases) {
    CommandArguments parsed;
    ASSERT_EQ(parse(c.args, true, parsed), std::nullopt);
    CommandValues values;
    ASSERT_EQ(check_command_values("test", kOptions, parsed, values), std::nullopt);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(check_drawing_options("test", parsed, values), 64);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err + "Try 'korvex test --help'\n");
  }
  CommandArguments parsed;
  ASSERT_EQ(parse({"--length", "2", "--drawing", "d.svg", "--tiles", "letter"}, true, parsed), std::nullopt);
  CommandValues values;
  ASSERT_EQ(check_command_values("test", kOptions, parsed, values), std::nullopt);
  EXPECT_EQ(check_drawing_options("test", parsed, values), std::nullopt);
}

}  // namespace
}  // namespace korvex::testing
