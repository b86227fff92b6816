/*
 * Keeps the screen as coloured cells plus a cursor and reports changes to one observer. put() cuts
 * text into runs that fit the row, calling end_line() between them, which calls scroll_up() at the
 * bottom. The observer hears of a change after the model holds it; move_to() tells it nothing.
 */
#include "frame/screen.h"

#include <algorithm>

namespace korvex {

Screen::Screen() { clear(); }

Screen::~Screen() { set_observer(nullptr); }

void Screen::set_observer(ScreenObserver* observer) {
  if (observer_) observer_->attached(nullptr);
  observer_ = observer;
  if (observer_) observer_->attached(this);
}

void Screen::set_foreground(int colour) { foreground_ = static_cast<std::uint8_t>(std::clamp(colour, 0, 31)); }

void Screen::set_background(int colour) { background_ = static_cast<std::uint8_t>(std::clamp(colour, 0, 7)); }

void Screen::clear() {
  // One row is filled cell by cell, the others are copies of it.
  cells_[0].fill(Cell{' ', foreground_, background_});
  for (std::size_t row = 1; row < cells_.size(); ++row) cells_[row] = cells_[0];
  row_ = 1;
  column_ = 1;
  if (observer_) observer_->cleared();
}

void Screen::put(std::string_view text) {
  while (!text.empty()) {
    // Wrapping first keeps room at 1 or more; at column 81 it would be 0 and the loop would never
    // end.
    if (column_ == kPendingWrap) end_line();
    // At column 78 room is 81 - 78 = 3, for columns 78 to 80.
    const std::size_t room = static_cast<std::size_t>(kPendingWrap - column_);
    const std::string_view run = text.substr(0, room);
    Cell* cell = &cells_[row_ - 1][column_ - 1];
    for (char ch : run) *cell++ = Cell{ch, foreground_, background_};
    column_ += static_cast<int>(run.size());
    if (observer_) observer_->written(run);
    text.remove_prefix(run.size());
  }
}

void Screen::end_line() {
  column_ = 1;
  // From row 25, reachable through move_to(), the cursor also lands on row 24 after a scroll.
  if (row_ >= kScrollRows) {
    row_ = kScrollRows;
    scroll_up();
  } else {
    ++row_;
  }
  if (observer_) observer_->line_advanced();
}

void Screen::move_to(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  // Column 81 is allowed so that a saved position after a full row can be restored.
  column_ = std::clamp(column, 1, kPendingWrap);
}

const Cell& Screen::at(int row, int column) const {
  return cells_[std::clamp(row, 1, kRows) - 1][std::clamp(column, 1, kColumns) - 1];
}

std::string Screen::row_text(int row) const {
  std::string text;
  text.reserve(kColumns);
  for (const Cell& cell : cells_[std::clamp(row, 1, kRows) - 1]) text.push_back(cell.ch);
  return text;
}

std::string Screen::row_trimmed(int row) const {
  std::string text = row_text(row);
  // On a blank row npos + 1 wraps to 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void Screen::scroll_up() {
  // The new bottom row of the scrolling area takes the current colours, as a
  // DOS console's scroll does.
  std::move(cells_.begin() + 1, cells_.begin() + kScrollRows, cells_.begin());
  cells_[kScrollRows - 1].fill(Cell{' ', foreground_, background_});
  if (observer_) observer_->scrolled();
}

}  // namespace korvex
