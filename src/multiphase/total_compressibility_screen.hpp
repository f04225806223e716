#pragma once

#include "input/session.hpp"
#include "multiphase/total_compressibility.hpp"

namespace marola {

// Main-menu option 15: the fifteen entries, the saturations normalized
// (with a warning when they do not add up to 100), then the rock, oil, gas
// and brine compressibilities through their cores, every one silent, and
// the result line. Messages that this option prints itself name property
// 15. showResults is back as it came on every path.
void totalCompressibilityScreen(Session& s);

}  // namespace marola
