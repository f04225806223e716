#pragma once

#include "input/session.hpp"

namespace marola {

// The title screen, then the display options that set the colour scheme:
// monochrome, the preset colours, or eight colour numbers of the user's own.
// Returns with a cleared screen.
void titleAndDisplayOptions(Session& s);

}  // namespace marola
