#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "console/screen.hpp"

namespace marola {

// One key as the program sees it: an ordinary key with its character code,
// or an extended key (arrows and the like) with its PC scan code.
struct Key {
  bool extended = false;
  unsigned char code = 0;

  static constexpr unsigned char kEnter = 13;
  static constexpr unsigned char kEscape = 27;
  static constexpr unsigned char kBackspace = 8;
  static constexpr unsigned char kUpScan = 72;
  static constexpr unsigned char kDownScan = 80;

  static Key ordinary(unsigned char c) { return Key{false, c}; }
  static Key ext(unsigned char scan) { return Key{true, scan}; }
  static Key up() { return ext(kUpScan); }
  static Key down() { return ext(kDownScan); }
  static Key enter() { return ordinary(kEnter); }
  static Key escape() { return ordinary(kEscape); }
  static Key backspace() { return ordinary(kBackspace); }

  bool isUp() const { return extended && code == kUpScan; }
  bool isDown() const { return extended && code == kDownScan; }
  bool isOrdinary(unsigned char c) const { return !extended && code == c; }

  bool operator==(const Key&) const = default;
};

// The keyboard has gone away (terminal closed, end of input): the run ends.
struct InputClosed : std::runtime_error {
  InputClosed() : std::runtime_error("input closed") {}
};

// A terminating signal arrived while the program waited for a key.
struct Interrupted : std::runtime_error {
  explicit Interrupted(int sig) : std::runtime_error("interrupted"), signal(sig) {}
  int signal;
};

// What a console needs from the outside world: a place to show the screen
// model and a keyboard. The real backend draws with curses; the scripted one
// feeds keys to tests.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Show the screen model with the cursor (called before every wait for a
  // key). The cursor column may be 81 after a print that filled a row.
  virtual void show(const Screen& screen, int cursorRow, int cursorColumn) = 0;
  // Wait for the next key. Throws InputClosed when no key can come any more.
  virtual Key waitKey() = 0;
  // A key already waiting, or nothing.
  virtual std::optional<Key> pollKey() = 0;
  // Drop every key that is waiting.
  virtual void discardKeys() = 0;
};

}  // namespace marola
