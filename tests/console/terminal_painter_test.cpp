#include "console/terminal_painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace marola {
namespace {

constexpr int kRows = Screen::kRows;
constexpr int kColumns = Screen::kColumns;

// Control strings in the ANSI style, with the renditions sent as their
// numbers ("\x1b[<n>m"), and what the painter is told of the frame's last
// column and cell in a terminal of `rows` by `columns`.
class AnsiControls : public TerminalControls {
 public:
  explicit AnsiControls(bool lastCellScrolls = false, int rows = kRows, int columns = kColumns)
      : lastCellScrolls_(lastCellScrolls), rows_(rows), columns_(columns) {}
  void moveTo(std::string& out, int row, int column) const override {
    out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
  }
  bool toColumn(std::string& out, int column) const override {
    out += "\x1b[" + std::to_string(column + 1) + "G";
    return true;
  }
  bool left(std::string& out, int n) const override {
    out += n <= 3 ? std::string(static_cast<std::size_t>(n), '\b') : "\x1b[" + std::to_string(n) + "D";
    return true;
  }
  bool right(std::string& out, int n) const override { return counted(out, n, 'C'); }
  bool up(std::string& out, int n) const override { return counted(out, n, 'A'); }
  bool down(std::string& out, int n) const override { return counted(out, n, 'B'); }
  bool repeat(std::string& out, char glyph, int count) const override {
    out += glyph;
    out += "\x1b[" + std::to_string(count - 1) + "b";
    return true;
  }
  void setRendition(std::string& out, Rendition r) const override { out += "\x1b[" + std::to_string(r) + "m"; }
  void clearScreen(std::string& out) const override { out += "\x1b[0m\x1b[2J\x1b[H"; }
  bool wrapsAtTheLastColumn() const override { return columns_ == kColumns; }
  bool bottomRightWritable() const override { return !(lastCellScrolls_ && rows_ == kRows && columns_ == kColumns); }
  bool widerThanTheFrame() const override { return columns_ > kColumns; }

 private:
  static bool counted(std::string& out, int n, char final) {
    out += "\x1b[" + std::to_string(n) + final;
    return true;
  }
  bool lastCellScrolls_;
  int rows_;
  int columns_;
};

// A terminal that obeys those strings, written independently of the painter:
// automatic margins, and either the newline glitch (a character written in
// the last column leaves the cursor there until the next one wraps) or an
// immediate wrap, which at the bottom right scrolls the screen; `rows` by
// `columns` cells.
class Emulator {
 public:
  explicit Emulator(bool lastCellScrolls = false, int rows = kRows, int columns = kColumns)
      : rows_(rows),
        columns_(columns),
        cells_(static_cast<std::size_t>(rows * columns)),
        immediateWrap_(lastCellScrolls) {}

  void feed(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const char c = bytes[i];
      if (c == '\b') {
        pending_ = false;
        if (column_ > 0) --column_;
      } else if (c == '\x1b') {
        ASSERT_LT(i + 1, bytes.size());
        ASSERT_EQ(bytes[i + 1], '[');
        std::size_t j = i + 2;
        std::string params;
        while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) params += bytes[j++];
        ASSERT_LT(j, bytes.size());
        control(params, bytes[j]);
        i = j;
      } else {
        ASSERT_GE(c, ' ') << "control byte " << static_cast<int>(c);
        ASSERT_LE(c, '~');
        write(c);
        last_ = c;
      }
    }
  }

  const PaintedCell& at(int row, int column) const { return cells_[static_cast<std::size_t>(row * columns_ + column)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  int scrolls() const { return scrolls_; }

 private:
  void write(char c) {
    if (pending_) {
      pending_ = false;
      column_ = 0;
      lineFeed();
    }
    cells_[static_cast<std::size_t>(row_ * columns_ + column_)] = PaintedCell{c, pen_};
    if (column_ + 1 < columns_) {
      ++column_;
    } else if (immediateWrap_) {
      column_ = 0;
      lineFeed();
    } else {
      pending_ = true;
    }
  }
  void lineFeed() {
    if (row_ + 1 < rows_) {
      ++row_;
      return;
    }
    ++scrolls_;
    const auto width = static_cast<std::size_t>(columns_);
    for (std::size_t i = 0; i + width < cells_.size(); ++i) cells_[i] = cells_[i + width];
    for (int col = 0; col < columns_; ++col) cells_[static_cast<std::size_t>((rows_ - 1) * columns_ + col)] = PaintedCell{' ', pen_};
  }
  void control(const std::string& params, char final) {
    std::vector<int> n;
    std::size_t start = 0;
    while (start <= params.size()) {
      std::size_t end = params.find(';', start);
      if (end == std::string::npos) end = params.size();
      n.push_back(end > start ? std::stoi(params.substr(start, end - start)) : 0);
      start = end + 1;
    }
    const int first = n[0];
    const int count = first == 0 ? 1 : first;
    // A move or a clear ends a pending wrap; a rendition or a repeat does not.
    if (final != 'm' && final != 'b') pending_ = false;
    switch (final) {
      case 'H':
        row_ = std::clamp(first - 1, 0, rows_ - 1);
        column_ = std::clamp((n.size() > 1 ? n[1] : 1) - 1, 0, columns_ - 1);
        if (params.empty()) row_ = column_ = 0;
        break;
      case 'G':
        column_ = std::clamp(first - 1, 0, columns_ - 1);
        break;
      case 'A':
        row_ = std::max(row_ - count, 0);
        break;
      case 'B':
        row_ = std::min(row_ + count, rows_ - 1);
        break;
      case 'C':
        column_ = std::min(column_ + count, columns_ - 1);
        break;
      case 'D':
        column_ = std::max(column_ - count, 0);
        break;
      case 'J':
        std::fill(cells_.begin(), cells_.end(), PaintedCell{' ', pen_});
        break;
      case 'm':
        pen_ = static_cast<Rendition>(first);
        break;
      case 'b':  // the last character written, count times more
        for (int k = 0; k < count; ++k) write(last_);
        break;
      default:
        FAIL() << "unknown control " << final;
    }
  }

  int rows_;
  int columns_;
  std::vector<PaintedCell> cells_;
  int row_ = 0;
  int column_ = 0;
  bool pending_ = false;
  char last_ = ' ';
  bool immediateWrap_;
  Rendition pen_ = kDefaultRendition;
  int scrolls_ = 0;
};

// A small deterministic generator for the frames.
struct Random {
  std::uint32_t state = 12345;
  int below(int n) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
  }
};

