/*
 * Fills rows greedily: a word joins the row being gathered if it fits there, otherwise that row is
 * stored and the word begins the next.
 */
#include "frame/word_wrap.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace korvex {

std::vector<std::string> wrap_words(std::string_view text, int width) {
  std::vector<std::string> rows;
  if (width < 1) return rows;
  const auto room = static_cast<std::size_t>(width);
  std::string row;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string_view word = text.substr(at, end - at);
    at = end;
    // The 1 is the joining blank: at width 10, "abcd" and "efghi" make exactly 10 and share a row.
    if (!row.empty() && row.size() + 1 + word.size() <= room) {
      row += ' ';
      row += word;
      continue;
    }
    if (!row.empty()) rows.push_back(std::move(row));
    row.clear();
    // A word wider than the row fills whole rows; its rest starts the next.
    while (word.size() > room) {
      rows.emplace_back(word.substr(0, room));
      word.remove_prefix(room);
    }
    row = word;
  }
  if (!row.empty()) rows.push_back(std::move(row));
  return rows;
}

}  // namespace korvex
