#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "console/terminal.hpp"
#include "console/terminal_painter.hpp"

namespace marola {

// The terminal does not suit the program (too small, not a terminal).
struct TerminalUnusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real terminal, through curses: the screen model is drawn at the top
// left, keys are decoded to the codes the screens compare against. Curses
// sets the terminal up, reads the keys and describes the terminal; the
// screen itself is painted by a TerminalPainter with the terminal's control
// strings, so that a show() writes only the cells that changed and leaves
// the colours set for the next one. Waiting for a key sleeps in poll();
// SIGINT, SIGTERM and SIGHUP wake the wait and end the run through
// Interrupted, so the terminal is restored on every way out. SIGTSTP (Ctrl-Z)
// gives the terminal back, stops, and paints the screen again on continuing.
class CursesTerminal : public Terminal {
 public:
  CursesTerminal();  // throws TerminalUnusable
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const Screen& screen, int cursorRow, int cursorColumn) override;
  Key waitKey() override;
  std::optional<Key> pollKey() override;
  void discardKeys() override;

  // Restores the terminal; safe to call more than once.
  void shutdown();

 private:
  void draw();
  // After a KEY_RESIZE: the screen drawn whole at the new size.
  void resized();
  void showSizeMessage();
  // Curses has just cleared the screen (after a refresh of its own).
  void clearedByCurses();
  void cursorBackToCurses();
  void writeOutput();
  void suspend();
  std::optional<Key> readDecoded();
  Rendition renditionFor(const Cell& cell) const;

  bool active_ = false;
  bool colour_ = false;
  bool sixteen_ = false;
  int colourPairs_ = 0;
  std::unique_ptr<TerminalControls> controls_;
  std::unique_ptr<TerminalPainter> painter_;
  // The last frame shown, with its cursor (from 0).
  PaintedFrame frame_{};
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  long dropped_ = 0;  // keys read and dropped while the terminal was too small
  std::string output_;
  bool paintedSinceCurses_ = false;  // the cursor may not be where curses thinks
};

}  // namespace marola
