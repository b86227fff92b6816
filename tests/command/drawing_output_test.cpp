// Drawing files: written whole or not at all, named page by page, and the
// drawing options only where a command draws.

#include "command/drawing_output.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "command/command_streams.h"
#include "command/option.h"
#include "drawing/svg_document.h"
#include "drawing/tiles.h"
#include "frame/signals.h"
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

// What stands at the path decides how it is written: a link is followed and
// its target replaced, a FIFO and a terminal device are written through and
// stay what they are, a descriptor path writes on that descriptor.
TEST(WriteFilesWhole, EachKindOfPathWrittenAsAShellWouldWriteIt) {
  TemporaryDirectory dir;
  const std::string& d = dir.path();
  std::filesystem::create_directory(d + "/sub");
  write_files_whole(std::vector<OutputFile>{{d + "/sub/target.svg", "old"}});
  std::filesystem::create_symlink("sub/target.svg", d + "/link.svg");
  std::filesystem::create_symlink("link.svg", d + "/link-to-link.svg");
  std::filesystem::create_symlink(d + "/sub/new.svg", d + "/dangling.svg");

  EXPECT_FALSE(write_files_whole(std::vector<OutputFile>{{d + "/link.svg", "through one link"}}));
  EXPECT_TRUE(std::filesystem::is_symlink(d + "/link.svg"));
  EXPECT_EQ(read_file(d + "/sub/target.svg"), "through one link");
  EXPECT_FALSE(write_files_whole(std::vector<OutputFile>{{d + "/link-to-link.svg", "through two"}}));
  EXPECT_TRUE(std::filesystem::is_symlink(d + "/link-to-link.svg"));
  EXPECT_EQ(read_file(d + "/sub/target.svg"), "through two");
  EXPECT_FALSE(write_files_whole(std::vector<OutputFile>{{d + "/dangling.svg", "a new target"}}));
  EXPECT_TRUE(std::filesystem::is_symlink(d + "/dangling.svg"));
  EXPECT_EQ(read_file(d + "/sub/new.svg"), "a new target");
  // No temporary file left anywhere.
  EXPECT_EQ(names_in(d + "/sub"), (std::vector<std::string>{"new.svg", "target.svg"}));

  // A FIFO, read as it is written.
  const std::string fifo = d + "/fifo.svg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string through_fifo;
  std::thread reader([&] { through_fifo = read_file(fifo); });
  EXPECT_FALSE(write_files_whole(std::vector<OutputFile>{{fifo, std::string(300000, 'f')}}));
  reader.join();
  EXPECT_EQ(through_fifo, std::string(300000, 'f'));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  // A terminal device: a pseudo-terminal's far end reads what was written.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string terminal = ::ptsname(master);
  EXPECT_FALSE(write_files_whole(std::vector<OutputFile>{{terminal, "on the terminal"}}));
  char shown[64] = {};
  EXPECT_EQ(::read(master, shown, sizeof shown), 15);
  EXPECT_EQ(std::string(shown), "on the terminal");
  EXPECT_TRUE(std::filesystem::is_character_file(terminal));
  ::close(master);
  // With its far end closed it cannot be written: refused with the reason.
  const auto closed = write_files_whole(std::vector<OutputFile>{{terminal, "x"}});
  ASSERT_TRUE(closed);
  EXPECT_NE(closed->error, 0);

  // /dev/fd/N: on the descriptor, after what stood in it already.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ASSERT_EQ(::write(ends[1], "report\n", 7), 7);
  EXPECT_FALSE(write_files_whole(std::vector<OutputFile>{{"/dev/fd/" + std::to_string(ends[1]), "<svg/>\n"}}));
  ::close(ends[1]);
  char piped[32] = {};
  EXPECT_EQ(::read(ends[0], piped, sizeof piped), 14);
  EXPECT_EQ(std::string(piped), "report\n<svg/>\n");
  ::close(ends[0]);
}

TEST(WriteFilesWhole, AReplacedFileKeepsItsPermissions) {
  TemporaryDirectory dir;
  const std::string path = dir.path() + "/private.svg";
  write_files_whole(std::vector<OutputFile>{{path, "old"}});
  ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
  EXPECT_FALSE(write_files_whole(std::vector<OutputFile>{{path, "new"}}));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(read_file(path), "new");
}

// A directory that takes no new file is named, not the file.
TEST(WriteFilesWhole, ADirectoryWithoutRoomForATemporaryFileIsNamed) {
  TemporaryDirectory dir;
  std::string closed = dir.path() + "/closed";
  std::filesystem::create_directory(closed);
  ASSERT_EQ(::chmod(closed.c_str(), 0555), 0);
  // Permissions do not stop the superuser; /sys takes no new file from anyone.
  if (::geteuid() == 0) closed = "/sys";
  std::string probe = closed + "/probe.XXXXXX";
  if (const int fd = ::mkstemp(probe.data()); fd >= 0) {
    ::close(fd);
    ::unlink(probe.c_str());
    GTEST_SKIP() << "no directory here refuses a new file";
  }
  const auto failure = write_files_whole(std::vector<OutputFile>{{closed + "/plan.svg", "x"}});
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->path, closed + "/plan.svg");
  EXPECT_EQ(failure->directory, closed);
  EXPECT_FALSE(std::filesystem::exists(closed + "/plan.svg"));
}

