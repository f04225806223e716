#pragma once

#include "input/session.hpp"

namespace marola {

using OptionScreen = void (*)(Session&);

// Draws the twenty-option menu on a cleared screen.
void drawMainMenu(Session& s);

// One pass of the menu loop: draw, read an option, run it, maybe ask the
// "Back in Main Menu" question. Returns false once the user has chosen to
// leave (the farewell line is then on the screen).
bool mainMenuPass(Session& s);

// The whole run after the terminal is up: start-up, title and display
// options, then menu passes until exit.
void runMarola(Session& s);

// Clears the screen and prints the farewell line.
void exitSequence(Session& s);

}  // namespace marola