PaintedCell& cellOf(PaintedFrame& frame, int row, int column) {
  return frame[static_cast<std::size_t>(row * kColumns + column)];
}

// What a screen goes through: text written in runs, runs blanked, single
// cells changed, colours changed under unchanged text, whole new screens,
// the cursor anywhere (the last column and the bottom row included).
void mutate(PaintedFrame& frame, Random& random) {
  const int kind = random.below(6);
  const int row = random.below(kRows);
  const int column = random.below(kColumns);
  const Rendition rendition = static_cast<Rendition>(random.below(4));
  const int length = 1 + random.below(30);
  for (int i = 0; i < length && column + i < kColumns; ++i) {
    PaintedCell& cell = cellOf(frame, row, column + i);
    switch (kind) {
      case 0:
      case 1:
        cell = PaintedCell{static_cast<char>('!' + random.below(90)), rendition};
        break;
      case 2:
        cell = PaintedCell{' ', rendition};
        break;
      case 3:
        cell.rendition = rendition;
        break;
      default:
        if (i == 0) cell = PaintedCell{static_cast<char>('a' + random.below(26)), rendition};
        break;
    }
  }
  if (random.below(20) == 0) frame.fill(PaintedCell{' ', rendition});
  if (random.below(10) == 0) cellOf(frame, kRows - 1, kColumns - 1) = PaintedCell{'#', rendition};
}

// A terminal of the frame's size, and larger ones: the frame at the top
// left, nothing written outside it.
struct TerminalSize {
  int rows;
  int columns;
};
constexpr TerminalSize kTerminalSizes[] = {{kRows, kColumns}, {kRows, kColumns + 1}, {kRows + 1, kColumns},
                                           {30, 100}, {43, 132}};

TEST(TerminalPainter, TheTerminalShowsEveryFrameAndTheCursorAfterEachPaint) {
  for (const TerminalSize size : kTerminalSizes) {
    for (bool lastCellScrolls : {false, true}) {
      SCOPED_TRACE(std::to_string(size.columns) + "x" + std::to_string(size.rows) +
                   (lastCellScrolls ? ", immediate wrap" : ", newline glitch"));
      AnsiControls controls(lastCellScrolls, size.rows, size.columns);
      TerminalPainter painter(controls);
      Emulator terminal(lastCellScrolls, size.rows, size.columns);
      const bool ownSize = size.rows == kRows && size.columns == kColumns;
      Random random;
      PaintedFrame frame{};
      frame.fill(PaintedCell{' ', 1});
      for (int step = 0; step < 1500; ++step) {
        mutate(frame, random);
        const int cursorRow = random.below(4) == 0 ? kRows - 1 : random.below(kRows);
        const int cursorColumn = random.below(4) == 0 ? kColumns - 1 : random.below(kColumns);
        std::string out;
        painter.paint(frame, cursorRow, cursorColumn, out);
        terminal.feed(out);
        ASSERT_EQ(terminal.scrolls(), 0) << "step " << step;
        for (int row = 0; row < size.rows; ++row) {
          for (int column = 0; column < size.columns; ++column) {
            // A terminal of the frame's size that scrolls from the bottom
            // right cell never gets it.
            if (ownSize && lastCellScrolls && row == kRows - 1 && column == kColumns - 1) continue;
            const bool inFrame = row < kRows && column < kColumns;
            // Outside the frame: blank as the clear left it.
            const PaintedCell wanted = inFrame ? cellOf(frame, row, column) : PaintedCell{};
            ASSERT_EQ(terminal.at(row, column), wanted)
                << "step " << step << " row " << row << " column " << column << " wanted '" << wanted.glyph << "'/"
                << wanted.rendition << " shown '" << terminal.at(row, column).glyph << "'/"
                << terminal.at(row, column).rendition;
          }
        }
        ASSERT_EQ(terminal.row(), cursorRow) << "step " << step;
        ASSERT_EQ(terminal.column(), cursorColumn) << "step " << step;
        if (step % 300 == 299) painter.invalidate();  // someone else wrote to the terminal
      }
    }
  }
}

