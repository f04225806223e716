/*
 * Supplies the start colours and turns stored entries into whole colour numbers.
 */
#include "console/colour_scheme.hpp"

#include <cmath>

namespace marola {

ColourScheme ColourScheme::preset() {
  ColourScheme s;
  s.standardForeground1 = 14;
  s.standardBackground1 = 0;
  s.standardForeground2 = 15;
  s.standardBackground2 = 6;
  s.errorForeground = 12;
  s.errorBackground = 2;
  s.warningForeground = 10;
  s.warningBackground = 9;
  return s;
}

int applyColour(float entry, int limit, int fallback) {
  double rounded = std::round(static_cast<double>(entry));  // half away from zero
  // The test is negated so that NaN, which fails both comparisons, also takes the fallback; with
  // limit 15, 15.4 gives 15 and 15.5 the fallback.
  if (!(0.0 <= rounded && rounded <= limit)) return fallback;
  return static_cast<int>(rounded);
}

}  // namespace marola
