#include "command/nearest_name.h"

#include <algorithm>
#include <vector>

namespace korvex {

std::size_t edit_distance(std::string_view a, std::string_view b) {
  // The optimal string alignment distance, row by row: d[i][j] is the
  // distance between the first i letters of a and the first j of b.
  const std::size_t columns = b.size() + 1;
  std::vector<std::size_t> before_last(columns), last(columns), row(columns);
  for (std::size_t j = 0; j < columns; ++j) last[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    row[0] = i;
    for (std::size_t j = 1; j < columns; ++j) {
      const std::size_t changed = a[i - 1] == b[j - 1] ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + changed});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        row[j] = std::min(row[j], before_last[j - 2] + 1);
      }
    }
    std::swap(before_last, last);
    std::swap(last, row);
  }
  return last[b.size()];
}

std::optional<std::string_view> nearest_name(std::string_view given, std::span<const std::string_view> known) {
  constexpr std::size_t kMostEdits = 2;
  std::optional<std::string_view> nearest;
  std::size_t nearest_edits = kMostEdits + 1;
  for (const std::string_view name : known) {
    const std::size_t edits = edit_distance(given, name);
    if (edits == 0) return std::nullopt;
    if (edits < nearest_edits && edits < given.size()) {
      nearest = name;
      nearest_edits = edits;
    }
  }
  return nearest;
}

}  // namespace korvex
