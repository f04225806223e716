#include "gas/sutton.hpp"

#include <utility>

namespace marola {

PseudoCriticalResult suttonPseudoCritical(const PseudoCriticalInputs& in) {
  PseudoCriticalResult r = hydrocarbonPart(in);
  if (!(1 - static_cast<double>(r.nonHydrocarbonFraction) > 0)) return r;  // rejected by moleFractionRefusal
  const double gh = r.hydrocarbonGravity;
  const double gh2 = r.hydrocarbonGravitySquared;
  r.hcPseudoCriticalTemperature = static_cast<float>(169.2 + 349.5 * gh - 74.0 * gh2);
  r.hcPseudoCriticalPressure = static_cast<float>(756.8 - 131.0 * gh - 3.6 * gh2);
  mixAndCorrect(r, in);
  return r;
}

Result<PseudoCriticalResult> suttonPseudoCriticalStep(const PseudoCriticalInputs& in) {
  if (auto d = moleFractionRefusal(in)) return std::move(*d);
  if (auto d = hydrocarbonGravityRefusal(in)) return std::move(*d);
  if (auto d = checkRange(kSuttonGasGravityRange, in.gasGravity)) return std::move(*d);
  PseudoCriticalResult r = suttonPseudoCritical(in);
  if (auto d = correctionRefusal(r, in)) return std::move(*d);
  return r;
}

}  // namespace marola
