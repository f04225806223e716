#include "oil/standing.hpp"

#include <cmath>

namespace marola {

Computed<float> standingBubblePoint(const SaturatedOilBubblePointInputs& in) {
  if (!(in.gasGravity > 0) || !(in.initialGasOilRatio >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  const double a = 0.00091 * in.temperature - 0.0125 * in.oilGravity;
  const double ratio = static_cast<double>(in.initialGasOilRatio) / in.gasGravity;
  return saturatedOilValue(18.2 * (std::pow(ratio, 0.83) * std::pow(10.0, a) - 1.4), true);
}

Computed<float> standingGasOilRatio(const SaturatedOilGasOilRatioInputs& in) {
  const double x = 0.0125 * in.oilGravity - 0.00091 * in.temperature;
  const double base = (in.pressure / 18.2 + 1.4) * std::pow(10.0, x);
  if (!(base >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  return saturatedOilValue(in.gasGravity * std::pow(base, 1.2048), false);
}

Computed<float> standingOilFvf(const SaturatedOilFvfOfRsInputs& in) {
  const double gravityRatio = in.gasGravity / oilSpecificGravity(in.oilGravity);
  if (!(gravityRatio >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  const double base = in.solutionGasOilRatio * std::sqrt(gravityRatio) + 1.25 * in.temperature;
  if (!(base >= 0)) return withFault(Computed<float>{}, Fault::notComputable);
  return saturatedOilValue(0.9759 + 0.00012 * std::pow(base, 1.2), true);
}

Result<SaturatedOilBubblePointResult> standingBubblePointStep(const SaturatedOilBubblePointInputs& in) {
  return saturatedBubblePointStepOf(kStandingRanges, "Standing", standingBubblePoint, in);
}

Result<SaturatedOilGasOilRatioResult> standingGasOilRatioStep(const SaturatedOilGasOilRatioInputs& in) {
  return saturatedGasOilRatioStepOf(kStandingRanges, "Standing", standingGasOilRatio, in);
}

Result<SaturatedOilFvfOfRsResult> standingOilFvfStep(const SaturatedOilFvfOfRsInputs& in) {
  return saturatedOilFvfOfRsStepOf(kStandingRanges, "Standing", standingOilFvf, in);
}

}  // namespace marola
