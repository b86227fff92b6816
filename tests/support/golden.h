#pragma once
// Expected output kept in files under tests/golden/, compared with what a test
// produced and shown as a line diff when they differ. With
// KORVEX_RECORD_GOLDEN=1 in the environment the files are written from the
// output instead (after a reviewed change of the program's text), and the
// comparison passes; `git diff tests/golden` then shows what changed.
// Dialogue sessions are kept per section (tests/golden/SECTION/), what a
// report writer returns per writer (tests/golden/reports/WRITER/).

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvex::testing {

/// The folder of the golden files in the source tree.
std::filesystem::path golden_root();

/// True when KORVEX_RECORD_GOLDEN=1: golden files are written, not compared.
bool recording_golden();

/// The whole file, or nothing when it does not exist.
std::optional<std::string> read_golden(const std::filesystem::path& path);

/// A line diff of two texts: the lines only `expected` has after "-", those
/// only `actual` has after "+", with two lines of context around each change;
/// control characters shown as \f, \a, \r and \xNN.
std::string line_diff(std::string_view expected, std::string_view actual);

/// What a recorded session (tests/golden/PATH) writes before its first input
/// line answered `typed`, so that a test can follow the same screen with
/// another answer. A missing file or no such answer is a test failure.
std::string screen_before_answer(const std::filesystem::path& path, std::string_view typed);

/// The rows of a screen written from a clear ("" for a blank row).
std::vector<std::string> rows_after_clear(std::string_view screen);

/// Compares `actual` with the file at `path` (relative to golden_root(), or
/// absolute); a
/// missing file is expected to be empty when `absent_is_empty`, and is left
/// missing when recording empty output. When recording, writes it.
::testing::AssertionResult matches_golden(const std::filesystem::path& path, std::string_view actual,
                                          bool absent_is_empty = false);

/// What one call of a report writer gave, and the name of the file that
/// holds it: NAME.text for the text written through a TextOutput, NAME.printed
/// for the bytes a printer received (CR LF line ends).
struct GoldenOutput {
  std::string file;
  std::string text;
};

/// The folder of a report writer's files, tests/golden/reports/WRITER/ (or
/// `writer` itself when it is an absolute path).
std::filesystem::path golden_report_folder(std::string_view writer);

/// Compares every output with its file in the writer's folder, as
/// matches_golden does, and fails for a file there that no output names, so
/// the folder holds exactly the cases the test lists. When recording, the
/// files are written and the files no output names are removed.
::testing::AssertionResult matches_golden_outputs(std::string_view writer, const std::vector<GoldenOutput>& outputs);

}  // namespace korvex::testing
