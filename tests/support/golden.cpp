/*
 * Compares test output with stored files, or rewrites those files when recording. Paths are joined
 * to one root folder, a file is read whole as bytes, and a mismatch is reported as a line diff.
 * The folder check runs the single-file check for each output, then looks for entries that no
 * output named. The environment is asked again at each check, so a test can switch between
 * recording and comparing while it runs.
 */
#include "support/golden.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

namespace korvex::testing {
namespace {

// Each line keeps its "\n", so "b" and "b\n" count as different lines. For "a\nb" the second
// search finds no line end, end becomes the last index 2, and the result is "a\n", "b".
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size() - 1;
    lines.emplace_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

/// A line as the diff shows it: control characters spelled out, the line end
/// as the end of the shown line (a last line without one says so).
std::string shown(const std::string& line) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto ch = static_cast<unsigned char>(line[i]);
    // Only a line end in last place is dropped; its absence is what the note after the loop
    // reports.
    if (ch == '\n' && i + 1 == line.size()) break;
    switch (ch) {
      case '\f': out += "\\f"; break;
      case '\a': out += "\\a"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      // A real backslash is doubled so that it can't be mistaken for the start of an escape.
      case '\\': out += "\\\\"; break;
      default:
        if (ch < 32 || ch >= 127) {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02X", ch);
          out += hex;
        } else {
          out += static_cast<char>(ch);
        }
    }
  }
  if (line.empty() || line.back() != '\n') out += "  (no line end)";
  return out;
}

}  // namespace

// Callers append to this with "/", where an absolute path on the right replaces the root; that is
// how tests work on files elsewhere.
std::filesystem::path golden_root() { return std::filesystem::path(KORVEX_SOURCE_DIR) / "tests" / "golden"; }

bool recording_golden() {
  const char* record = std::getenv("KORVEX_RECORD_GOLDEN");
  return record != nullptr && std::string_view(record) == "1";
}

std::optional<std::string> read_golden(const std::filesystem::path& path) {
  // Binary mode keeps carriage returns and other control bytes exactly as stored.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The answer must fill a whole row: for typed "5" the row "? 5" matches, while "LENGTH? 5" is
// passed over because "H" stands before the question mark. Both failures are non-fatal, so the
// caller goes on with an empty string or with the whole session.
std::string screen_before_answer(const std::filesystem::path& path, std::string_view typed) {
  const std::optional<std::string> screen = read_golden(golden_root() / path);
  if (!screen) {
    ADD_FAILURE() << "no golden file " << (golden_root() / path);
    return "";
  }
  const std::string answer = "? " + std::string(typed) + "\n";
  for (std::size_t at = screen->find(answer); at != std::string::npos; at = screen->find(answer, at + 1)) {
    if (at == 0 || (*screen)[at - 1] == '\n' || (*screen)[at - 1] == '\f') return screen->substr(0, at);
  }
  ADD_FAILURE() << path << " has no input line " << ::testing::PrintToString(answer);
  return *screen;
}

std::vector<std::string> rows_after_clear(std::string_view screen) {
  std::vector<std::string> rows;
  // Searching backwards from position 0 can match only there, so this asks whether the screen
  // begins with a form feed. Text after the last line end is not returned: "\fA\n\nB" gives "A"
  // and "".
  std::size_t start = screen.rfind('\f', 0) == 0 ? 1 : 0;
  for (std::size_t end; (end = screen.find('\n', start)) != std::string_view::npos; start = end + 1) {
    rows.emplace_back(screen.substr(start, end - start));
  }
  return rows;
}

std::string line_diff(std::string_view expected, std::string_view actual) {
  const std::vector<std::string> a = lines_of(expected);
  const std::vector<std::string> b = lines_of(actual);
  // The longest common subsequence of lines, from the ends forward.
  std::vector<std::vector<int>> common(a.size() + 1, std::vector<int>(b.size() + 1, 0));
  // common[i][j] is the length of the longest common subsequence of a from i and b from j. Filling
  // from the ends has the three needed neighbours ready, and the extra row and column of zeros
  // stand for an exhausted text.
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      common[i][j] = a[i] == b[j] ? common[i + 1][j + 1] + 1 : std::max(common[i + 1][j], common[i][j + 1]);
    }
  }
  struct Step {
    char mark;
    // Points into a or b, which stay unchanged until the diff is built.
    const std::string* line;
    // Counted from 1; for an added line, the line of the expected text it would come before.
    std::size_t expected_line;
  };
  std::vector<Step> steps;
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      steps.push_back({' ', &a[i], i + 1});
      ++i;
      ++j;
    } else if (j < b.size() && (i == a.size() || common[i][j + 1] > common[i + 1][j])) {
      steps.push_back({'+', &b[j++], i + 1});
    } else {
      steps.push_back({'-', &a[i], i + 1});
      ++i;
    }
  }
  // Every change with the unchanged lines near it; "@@" where lines are left out.
  constexpr std::size_t kContext = 2;
  std::vector<bool> near_change(steps.size(), false);
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (steps[k].mark == ' ') continue;
    // The subtraction is unsigned, so near the start the window is clamped to 0 before it could
    // wrap round.
    const std::size_t from = k >= kContext ? k - kContext : 0;
    for (std::size_t n = from; n < std::min(steps.size(), k + kContext + 1); ++n) near_change[n] = true;
  }
  std::string out;
  for (std::size_t k = 0; k < steps.size(); ++k) {
    if (!near_change[k]) continue;
    // A heading opens each run of shown steps; changes whose context touches or overlaps share
    // one.
    if (k == 0 || !near_change[k - 1]) out += "@@ line " + std::to_string(steps[k].expected_line) + " of the file\n";
    out += steps[k].mark;
    out += ' ';
    out += shown(*steps[k].line);
    out += '\n';
  }
  return out;
}

