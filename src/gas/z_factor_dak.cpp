#include "gas/z_factor_dak.hpp"

#include <cmath>
#include <utility>

namespace marola {

namespace {

constexpr double kA1 = 0.3265;
constexpr double kA2 = -1.0700;
constexpr double kA3 = -0.5339;
constexpr double kA4 = 0.01569;
constexpr double kA5 = -0.05165;
constexpr double kA6 = 0.5475;
constexpr double kA7 = -0.7361;
constexpr double kA8 = 0.1844;
constexpr double kA9 = 0.1056;
constexpr double kA10 = 0.6134;
constexpr double kA11 = 0.7210;
constexpr const char* kMethod = "Dranchuk-Abou-Kassem";

}  // namespace

ZMethodSolve solveZDranchukAbouKassem(float reducedTemperature, float reducedPressure) {
  const double t = 1 / static_cast<double>(reducedTemperature);
  const double r1 = kA1 + kA2 * t + kA3 * t * t * t + kA4 * t * t * t * t + kA5 * t * t * t * t * t;
  const double r2 = 0.27 * reducedPressure * t;
  const double r3 = kA6 + kA7 * t + kA8 * t * t;
  const double r4 = kA9 * (kA7 * t + kA8 * t * t);
  const double r5 = kA10 * t * t * t;
  ZMethodSolve s = solveReducedDensity(static_cast<float>(r2), 0, std::numeric_limits<double>::infinity(),
                                       [&](double r) {
                                         const double r2nd = r * r;
                                         const double e = std::exp(-kA11 * r2nd);
                                         ZResidual z;
                                         z.value = 1 + r1 * r - r2 / r + r3 * r2nd - r4 * r2nd * r2nd * r +
                                                   r5 * r2nd * (1 + kA11 * r2nd) * e;
                                         z.slope = r1 + r2 / r2nd + 2 * r3 * r - 5 * r4 * r2nd * r2nd +
                                                   2 * r5 * r * e * (1 + kA11 * r2nd - kA11 * kA11 * r2nd * r2nd);
                                         return z;
                                       });
  if (!s.ok()) return s;
  const Computed<float> z = singlePrecision(r2 / s.reducedDensity);
  if (!z.ok()) return withFault(s, Fault::notConverged);
  s.zFactor = z.value;
  return s;
}

Result<ZMethodSolve> zFactorDranchukAbouKassemStep(const ZFactorInputs& in) {
  if (auto d = checkRange(kDranchukAbouKassemTemperatureRange, in.reducedTemperature)) return std::move(*d);
  if (auto d = checkRange(kDranchukAbouKassemPressureRange, in.reducedPressure)) return std::move(*d);
  ZMethodSolve s = solveZDranchukAbouKassem(in.reducedTemperature, in.reducedPressure);
  if (!s.ok()) return {zMethodNotConverged(kMethod, in.reducedPressure), s};
  return s;
}

}  // namespace marola