// In a terminal wider than the frame the cursor stays on its row after the
// frame's last column: it goes back by the shortest move from there, not by
// an address from nowhere.
TEST(TerminalPainter, InAWiderTerminalTheCursorIsKnownAfterTheLastColumn) {
  AnsiControls controls(false, 30, 100);
  TerminalPainter painter(controls);
  Emulator terminal(false, 30, 100);
  PaintedFrame frame{};
  std::string out;
  painter.paint(frame, 0, 0, out);
  cellOf(frame, 3, kColumns - 1) = PaintedCell{'x', kDefaultRendition};
  cellOf(frame, 3, kColumns - 3) = PaintedCell{'y', kDefaultRendition};
  out.clear();
  painter.paint(frame, 3, kColumns - 2, out);
  terminal.feed(out);
  EXPECT_EQ(out, "\x1b[4;78Hy x\b\b");
  EXPECT_EQ(terminal.at(3, kColumns - 1).glyph, 'x');
  EXPECT_EQ(terminal.column(), kColumns - 2);
}

// A form line in rendition 3: "Pressure ? " then the reply typed after it.
struct FormLine {
  AnsiControls controls;
  TerminalPainter painter{controls};
  Emulator terminal;
  PaintedFrame frame{};
  int row = 10;
  int cursor = 40;

  FormLine() {
    frame.fill(PaintedCell{' ', 3});
    const std::string prompt = "    Pressure       psia               ? ";
    for (int i = 0; i < static_cast<int>(prompt.size()); ++i) cellOf(frame, row, i) = PaintedCell{prompt[static_cast<std::size_t>(i)], 3};
    paint();
  }
  std::string paint() {
    std::string out;
    painter.paint(frame, row, cursor, out);
    terminal.feed(out);
    return out;
  }
  std::string type(char c, Rendition rendition = 3) {
    cellOf(frame, row, cursor++) = PaintedCell{c, rendition};
    return paint();
  }
  std::string backspace() {
    cellOf(frame, row, --cursor) = PaintedCell{' ', 3};
    return paint();
  }
};

TEST(TerminalPainter, AKeyCostsTheBytesOfWhatItChanges) {
  FormLine form;
  EXPECT_EQ(form.type('2'), "2");  // at the cursor, in the rendition in force
  EXPECT_EQ(form.type('0'), "0");
  EXPECT_EQ(form.backspace(), "\b \b");
  EXPECT_EQ(form.paint(), "");  // nothing changed, nothing written
  form.cursor = 39;
  EXPECT_EQ(form.paint(), "\b\b");  // only the cursor moves
  // Right over cells in the rendition in force: rewritten, when shorter.
  form.cursor = 41;
  EXPECT_EQ(form.paint(), " 2");
  form.cursor = 70;
  EXPECT_EQ(form.paint(), "\x1b[29C");
  form.cursor = 41;
  EXPECT_EQ(form.paint(), "\x1b[29D");
  // Another rendition is set where it starts and left set: the next cell in
  // it needs none.
  EXPECT_EQ(form.type('5', 2), "\x1b[2m5");
  EXPECT_EQ(form.type('6', 2), "6");
  // A change on another row: the shortest move there, then back.
  cellOf(form.frame, 12, 42) = PaintedCell{'_', 2};
  EXPECT_EQ(form.paint(), "\x1b[2B\b_\x1b[2A");
}

TEST(TerminalPainter, AfterInvalidateTheScreenIsClearedAndPaintedWhole) {
  FormLine form;
  form.painter.invalidate();
  const std::string out = form.paint();
  EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J\x1b[H", 0), 0u) << out;
  // On its own, after whatever a terminal showed, the output shows the frame.
  Emulator other;
  other.feed("garbage \x1b[7m in another rendition\x1b[20;5H here too");
  other.feed(out);
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      ASSERT_EQ(other.at(row, column), cellOf(form.frame, row, column)) << row << " " << column;
    }
  }
  // A row of one cell goes out as one repeat: far fewer bytes than cells.
  EXPECT_LT(out.size(), 600u);
}

TEST(TerminalPainter, ACellInTheDefaultRenditionOnAClearedScreenIsNotWritten) {
  AnsiControls controls;
  TerminalPainter painter(controls);
  PaintedFrame frame{};
  cellOf(frame, 0, 0) = PaintedCell{'M', kDefaultRendition};
  std::string out;
  painter.paint(frame, 0, 1, out);
  EXPECT_EQ(out, "\x1b[0m\x1b[2J\x1b[HM");
}

}  // namespace
}  // namespace marola