// A FIFO nobody reads keeps the open waiting: an ending signal ends the wait,
// with the signal named, and the pages staged beside it are removed. The
// writer is a process of its own, and the signal is sent to that process,
// as it comes to the program from outside.
TEST(WriteFilesWhole, ASignalEndsTheWaitForAFifosReaderAndNothingIsReplaced) {
  TemporaryDirectory dir;
  const std::string page = dir.path() + "/plan-1.svg";
  ASSERT_FALSE(write_files_whole(std::vector<OutputFile>{{page, "the old page"}}));
  const std::string fifo = dir.path() + "/plan.svg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    install_signal_handlers();
    const auto failure = write_files_whole(std::vector<OutputFile>{{fifo, "drawing"}, {page, "a new page"}});
    if (!failure) _exit(10);
    _exit(failure->signal == SIGTERM && failure->error == EINTR && failure->path == fifo ? 0 : 11);
  }
  // Once the page is staged whole (its temporary file has all of its text),
  // the writing has gone on to the FIFO: the signal comes while it waits there.
  const auto page_staged = [&] {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path(), error)) {
      if (entry.path().filename().string().starts_with(".plan-1.svg.") && entry.file_size(error) == 10) return true;
    }
    return false;
  };
  int status = 0;
  pid_t ended = 0;
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 && !page_staged()) std::this_thread::yield();
  if (ended == 0) {
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    ended = waitpid(child, &status, 0);
  }
  ASSERT_EQ(ended, child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(read_file(page), "the old page");
  EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"plan-1.svg", "plan.svg"}));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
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

// A smaller drawing over the pages of a larger one: the new set whole, and
// no old page beyond its last one left to pass for part of it; a file of
// another kind with a page's name stays.
TEST(WriteDrawing, PagesOfAnOlderLargerSetAreRemoved) {
  TemporaryDirectory dir;
  CommandArguments parsed;
  parsed.drawing = dir.path() + "/plan.svg";
  parsed.tiles = "a4";
  const std::string large = SvgDocument(20, 30, "large").finish();
  const std::string small = SvgDocument(12, 9, "small").finish();
  const long long large_pages = plan_tiles(*drawing_size(large), Paper::A4).pages();
  const TileGrid small_grid = plan_tiles(*drawing_size(small), Paper::A4);
  ASSERT_GT(large_pages, small_grid.pages() + 2);

  ASSERT_EQ(write_drawing(parsed, large), 0);
  EXPECT_EQ(names_in(dir.path()).size(), static_cast<std::size_t>(large_pages + 1));
  ASSERT_EQ(write_drawing(parsed, small), 0);
  std::vector<std::string> expected{"plan.svg"};
  for (long long row = 0; row < small_grid.rows; ++row) {
    for (long long column = 0; column < small_grid.columns; ++column) {
      const long long number = row * small_grid.columns + column + 1;
      expected.push_back("plan-" + std::to_string(number) + ".svg");
      EXPECT_EQ(read_file(page_path(*parsed.drawing, number)), tile_page(small, small_grid, row, column));
    }
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names_in(dir.path()), expected);

  // Old pages again, and one of them the user's own file: it and the pages
  // after it are not the program's to remove.
  ASSERT_EQ(write_drawing(parsed, large), 0);
  const std::string own = page_path(*parsed.drawing, small_grid.pages() + 2);
  std::ofstream(own) << "notes";
  ASSERT_EQ(write_drawing(parsed, small), 0);
  EXPECT_FALSE(std::filesystem::exists(page_path(*parsed.drawing, small_grid.pages() + 1)));
  EXPECT_EQ(read_file(own), "notes");
  EXPECT_TRUE(std::filesystem::exists(page_path(*parsed.drawing, small_grid.pages() + 3)));
}

// An ending signal while the pages are made: nothing written, its status.
TEST(WriteDrawing, ASignalBeforeThePagesAreWrittenWritesNothing) {
  TemporaryDirectory dir;
  const pid_t child = fork();
  if (child == 0) {
    install_signal_handlers();
    CommandArguments parsed;
    parsed.drawing = dir.path() + "/plan.svg";
    parsed.tiles = "letter";
    ::raise(SIGHUP);
    _exit(write_drawing(parsed, SvgDocument(60, 60, "large").finish()));
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 129);
  EXPECT_TRUE(names_in(dir.path()).empty());
}

// The program's own descriptors, where CaptureStderr reads the messages.
DescriptorStreams standard_streams;

constexpr OptionShape kOptions[] = {
    OptionShape{.name = "length", .unit = "IN", .help = "winding length", .zero_refused = true},
};

std::optional<int> parse(const std::vector<std::string>& args, bool drawing, CommandArguments& parsed) {
  return parse_command_line(standard_streams, "test", "a test command", kOptions, args, parsed, {.drawing = drawing});
}

TEST(DrawingOptions, OnlyForACommandThatDraws) {
  CommandArguments parsed;
  EXPECT_EQ(parse({"--length", "2", "--drawing", "d.svg", "--tiles", "a4"}, true, parsed), std::nullopt);
  EXPECT_EQ(parsed.drawing, "d.svg");
  EXPECT_EQ(parsed.tiles, "a4");

  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--length", "2", "--drawing"}, std::vector<std::string>{"--length", "2", "--tiles"}}) {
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
    ASSERT_EQ(check_command_values(standard_streams, "test", kOptions, parsed, values), std::nullopt);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(check_drawing_options(standard_streams, "test", parsed, values), 64);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.err + "Try 'korvex test --help'\n");
  }
  CommandArguments parsed;
  ASSERT_EQ(parse({"--length", "2", "--drawing", "d.svg", "--tiles", "letter"}, true, parsed), std::nullopt);
  CommandValues values;
  ASSERT_EQ(check_command_values(standard_streams, "test", kOptions, parsed, values), std::nullopt);
  EXPECT_EQ(check_drawing_options(standard_streams, "test", parsed, values), std::nullopt);
}

}  // namespace
}  // namespace korvex::testing
