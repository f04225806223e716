#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>
#include <variant>

#include "console/terminal.hpp"

namespace marola {

// The script ran out of keys while the program still waited for one.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the program waited for a key after the script's last one") {}
};

// A terminal for tests: keys come from a script, the screen stays in memory.
//
// Script text: ordinary characters are typed as they stand; "\r" or "\n"
// and <Enter> press Enter; <Esc>, <Bs>, <Up>, <Down>, <Left>, <Right>,
// <Home>, <End>, <F1> press those keys; <Lt> and <Bar> type "<" and "|".  A
// "|" marks a point at which the keys before it have been typed ahead and the
// ones after it are typed later: discarding type-ahead drops keys up to the
// next "|".
//
// The character Esc itself ("\x1b") is what a terminal sends: it and the
// characters after it, up to the next "|", "<" or the end of the text, arrive
// at once, as the bytes of an escape sequence do ("\x1b[4~" is End sent by a
// terminal whose description curses lacks). They are decoded as the real
// terminal decodes them: a sequence is dropped whole. <Esc> is the Esc key
// pressed on its own.
class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;
  explicit ScriptedTerminal(std::string_view script) { type(script); }

  ScriptedTerminal& type(std::string_view script);
  // `atOnce`: the key arrives together with the one before it.
  ScriptedTerminal& press(Key key, bool atOnce = false);
  ScriptedTerminal& later();

  void show(const Screen&, int, int) override {}
  Key waitKey() override;
  std::optional<Key> pollKey() override;
  void discardKeys() override;

  bool finished() const { return script_.empty(); }

 private:
  struct Pressed {
    Key key;
    bool atOnce = false;
  };
  struct Barrier {};
  // The next key, escape sequences dropped; nothing when a barrier or the
  // end comes first.
  std::optional<Key> takeKey();
  int takeAtOnce();
  std::deque<std::variant<Pressed, Barrier>> script_;
};

}  // namespace marola
