/*
 * Stores the screen as one flat array, row after row, so filling and scrolling are plain
 * operations on ranges of cells.
 */
#include "console/screen.hpp"

#include <algorithm>

namespace marola {

Screen::Screen() { fill(Cell{}); }

void Screen::fill(const Cell& blank) { cells_.fill(blank); }

void Screen::scrollUp(const Cell& blank) {
  // The ranges overlap, which a forward copy allows because the target starts before the source.
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), blank);
}

std::string Screen::rowText(int row) const {
  std::string text(kColumns, ' ');
  for (int col = 1; col <= kColumns; ++col) text[col - 1] = at(row, col).ch;
  return text;
}

}  // namespace marola
