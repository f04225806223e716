#include "oil/glaso.hpp"

#include <cmath>
#include <utility>

namespace marola {

namespace {

constexpr Computed<float> kNone{{Fault::notComputable}, 0};

}  // namespace

Computed<float> glasoBubblePoint(const SaturatedOilBubblePointInputs& in) {
  if (!(in.gasGravity > 0) || !(in.temperature > 0) || !(in.oilGravity > 0)) return kNone;
  const double f = std::pow(static_cast<double>(in.initialGasOilRatio) / in.gasGravity, 0.816) *
                   std::pow(static_cast<double>(in.temperature), 0.172) /
                   std::pow(static_cast<double>(in.oilGravity), 0.989);
  if (!(f > 0)) return kNone;
  const double logF = std::log10(f);
  return saturatedOilValue(std::pow(10.0, 1.7669 + 1.7447 * logF - 0.30218 * logF * logF), true);
}

Computed<float> glasoGasOilRatio(const SaturatedOilGasOilRatioInputs& in) {
  if (!(in.pressure > 0) || !(in.temperature > 0) || !(in.oilGravity > 0)) return kNone;
  const double root = 14.1811 - 3.3093 * std::log10(static_cast<double>(in.pressure));
  if (!(root >= 0)) return kNone;
  const double f = std::pow(10.0, 2.8869 - std::sqrt(root));
  const double base = std::pow(static_cast<double>(in.oilGravity), 0.989) /
                      std::pow(static_cast<double>(in.temperature), 0.172) * f;
  return saturatedOilValue(in.gasGravity * std::pow(base, 1.2255), false);
}

Computed<float> glasoOilFvf(const SaturatedOilFvfOfRsInputs& in) {
  const double gravityRatio = in.gasGravity / oilSpecificGravity(in.oilGravity);
  if (!(gravityRatio >= 0)) return kNone;
  const double b = in.solutionGasOilRatio * std::pow(gravityRatio, 0.526) + 0.968 * in.temperature;
  if (!(b > 0)) return kNone;
  const double logB = std::log10(b);
  return saturatedOilValue(1 + std::pow(10.0, -6.58511 + 2.91329 * logB - 0.27683 * logB * logB), true);
}

Computed<float> glasoDeadOilViscosity(const DeadOilViscosityInputs& in) {
  if (!(in.temperature > 0) || !(in.oilGravity > 1)) return kNone;
  const double t = in.temperature;
  const double a = 10.313 * std::log10(t) - 36.447;
  return saturatedOilValue(3.141e10 * std::pow(t, -3.444) * std::pow(std::log10(static_cast<double>(in.oilGravity)), a),
                           false);
}

Result<SaturatedOilBubblePointResult> glasoBubblePointStep(const SaturatedOilBubblePointInputs& in) {
  return saturatedBubblePointStepOf(kGlasoRanges, "Glaso", glasoBubblePoint, in);
}

Result<SaturatedOilGasOilRatioResult> glasoGasOilRatioStep(const SaturatedOilGasOilRatioInputs& in) {
  return saturatedGasOilRatioStepOf(kGlasoRanges, "Glaso", glasoGasOilRatio, in);
}

Result<SaturatedOilFvfOfRsResult> glasoOilFvfStep(const SaturatedOilFvfOfRsInputs& in) {
  return saturatedOilFvfOfRsStepOf(kGlasoRanges, "Glaso", glasoOilFvf, in);
}

Result<DeadOilViscosityStepResult> glasoDeadOilViscosityStep(const DeadOilViscosityInputs& in) {
  return deadOilViscosityStepOf(kGlasoDeadOilRanges, "Glaso dead oil viscosity", glasoDeadOilViscosity, in);
}

}  // namespace marola
