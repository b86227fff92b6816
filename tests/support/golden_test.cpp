/*
 * Tests the diff text and the switch between recording and comparing. The file tests work in a
 * temporary directory and set or unset the recording variable themselves, because each check reads
 * it afresh. Their steps build on each other: a recording creates the files that the later
 * comparisons read.
 */
#include "support/golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/korvex_process.h"

namespace korvex::testing {
namespace {

TEST(GoldenDiff, ShowsTheChangedLinesWithTheirContext) {
  const std::string expected = "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\neleven\ntwelve\n";
  const std::string actual = "one\ntwo\nthree\nfour\nFIVE\nsix\nseven\neight\nnine\nten\neleven\ntwelve\nthirteen\n";
  EXPECT_EQ(line_diff(expected, actual),
            "@@ line 3 of the file\n"
            "  three\n"
            "  four\n"
            "- five\n"
            "+ FIVE\n"
            "  six\n"
            "  seven\n"
            "@@ line 11 of the file\n"
            "  eleven\n"
            "  twelve\n"
            "+ thirteen\n");
}

// The second lines differ in the bell and in the line end, and both differences must be visible.
TEST(GoldenDiff, SpellsOutControlCharactersAndAMissingLineEnd) {
  EXPECT_EQ(line_diff("\fTITLE\n\aDONE\n", "\fTITLE\nDONE"),
            "@@ line 1 of the file\n"
            "  \\fTITLE\n"
            "- \\aDONE\n"
            "+ DONE  (no line end)\n");
  EXPECT_EQ(line_diff("same\n", "same\n"), "");
}

TEST(GoldenFiles, ComparedOrRecorded) {
  // An absolute path stands for itself, outside tests/golden.
  TemporaryDirectory dir;
  const std::filesystem::path file = std::filesystem::path(dir.path()) / "section" / "case.screen";
  const char* const recording = std::getenv("KORVEX_RECORD_GOLDEN");
  // Copied because the text getenv points to may change once setenv runs; afterwards the pointer
  // is only tested for null.
  const std::string was_recording = recording != nullptr ? recording : "";
  ASSERT_EQ(::setenv("KORVEX_RECORD_GOLDEN", "1", 1), 0);
  // The "section" folder does not exist yet, so this also covers the creation of parent folders.
  EXPECT_TRUE(matches_golden(file, "recorded\n"));
  ASSERT_EQ(::unsetenv("KORVEX_RECORD_GOLDEN"), 0);
  EXPECT_EQ(read_golden(file), "recorded\n");
  EXPECT_TRUE(matches_golden(file, "recorded\n"));
  const ::testing::AssertionResult differs = matches_golden(file, "changed\n");
  EXPECT_FALSE(differs);
  EXPECT_NE(std::string(differs.message()).find("- recorded\n+ changed\n"), std::string::npos) << differs.message();
  std::filesystem::remove(file);
  // No file: a failure that says how to make one, unless no output is expected.
  EXPECT_FALSE(matches_golden(file, "anything\n"));
  EXPECT_TRUE(matches_golden(file, "", true));
  // Absence stands for empty text, so any output still differs from it.
  EXPECT_FALSE(matches_golden(file, "printed\n", true));
  if (recording != nullptr) ::setenv("KORVEX_RECORD_GOLDEN", was_recording.c_str(), 1);
}

// A report writer's folder holds exactly the outputs its test lists: a file
// no output names fails until a recording removes it.
TEST(GoldenFiles, ReportFolderHoldsTheListedOutputs) {
  TemporaryDirectory dir;
  // Being absolute, this path replaces the golden root when the two are joined.
  const std::string folder = (std::filesystem::path(dir.path()) / "writer").string();
  const char* const recording = std::getenv("KORVEX_RECORD_GOLDEN");
  const std::string was_recording = recording != nullptr ? recording : "";
  ASSERT_EQ(::setenv("KORVEX_RECORD_GOLDEN", "1", 1), 0);
  EXPECT_TRUE(matches_golden_outputs(folder, {{"kept.text", "kept\n"}, {"dropped.text", "dropped\n"}}));
  ASSERT_EQ(::unsetenv("KORVEX_RECORD_GOLDEN"), 0);
  EXPECT_TRUE(matches_golden_outputs(folder, {{"kept.text", "kept\n"}, {"dropped.text", "dropped\n"}}));
  // The listed file still matches; the failure comes only from the file left over in the folder.
  const ::testing::AssertionResult stray = matches_golden_outputs(folder, {{"kept.text", "kept\n"}});
  EXPECT_FALSE(stray);
  EXPECT_NE(std::string(stray.message()).find("dropped.text is no output's file"), std::string::npos)
      << stray.message();
  // Both files are named here, so the changed text alone makes it fail.
  EXPECT_FALSE(matches_golden_outputs(folder, {{"kept.text", "changed\n"}, {"dropped.text", "dropped\n"}}));
  // Two things fail here: the repeated name, and dropped.text, which no output names.
  EXPECT_FALSE(matches_golden_outputs(folder, {{"kept.text", "kept\n"}, {"kept.text", "kept\n"}}));
  ASSERT_EQ(::setenv("KORVEX_RECORD_GOLDEN", "1", 1), 0);
  // Recording with the shorter list is what deletes dropped.text, and the comparison below then
  // passes.
  EXPECT_TRUE(matches_golden_outputs(folder, {{"kept.text", "kept\n"}}));
  ASSERT_EQ(::unsetenv("KORVEX_RECORD_GOLDEN"), 0);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(folder) / "dropped.text"));
  EXPECT_TRUE(matches_golden_outputs(folder, {{"kept.text", "kept\n"}}));
  if (recording != nullptr) ::setenv("KORVEX_RECORD_GOLDEN", was_recording.c_str(), 1);
}

}  // namespace
}  // namespace korvex::testing
