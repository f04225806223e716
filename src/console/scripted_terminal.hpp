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
// and <Enter> press Enter; <Esc>, <Bs>, <Up>, <Down>, <Left>, <Right>, <F1>
// press those keys; <Lt> and <Bar> type "<" and "|".  A "|" marks a point at
// which the keys before it have been typed ahead and the ones after it are
// typed later: discarding type-ahead drops keys up to the next "|".
class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() = default;
  explicit ScriptedTerminal(std::string_view script) { type(script); }

  ScriptedTerminal& type(std::string_view script);
  ScriptedTerminal& press(Key key);
  ScriptedTerminal& later();

  void show(const Screen&, int, int) override {}
  Key waitKey() override;
  std::optional<Key> pollKey() override;
  void discardKeys() override;

  bool finished() const { return script_.empty(); }

 private:
  struct Barrier {};
  std::deque<std::variant<Key, Barrier>> script_;
};

}  // namespace marola
