#pragma once

#include <stdexcept>

#include "console/terminal.hpp"

namespace marola {

// The terminal does not suit the program (too small, not a terminal).
struct TerminalUnusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The real terminal, through curses: the screen model is drawn at the top
// left, keys are decoded to the codes the screens compare against. Waiting
// for a key sleeps in poll(); SIGINT, SIGTERM and SIGHUP wake the wait and
// end the run through Interrupted, so the terminal is restored on every way
// out.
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
  std::optional<Key> readDecoded();
  int attributeFor(const Cell& cell);

  bool active_ = false;
  bool colour_ = false;
  bool sixteen_ = false;
  Screen last_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  long dropped_ = 0;  // keys read and dropped while the terminal was too small
};

}  // namespace marola
