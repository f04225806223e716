#include "console/terminal_painter.hpp"

#include <string>

namespace marola {

namespace {

constexpr int kCells = Screen::kRows * Screen::kColumns;

}  // namespace

void TerminalPainter::invalidate() {
  known_ = false;
  penKnown_ = false;
  cursorRow_ = cursorColumn_ = kUnknown;
}

void TerminalPainter::assumeCleared() {
  shown_.fill(PaintedCell{});
  known_ = true;
  pen_ = kDefaultRendition;
  penKnown_ = true;
  cursorRow_ = cursorColumn_ = 0;
}

void TerminalPainter::paint(const PaintedFrame& frame, int cursorRow, int cursorColumn, std::string& out) {
  if (!known_) {
    controls_.clearScreen(out);
    assumeCleared();
  }
  const bool lastWritable = controls_.bottomRightWritable();
  for (int i = 0; i < kCells; ++i) {
    const PaintedCell& wanted = frame[static_cast<std::size_t>(i)];
    PaintedCell& cell = shown_[static_cast<std::size_t>(i)];
    if (wanted == cell) continue;
    if (i == kCells - 1 && !lastWritable) continue;
    const int row = i / Screen::kColumns;
    const int column = i % Screen::kColumns;
    moveCursor(row, column, out);
    if (!penKnown_ || pen_ != wanted.rendition) {
      controls_.setRendition(out, wanted.rendition);
      pen_ = wanted.rendition;
      penKnown_ = true;
    }
    out += wanted.glyph;
    cell = wanted;
    // After the last column terminals differ (some wrap at once, some on the
    // next character): the cursor is then nowhere in particular.
    if (column + 1 < Screen::kColumns) {
      cursorColumn_ = column + 1;
    } else {
      cursorRow_ = cursorColumn_ = kUnknown;
    }
  }
  moveCursor(cursorRow, cursorColumn, out);
}

void TerminalPainter::moveCursor(int row, int column, std::string& out) {
  if (row == cursorRow_ && column == cursorColumn_) return;
  bool relative = false;
  candidate_.clear();
  if (cursorRow_ != kUnknown) {
    relative = true;
    if (row < cursorRow_) relative = controls_.up(candidate_, cursorRow_ - row);
    if (row > cursorRow_) relative = controls_.down(candidate_, row - cursorRow_);
    if (relative) alongRow(row, cursorColumn_, column, candidate_);
  }
  if (!relative || candidate_.size() > kCheapMove) {
    best_.clear();
    controls_.moveTo(best_, row, column);
    if (!relative || best_.size() < candidate_.size()) candidate_.swap(best_);
  }
  out += candidate_;
  cursorRow_ = row;
  cursorColumn_ = column;
}

void TerminalPainter::alongRow(int row, int fromColumn, int column, std::string& out) const {
  if (column == fromColumn) return;
  std::string best;
  bool found = column < fromColumn ? controls_.left(best, fromColumn - column)
                                   : rewriteRun(row, fromColumn, column, best);
  if (found && best.size() <= kCheapMove) {
    out += best;
    return;
  }
  std::string candidate;
  auto consider = [&](bool made) {
    if (made && (!found || candidate.size() < best.size())) {
      best.swap(candidate);
      found = true;
    }
    candidate.clear();
  };
  if (column > fromColumn) consider(controls_.right(candidate, column - fromColumn));
  consider(controls_.toColumn(candidate, column));
  if (!found) controls_.moveTo(best, row, column);  // no move along the row: the long way
  out += best;
}

bool TerminalPainter::rewriteRun(int row, int fromColumn, int column, std::string& out) const {
  if (!known_ || !penKnown_) return false;
  for (int c = fromColumn; c < column; ++c) {
    if (shownAt(row, c).rendition != pen_) return false;
  }
  for (int c = fromColumn; c < column; ++c) out += shownAt(row, c).glyph;
  return true;
}

}  // namespace marola
