#pragma once

#include <cmath>

#include "gas/z_factor.hpp"

namespace marola {

// The grid over the whole valid range on which the solve is exercised:
// Tr 1.05 to 3 by 0.01 and Pr 0.01 to 29.99 by 0.01. Each value is the float
// of its integer step; the first Tr row uses the smallest float that the
// 1.05 bound admits, since the float nearest 1.05 lies just below it.
struct ZDomainGrid {
  static constexpr int kTrSteps = 196;   // 1.05 .. 3.00
  static constexpr int kPrSteps = 2999;  // 0.01 .. 29.99
  // step 0 .. kTrSteps - 1
  static float tr(int step) {
    float tr = static_cast<float>((105 + step) / 100.0);
    if (!reducedTemperatureInRange(tr)) tr = std::nextafter(tr, 4.0f);
    return tr;
  }
  // step 0 .. kPrSteps - 1
  static float pr(int step) { return static_cast<float>((1 + step) / 100.0); }
};

}  // namespace marola
