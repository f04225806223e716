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
  if (name == "Left") return Key::ext(75);
  if (name == "Right") return Key::ext(77);
  if (name == "F1") return Key::ext(59);
  if (name == "Lt") return Key::ordinary('<');
  if (name == "Bar") return Key::ordinary('|');
  throw std::invalid_argument("unknown key name in script: <" + std::string(name) + ">");
}

}  // namespace

ScriptedTerminal& ScriptedTerminal::type(std::string_view script) {
  for (std::size_t i = 0; i < script.size(); ++i) {
    char c = script[i];
    if (c == '|') {
      later();
    } else if (c == '\r' || c == '\n') {
      press(Key::enter());
    } else if (c == '<') {
      std::size_t close = script.find('>', i);
      if (close == std::string_view::npos) throw std::invalid_argument("unclosed < in script");
      press(namedKey(script.substr(i + 1, close - i - 1)));
      i = close;
    } else {
      press(Key::ordinary(static_cast<unsigned char>(c)));
    }
  }
  return *this;
}

ScriptedTerminal& ScriptedTerminal::press(Key key) {
  script_.emplace_back(key);
  return *this;
}

ScriptedTerminal& ScriptedTerminal::later() {
  script_.emplace_back(Barrier{});
  return *this;
}

Key ScriptedTerminal::waitKey() {
  while (!script_.empty() && std::holds_alternative<Barrier>(script_.front())) script_.pop_front();
  if (script_.empty()) throw ScriptExhausted();
  Key key = std::get<Key>(script_.front());
  script_.pop_front();
  return key;
}

std::optional<Key> ScriptedTerminal::pollKey() {
  if (script_.empty()) throw ScriptExhausted();
  if (std::holds_alternative<Barrier>(script_.front())) {
    script_.pop_front();  // nothing waits now; the next keys come later
    return std::nullopt;
  }
  Key key = std::get<Key>(script_.front());
  script_.pop_front();
  return key;
}

void ScriptedTerminal::discardKeys() {
  while (!script_.empty() && std::holds_alternative<Key>(script_.front())) script_.pop_front();
  if (!script_.empty()) script_.pop_front();
}

}  // namespace marola
