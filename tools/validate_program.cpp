#include "validate_program.hpp"

#include <cmath>

#include "gas/z_factor.hpp"

namespace marola::validation {

std::optional<double> programZ(double reducedTemperature, double reducedPressure) {
  float tr = static_cast<float>(reducedTemperature);
  if (!reducedTemperatureInRange(tr) && reducedTemperature >= kMinReducedTemperature) tr = std::nextafter(tr, 4.0f);
  const float pr = static_cast<float>(reducedPressure);
  if (!reducedTemperatureInRange(tr) || !reducedPressureInRange(pr)) return std::nullopt;
  const ZSolve z = solveZ(tr, pr);
  if (!z.converged) return std::nullopt;
  return z.zFactor;
}

std::optional<WaterModels> programWaterModels() { return std::nullopt; }

}  // namespace marola::validation
