#pragma once

namespace marola {

// True when low <= value <= high, comparing the single-precision value with
// the double-precision bounds as they stand (neither is rounded); false for
// NaN. Written !(low <= x && x <= high) at a failing test, so NaN fails.
constexpr bool inClosedRange(float value, double low, double high) {
  return low <= value && value <= high;
}

}  // namespace marola
