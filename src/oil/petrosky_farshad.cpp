#include "oil/petrosky_farshad.hpp"

#include <cmath>

namespace marola {

namespace {

constexpr Computed<float> kNone{{Fault::notComputable}, 0};

// 4.561e-05 T^1.3911 - 7.916e-04 API^1.5410 (the bubble point's X; the
// gas/oil ratio's is its negative).
double temperatureGravityTerm(float temperature, float oilGravity) {
  return 4.561e-05 * std::pow(static_cast<double>(temperature), 1.3911) -
         7.916e-04 * std::pow(static_cast<double>(oilGravity), 1.5410);
}

}  // namespace

Computed<float> petroskyFarshadBubblePoint(const SaturatedOilBubblePointInputs& in) {
  if (!(in.gasGravity > 0)) return kNone;
  const double x = temperatureGravityTerm(in.temperature, in.oilGravity);
  const double term = std::pow(static_cast<double>(in.initialGasOilRatio), 0.5774) /
                      std::pow(static_cast<double>(in.gasGravity), 0.8439) * std::pow(10.0, x);
  return saturatedOilValue(112.727 * (term - 12.340), true);
}

Computed<float> petroskyFarshadGasOilRatio(const SaturatedOilGasOilRatioInputs& in) {
  const double x = -temperatureGravityTerm(in.temperature, in.oilGravity);
  const double base =
      (in.pressure / 112.727 + 12.340) * std::pow(static_cast<double>(in.gasGravity), 0.8439) * std::pow(10.0, x);
  if (!(base >= 0)) return kNone;
  return saturatedOilValue(std::pow(base, 1.73184), false);
}

Computed<float> petroskyFarshadOilFvf(const SaturatedOilFvfOfRsInputs& in) {
  const double base = std::pow(static_cast<double>(in.solutionGasOilRatio), 0.3738) *
                          std::pow(static_cast<double>(in.gasGravity), 0.2914) /
                          std::pow(oilSpecificGravity(in.oilGravity), 0.6265) +
                      0.24626 * std::pow(static_cast<double>(in.temperature), 0.5371);
  if (!(base >= 0)) return kNone;
  return saturatedOilValue(1.0113 + 7.2046e-05 * std::pow(base, 3.0936), true);
}

Result<SaturatedOilBubblePointResult> petroskyFarshadBubblePointStep(const SaturatedOilBubblePointInputs& in) {
  return saturatedBubblePointStepOf(kPetroskyFarshadRanges, "Petrosky-Farshad", petroskyFarshadBubblePoint, in);
}

Result<SaturatedOilGasOilRatioResult> petroskyFarshadGasOilRatioStep(const SaturatedOilGasOilRatioInputs& in) {
  return saturatedGasOilRatioStepOf(kPetroskyFarshadRanges, "Petrosky-Farshad", petroskyFarshadGasOilRatio, in);
}

Result<SaturatedOilFvfOfRsResult> petroskyFarshadOilFvfStep(const SaturatedOilFvfOfRsInputs& in) {
  return saturatedOilFvfOfRsStepOf(kPetroskyFarshadRanges, "Petrosky-Farshad", petroskyFarshadOilFvf, in);
}

}  // namespace marola
