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
  wrapPending_ = false;
}

void TerminalPainter::assumeCleared() {
  shown_.fill(PaintedCell{});
  known_ = true;
  pen_ = kDefaultRendition;
  penKnown_ = true;
  cursorRow_ = cursorColumn_ = 0;
  wrapPending_ = false;
}

void TerminalPainter::paint(const PaintedFrame& frame, int cursorRow, int cursorColumn, std::string& out) {
  if (!known_) {
    controls_.clearScreen(out);
    assumeCleared();
  }
  const bool lastWritable = controls_.bottomRightWritable();
  for (int i = 0; i < kCells; ++i) {
    const PaintedCell& wanted = frame[static_cast<std::size_t>(i)];
    if (wanted == shown_[static_cast<std::size_t>(i)]) continue;
    if (i == kCells - 1 && !lastWritable) continue;
    const int row = i / Screen::kColumns;
    const int column = i % Screen::kColumns;
    moveCursor(row, column, out, true);
    if (!penKnown_ || pen_ != wanted.rendition) {
      controls_.setRendition(out, wanted.rendition);
      pen_ = wanted.rendition;
      penKnown_ = true;
    }
    // A run of the same cell along the row goes out as one repeat where the
    // terminal has one and it is shorter.
    int run = 1;
    const int rowEnd = (row + 1) * Screen::kColumns - ((row + 1 == Screen::kRows && !lastWritable) ? 1 : 0);
    while (i + run < rowEnd && frame[static_cast<std::size_t>(i + run)] == wanted &&
           !(shown_[static_cast<std::size_t>(i + run)] == wanted)) {
      ++run;
    }
    const std::size_t before = out.size();
    if (run < kShortestRepeat || !controls_.repeat(out, wanted.glyph, run) ||
        out.size() - before >= static_cast<std::size_t>(run)) {
      out.resize(before);
      run = 1;
      out += wanted.glyph;
    }
    for (int k = 0; k < run; ++k) shown_[static_cast<std::size_t>(i + k)] = wanted;
    i += run - 1;
    // After the terminal's last column terminals differ (some wrap at once,
    // some on the next character): the cursor is then nowhere in
    // particular, except that with automatic margins the next character
    // written goes to the start of the next row. A terminal wider than the
    // frame has the cursor in the column after the frame's last.
    if (column + run < Screen::kColumns || controls_.widerThanTheFrame()) {
      cursorColumn_ = column + run;
    } else {
      wrapPending_ = controls_.wrapsAtTheLastColumn();
      cursorColumn_ = kUnknown;
      if (!wrapPending_) cursorRow_ = kUnknown;
    }
  }
  moveCursor(cursorRow, cursorColumn, out, false);
}

void TerminalPainter::moveCursor(int row, int column, std::string& out, bool toWrite) {
  if (wrapPending_) {
    wrapPending_ = false;
    // After a write in the last column of row 4, a write at row 5, column 0 needs no bytes. Any
    // other target makes the position unknown and forces an absolute move.
    if (toWrite && column == 0 && row == cursorRow_ + 1) {
      cursorRow_ = row;
      cursorColumn_ = 0;
      return;
    }
    cursorRow_ = kUnknown;
  }
  if (row == cursorRow_ && column == cursorColumn_) return;
  bool relative = false;
  candidate_.clear();
  if (cursorRow_ != kUnknown) {
    relative = true;
    if (row < cursorRow_) relative = controls_.up(candidate_, cursorRow_ - row);
    if (row > cursorRow_) relative = controls_.down(candidate_, row - cursorRow_);
    // The row changes first, so alongRow() can rewrite cells of the target row.
    if (relative) alongRow(row, cursorColumn_, column, candidate_);
  }
  if (!relative || candidate_.size() > kCheapMove) {
    best_.clear();
    controls_.moveTo(best_, row, column);
    // On equal length the relative move stays.
    if (!relative || best_.size() < candidate_.size()) candidate_.swap(best_);
  }
  out += candidate_;
  cursorRow_ = row;
  cursorColumn_ = column;
}

void TerminalPainter::alongRow(int row, int fromColumn, int column, std::string& out) const {
  if (column == fromColumn) return;
  std::string best;
  // Rewriting only works rightwards, as each glyph written advances the cursor by one column.
  bool found = column < fromColumn ? controls_.left(best, fromColumn - column)
                                   : rewriteRun(row, fromColumn, column, best);
  if (found && best.size() <= kCheapMove) {
    out += best;
    return;
  }
  std::string candidate;
  auto consider = [&](bool made) {
    // A move the terminal lacks is ignored, and a tie keeps the earlier find.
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
  // All cells are checked before any is appended, so a refusal leaves out unchanged. Going from
  // column 10 to 12 rewrites columns 10 and 11.
  for (int c = fromColumn; c < column; ++c) {
    if (shownAt(row, c).rendition != pen_) return false;
  }
  for (int c = fromColumn; c < column; ++c) out += shownAt(row, c).glyph;
  return true;
}

}  // namespace marola
