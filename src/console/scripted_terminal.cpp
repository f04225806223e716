/*
 * Turns script text into a queue of key presses and barriers, then serves it as keyboard input.
 * type() fills the queue through press() and later(); waitKey() and pollKey() take from its front
 * through takeKey(), which also decodes escape sequences. A barrier separates keys already typed
 * from later ones: waitKey() steps over it, pollKey() uses it up to report no key, and
 * discardKeys() stops after it.
 */
#include "console/scripted_terminal.hpp"

#include <string>

namespace marola {

namespace {

Key namedKey(std::string_view name) {
  if (name == "Enter") return Key::enter();
  if (name == "Esc") return Key::escape();
  if (name == "Bs") return Key::backspace();
  if (name == "Up") return Key::up();
  if (name == "Down") return Key::down();
  if (name == "Left") return Key::left();
  if (name == "Right") return Key::right();
  if (name == "Home") return Key::home();
  if (name == "End") return Key::end();
  if (name == "F1") return Key::function(1);
  if (name == "Lt") return Key::ordinary('<');
  if (name == "Bar") return Key::ordinary('|');
  // Names are case-sensitive, so a misspelt or empty one throws here instead of being typed as
  // text.
  throw std::invalid_argument("unknown key name in script: <" + std::string(name) + ">");
}

}  // namespace

ScriptedTerminal& ScriptedTerminal::type(std::string_view script) {
  bool atOnce = false;  // inside the bytes that follow a raw Esc
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c == '|') {
      atOnce = false;
      later();
    } else if (c == '<') {
      atOnce = false;
      std::size_t close = script.find('>', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed < in script");
      press(namedKey(script.substr(i + 1, close - i - 1)));
      i = close;
    } else if (c == static_cast<char>(Key::kEscape)) {
      // The first Esc of a burst is queued with atOnce false, a later one in the same burst with
      // true.
      press(Key::escape(), atOnce);
      atOnce = true;
    } else if (c == '\r' || c == '\n') {
      press(Key::enter(), atOnce);
    } else {
      press(Key::ordinary(static_cast<unsigned char>(c)), atOnce);
    }
  }
  return *this;
}

ScriptedTerminal& ScriptedTerminal::press(Key key, bool atOnce) {
  script_.emplace_back(Pressed{key, atOnce});
  return *this;
}

ScriptedTerminal& ScriptedTerminal::later() {
  script_.emplace_back(Barrier{});
  return *this;
}

int ScriptedTerminal::takeAtOnce() {
  if (script_.empty() || !std::holds_alternative<Pressed>(script_.front())) return -1;
  const Pressed& p = std::get<Pressed>(script_.front());
  // An extended key has a scan code, not an input byte, so it ends the sequence and stays queued.
  if (!p.atOnce || p.key.extended) return -1;
  int code = p.key.code;
  script_.pop_front();
  return code;
}

std::optional<Key> ScriptedTerminal::takeKey() {
  while (!script_.empty() && std::holds_alternative<Pressed>(script_.front())) {
    Key key = std::get<Pressed>(script_.front()).key;
    script_.pop_front();
    if (!key.isOrdinary(Key::kEscape)) return key;
    AfterEscape after = readAfterEscape([this] { return takeAtOnce(); });
    // The pending code goes back with atOnce false, as a key in its own right. For Esc then "x",
    // this call returns Esc and the next returns "x".
    if (after.pending >= 0) script_.emplace_front(Pressed{Key::ordinary(static_cast<unsigned char>(after.pending)), false});
    if (!after.sequence) return key;
  }
  return std::nullopt;
}

Key ScriptedTerminal::waitKey() {
  for (;;) {
    while (!script_.empty() && std::holds_alternative<Barrier>(script_.front())) script_.pop_front();
    if (script_.empty()) throw ScriptExhausted();
    // takeKey() gives nothing when a dropped sequence was all that stood before a barrier or the
    // end, so the loop looks again.
    if (std::optional<Key> key = takeKey()) return *key;
  }
}

std::optional<Key> ScriptedTerminal::pollKey() {
  if (script_.empty()) throw ScriptExhausted();
  if (std::holds_alternative<Barrier>(script_.front())) {
    script_.pop_front();  // nothing waits now; the next keys come later
    return std::nullopt;
  }
  return takeKey();
}

void ScriptedTerminal::discardKeys() {
  while (!script_.empty() && std::holds_alternative<Pressed>(script_.front())) script_.pop_front();
  // Only one barrier goes: "ab|c" leaves "c" waiting. An empty script is left alone and does not
  // throw.
  if (!script_.empty()) script_.pop_front();
}

}  // namespace marola
