#pragma once

#include <functional>
#include <optional>

#include "input/session.hpp"
#include "water/gas_water_ratio.hpp"

namespace marola {

// Menu option 13, and the water range message and input loop that the water
// compressibility and the total compressibility reuse.

// ---- Water range messages ---------------------------------------------------

// A water range diagnostic as the screens print it: an empty line, errorFlag
// 1, the error foreground, the lines of its text, then standard foreground 2.
// Does not wait.
void showWaterRangeMessage(Session& s, const Diagnostic& d);

// The water input loop: the form for "Pressure ", "T    " and "Salt
// concen. " (silently), saltWeightPercent from the salt content, errorFlag 0
// and `check`, until it passes; a failure shows its message and waits for
// its prompt, then the form comes back.
void readWaterInputs(Session& s, const std::function<std::optional<Diagnostic>()>& check);

// Main-menu option 13: gas/water ratio.
void gasWaterRatioScreen(Session& s);

}  // namespace marola