::testing::AssertionResult matches_golden(const std::filesystem::path& path, std::string_view actual,
                                          bool absent_is_empty) {
  const std::filesystem::path file = golden_root() / path;
  if (recording_golden()) {
    if (actual.empty() && absent_is_empty) {
      std::filesystem::remove(file);
      return ::testing::AssertionSuccess();
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << actual;
    // A file that could not be opened also shows up here, because the stream stays failed through
    // the write.
    if (!out.flush()) return ::testing::AssertionFailure() << "cannot write " << file;
    return ::testing::AssertionSuccess();
  }
  const std::optional<std::string> expected = read_golden(file);
  if (!expected && !absent_is_empty) {
    return ::testing::AssertionFailure() << "no golden file " << file
                                         << " (KORVEX_RECORD_GOLDEN=1 writes it from the output)";
  }
  // A missing file gets this far only when absence is allowed, and then counts as empty text.
  const std::string wanted = expected.value_or("");
  if (wanted == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the output differs from " << file
                                       << " (- the file, + the output; KORVEX_RECORD_GOLDEN=1 rewrites it):\n"
                                       << line_diff(wanted, actual);
}

std::filesystem::path golden_report_folder(std::string_view writer) { return golden_root() / "reports" / writer; }

::testing::AssertionResult matches_golden_outputs(std::string_view writer, const std::vector<GoldenOutput>& outputs) {
  const std::filesystem::path folder = golden_report_folder(writer);
  std::set<std::string> named;
  std::string failures;
  for (const GoldenOutput& output : outputs) {
    // A repeated name is a failure even if both texts match, since one file can't hold two cases.
    if (!named.insert(output.file).second) failures += output.file + " is named by two outputs\n";
    const ::testing::AssertionResult same = matches_golden(folder / output.file, output.text);
    if (!same) failures += std::string(same.message()) + "\n";
  }
  // Iterating over a missing folder would throw; without one there are no extra files to find.
  if (std::filesystem::is_directory(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (named.count(entry.path().filename().string()) != 0) continue;
      if (recording_golden()) {
        std::filesystem::remove(entry.path());
      } else {
        failures += entry.path().string() + " is no output's file (KORVEX_RECORD_GOLDEN=1 removes it)\n";
      }
    }
  }
  // Problems are collected rather than returned at the first, so one run lists them all.
  if (failures.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << failures;
}

}  // namespace korvex::testing
