#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/scripted_terminal.hpp"
#include "input/session.hpp"

namespace marola::testing {

// The screen as text: 25 rows of 80 characters, each ending in "|" so that
// trailing spaces show.
std::string screenText(const Screen& screen);
// Rows first..last only.
std::string screenText(const Screen& screen, int first, int last);
// Rows from `first` down, as many as `expected` holds (rows as screenText
// gives them), to be compared with it.
std::string screenTextLike(const Screen& screen, int first, std::string_view expected);

// The colours of the screen, one letter a cell, aligned with screenText.
// The legend that precedes the rows names each letter's foreground and
// background, letters given in order of first appearance: "a=15/6 b=14/0".
std::string screenColours(const Screen& screen, int first = 1, int last = Screen::kRows);

// The text of one row without its trailing spaces.
std::string rowText(const Screen& screen, int row);

// A fresh session over a scripted terminal.
struct ScriptedSession {
  explicit ScriptedSession(std::string_view script = {}) : terminal(script), session(terminal) {}
  ScriptedTerminal terminal;
  Session session;
  Screen& screen() { return session.console.screen(); }
};

}  // namespace marola::testing
