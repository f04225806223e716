/*
 * Builds the lists of range notes that several functions' documentation shares, each returned as a
 * fresh vector that the caller may extend.
 */
#include "functions.hpp"

namespace marola::python {

std::vector<RangeNote> zRanges(std::string_view formed) {
  return {{kZFactorRanges[0], formed}, {kZFactorRanges[1], "Pr = P / Pc"}, {kZFactorRanges[2], "Pr = P / Pc"}};
}

std::vector<RangeNote> vazquezBeggsRanges(bool withPressure) {
  std::vector<RangeNote> r{kSeparatorTemperatureRange, kSeparatorPressureRange, kOilGravityRange,
                           {kLightOilGasGravityRange, kLightOil}, {kHeavyOilGasGravityRange, kHeavyOil}};
  if (withPressure) {
    r.push_back({kLightOilPressureRange, kLightOil});
    r.push_back({kHeavyOilPressureRange, kHeavyOil});
  }
  return r;
}

// Taking `a` by value leaves the caller's list unchanged, and a temporary is moved in rather than
// copied.
std::vector<RangeNote> plus(std::vector<RangeNote> a, const std::vector<RangeNote>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace marola::python
