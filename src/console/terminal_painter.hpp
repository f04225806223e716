#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/screen.hpp"

namespace marola {

// How a cell is drawn (colours and video attributes), as the terminal
// backend encodes it; the painter only compares renditions. 0 is the
// terminal's default rendition, the one a cleared screen shows.
using Rendition = std::uint16_t;
constexpr Rendition kDefaultRendition = 0;

// One cell as the terminal shows it: a printable character and its rendition.
struct PaintedCell {
  char glyph = ' ';
  Rendition rendition = kDefaultRendition;
  bool operator==(const PaintedCell&) const = default;
};

using PaintedFrame = std::array<PaintedCell, Screen::kRows * Screen::kColumns>;

// The control strings of the terminal in use. Rows and columns count from 0.
// Each appends to `out`; a move the terminal cannot make appends nothing and
// returns false.
class TerminalControls {
 public:
  virtual ~TerminalControls() = default;
  // The cursor to a place, from anywhere.
  virtual void moveTo(std::string& out, int row, int column) const = 0;
  // The cursor to a column of its row.
  virtual bool toColumn(std::string& out, int column) const = 0;
  // The cursor n columns left or right, or n rows up or down, on the screen.
  virtual bool left(std::string& out, int n) const = 0;
  virtual bool right(std::string& out, int n) const = 0;
  virtual bool up(std::string& out, int n) const = 0;
  virtual bool down(std::string& out, int n) const = 0;
  // The glyph written `count` times over from the cursor, in the rendition
  // in force, by one repeat sequence; false when the terminal has none.
  virtual bool repeat(std::string& out, char glyph, int count) const = 0;
  // What follows is written in this rendition.
  virtual void setRendition(std::string& out, Rendition rendition) const = 0;
  // The whole screen blank in the default rendition, which is then the one in
  // force; the cursor ends at the top left.
  virtual void clearScreen(std::string& out) const = 0;
  // Automatic margins: a character written after one in the frame's last
  // column goes to the start of the next row (the frame's last column is
  // then the terminal's).
  virtual bool wrapsAtTheLastColumn() const = 0;
  // False when a character written in the frame's bottom right cell scrolls
  // the screen (automatic margins without the newline glitch, in a terminal
  // of the frame's own size).
  virtual bool bottomRightWritable() const = 0;
  // The terminal has columns right of the frame: a character written in
  // the frame's last column leaves the cursor in the next one, on its row.
  virtual bool widerThanTheFrame() const = 0;
};

// Brings the terminal from what it shows to a frame with as few bytes as it
// can: only the cells that differ are written (a long run of one cell by the
// terminal's repeat), the cursor takes the shortest move the terminal
// offers (rewriting cells it passes over when they are already in the
// rendition in force), and the rendition is changed only where a cell needs
// another one and left as it is at the end.
//
// The painter keeps what it has put on the terminal. Anything else that
// writes to the terminal makes that unknown: invalidate() then makes the
// next paint clear the screen and draw every cell.
class TerminalPainter {
 public:
  explicit TerminalPainter(const TerminalControls& controls) : controls_(controls) {}

  void invalidate();
  // The terminal has just been cleared by other means: blank in the default
  // rendition, which is in force, with the cursor at the top left.
  void assumeCleared();
  // Appends to `out` what shows `frame` with the cursor at (cursorRow,
  // cursorColumn), from 0.
  void paint(const PaintedFrame& frame, int cursorRow, int cursorColumn, std::string& out);

  // What the terminal shows once the output of the last paint is written.
  const PaintedFrame& shown() const { return shown_; }

 private:
  static constexpr int kUnknown = -1;
  // A move this short is taken without looking for a shorter one: no escape
  // sequence is.
  static constexpr std::size_t kCheapMove = 2;
  // Runs shorter than this are written out: a repeat sequence is no shorter.
  static constexpr int kShortestRepeat = 8;
  const PaintedCell& shownAt(int row, int column) const { return shown_[row * Screen::kColumns + column]; }
  // `toWrite`: a character is written there next, so that a wrap pending
  // after the last column may take the cursor to the next row's start.
  void moveCursor(int row, int column, std::string& out, bool toWrite);
  // The cheapest way along a row from one column to another, appended to
  // out.
  void alongRow(int row, int fromColumn, int column, std::string& out) const;
  bool rewriteRun(int row, int fromColumn, int column, std::string& out) const;

  const TerminalControls& controls_;
  PaintedFrame shown_{};
  bool known_ = false;       // shown_ is what the terminal shows
  bool penKnown_ = false;    // pen_ is the rendition in force
  Rendition pen_ = kDefaultRendition;
  int cursorRow_ = kUnknown;  // kUnknown: where the cursor is is not known
  int cursorColumn_ = kUnknown;
  // A character has just been written in the last column of cursorRow_ by a
  // terminal with automatic margins (cursorColumn_ is then kUnknown).
  bool wrapPending_ = false;
  std::string best_;
  std::string candidate_;
};

}  // namespace marola
