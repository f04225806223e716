#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "console/screen.hpp"

namespace marola {

// One key as the program sees it: an ordinary key with its character code,
// or an extended key (arrows and the like) with its PC scan code. Every key
// code the program knows is named here.
struct Key {
  bool extended = false;
  unsigned char code = 0;

  // Ordinary control keys.
  static constexpr unsigned char kBackspace = 8;
  static constexpr unsigned char kEnter = 13;
  static constexpr unsigned char kEscape = 27;
  static constexpr unsigned char kDelete = 127;  // what many terminals send for Backspace

  // Scan codes of the extended keys.
  static constexpr unsigned char kUnknownScan = 0;  // a function key without a code of its own
  static constexpr unsigned char kF1Scan = 59;      // F1 to F10 are 59 to 68
  static constexpr unsigned char kHomeScan = 71;
  static constexpr unsigned char kUpScan = 72;
  static constexpr unsigned char kPageUpScan = 73;
  static constexpr unsigned char kLeftScan = 75;
  static constexpr unsigned char kRightScan = 77;
  static constexpr unsigned char kEndScan = 79;
  static constexpr unsigned char kDownScan = 80;
  static constexpr unsigned char kPageDownScan = 81;
  static constexpr unsigned char kInsertScan = 82;

  static constexpr Key ordinary(unsigned char c) { return Key{false, c}; }
  static constexpr Key ext(unsigned char scan) { return Key{true, scan}; }
  static constexpr Key up() { return ext(kUpScan); }
  static constexpr Key down() { return ext(kDownScan); }
  static constexpr Key left() { return ext(kLeftScan); }
  static constexpr Key right() { return ext(kRightScan); }
  static constexpr Key home() { return ext(kHomeScan); }
  static constexpr Key end() { return ext(kEndScan); }
  // F1 to F10 for n = 1 to 10.
  static constexpr Key function(int n) { return ext(static_cast<unsigned char>(kF1Scan + n - 1)); }
  static constexpr Key enter() { return ordinary(kEnter); }
  static constexpr Key escape() { return ordinary(kEscape); }
  static constexpr Key backspace() { return ordinary(kBackspace); }

  bool isUp() const { return extended && code == kUpScan; }
  bool isDown() const { return extended && code == kDownScan; }
  bool isOrdinary(unsigned char c) const { return !extended && code == c; }

  bool operator==(const Key&) const = default;
};

// What follows an Esc that the terminal's key decoding left undecoded. A
// terminal whose description does not match the one in use (TERM wrong)
// sends Home as Esc [ 1 ~ or End as Esc O F, which would otherwise arrive as
// an Esc and ordinary keys.
struct AfterEscape {
  bool sequence = false;  // an escape sequence was read to its end: drop it with its Esc
  int pending = -1;       // a code read that is a key of its own, to deliver next (-1: none)
};

// Reads what follows an Esc. `next()` gives the next input code that
// arrives at once (within the escape delay), or -1 when none does. A control
// sequence, Esc [ or Esc O, then parameter bytes 0-9 : ; < = > ?,
// intermediate bytes (blank to /) and one final byte @ to ~, is read to its
// end (the Linux console's Esc [ [ A counts as one). Anything else after the
// Esc is no sequence: the Esc is a key of its own and the code is pending.
// A sequence cut short by a code that cannot belong to it leaves that code
// pending; one cut short by silence is dropped as far as it came.
template <class Next>
AfterEscape readAfterEscape(Next&& next) {
  constexpr int kLongest = 32;  // a runaway sequence ends here
  AfterEscape result;
  int introducer = next();
  if (introducer != '[' && introducer != 'O') {
    result.pending = introducer;
    return result;
  }
  result.sequence = true;
  bool firstByte = true;
  for (int read = 0; read < kLongest; ++read) {
    int code = next();
    if (code < 0) return result;
    if (firstByte && introducer == '[' && code == '[') {  // Esc [ [ A: one more final byte
      firstByte = false;
      int final = next();
      if (final >= 0 && !(0x40 <= final && final <= 0x7e)) result.pending = final;
      return result;
    }
    firstByte = false;
    if (0x40 <= code && code <= 0x7e) return result;  // the final byte
    if (0x20 <= code && code <= 0x3f) continue;         // parameter or intermediate byte
    result.pending = code;
    return result;
  }
  return result;
}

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
