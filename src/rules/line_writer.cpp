/*
 * Decides where items break across lines, using only the column the sink reports, so the writer
 * keeps no position of its own.
 */
#include "rules/line_writer.h"

#include <algorithm>

#include "rules/number_format.h"

namespace korvex {

void LineWriter::item(std::string_view text) {
  const int used = sink_.column() - 1;
  const int left = kWidth - used;
  // At column 71 ten characters still fit and eleven move down; at column 1 a break would only add
  // a blank line.
  if (used > 0 && static_cast<int>(text.size()) > left) sink_.end_line();
  sink_.write(text);
}

void LineWriter::item(float number) { item(std::string_view(format_free(number))); }

void LineWriter::item(Column column) {
  const int target = std::clamp(column.number, 1, kWidth);
  // A target already passed is reached on the next line: Column{30} from column 35 ends the line
  // and writes 29 blanks.
  if (sink_.column() > target) sink_.end_line();
  // The blanks stay on this line: the target is at most the last column.
  static constexpr std::string_view kBlanks =
      "                                                                                ";
  static_assert(kBlanks.size() == kWidth);
  const int blanks = target - sink_.column();
  if (blanks > 0) sink_.write(kBlanks.substr(0, static_cast<std::size_t>(blanks)));
}

}  // namespace korvex
