#include "gas/z_factor_hall_yarborough.hpp"

#include <cmath>
#include <utility>

namespace marola {

namespace {

constexpr const char* kMethod = "Hall-Yarborough";
// The first iterate stays this far below y = 1, where F has its pole.
constexpr double kLargestStartingDensity = 0.9;

}  // namespace

ZMethodSolve solveZHallYarborough(float reducedTemperature, float reducedPressure) {
  const double t = 1 / static_cast<double>(reducedTemperature);
  const double a = 0.06125 * t * std::exp(-1.2 * (1 - t) * (1 - t));
  const double b = 14.76 * t - 9.76 * t * t + 4.58 * t * t * t;
  const double c = 90.7 * t - 242.2 * t * t + 42.4 * t * t * t;
  const double d = 2.18 + 2.82 * t;
  const double apr = a * reducedPressure;
  const double start = apr < kLargestStartingDensity ? apr : kLargestStartingDensity;
  ZMethodSolve s = solveReducedDensity(static_cast<float>(start), 0, 1, [&](double y) {
    const double y2 = y * y;
    const double y3 = y2 * y;
    const double y4 = y2 * y2;
    const double u = 1 - y;
    ZResidual f;
    f.value = -apr + (y + y2 + y3 - y4) / (u * u * u) - b * y2 + c * std::pow(y, d);
    f.slope = (1 + 4 * y + 4 * y2 - 4 * y3 + y4) / (u * u * u * u) - 2 * b * y + c * d * std::pow(y, d - 1);
    return f;
  });
  if (!s.ok()) return s;
  const Computed<float> z = singlePrecision(apr / s.reducedDensity);
  if (!z.ok()) return withFault(s, Fault::notConverged);
  s.zFactor = z.value;
  return s;
}

Result<ZMethodSolve> zFactorHallYarboroughStep(const ZFactorInputs& in) {
  if (auto d = checkRange(kHallYarboroughTemperatureRange, in.reducedTemperature)) return std::move(*d);
  if (auto d = checkRange(kHallYarboroughPressureRange, in.reducedPressure)) return std::move(*d);
  ZMethodSolve s = solveZHallYarborough(in.reducedTemperature, in.reducedPressure);
  if (!s.ok()) return {zMethodNotConverged(kMethod, in.reducedPressure), s};
  return s;
}

}  // namespace marola
