#include "oil/oil_fvf.hpp"

#include <cmath>
#include <limits>

#include "input/stored_values.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_compressibility.hpp"
#include "oil/range_checks.hpp"

namespace marola {

namespace {

constexpr double kBaseTemperature = 60;  // deg F, stock-tank conditions
constexpr const char* kRoutine = "oil formation vol. factor";

Diagnostic boNotComputable() {
  return problemDiagnostic(Problem::notComputable, Quantity::oilFvf, std::numeric_limits<float>::quiet_NaN(),
                           notComputableText(kRoutine, "Bo"));
}

}  // namespace

OilFvfCoefficients oilFvfCoefficients(float oilGravity) {
  if (oilGravity > kHeavyOilGravityLimit) return {0.000467, 1.1e-05, 1.337e-09};
  return {0.0004677, 1.751e-05, -1.811e-08};
}

SaturatedOilFvfResult saturatedOilFvf(float solutionGasOilRatio, float temperatureF, float oilGravity,
                                      float correctedGasGravity) {
  SaturatedOilFvfResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (correctedGasGravity == 0) return r;
  const OilFvfCoefficients k = oilFvfCoefficients(oilGravity);
  float dT = 0;
  float ratio = 0;
  if (!storeSingle(temperatureF - kBaseTemperature, dT)) return r;
  if (!storeSingle(static_cast<double>(oilGravity) / correctedGasGravity, ratio)) return r;
  const double bo = (dT * k.c2 * ratio + 1) + solutionGasOilRatio * (dT * k.c3 * ratio + k.c1);
  if (storeSingle(bo, r.oilFvf)) r.fault = Fault::none;
  return r;
}

OilFvfRsSlopeResult saturatedOilFvfRsSlope(float temperatureF, float oilGravity, float correctedGasGravity) {
  OilFvfRsSlopeResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (correctedGasGravity == 0) return r;
  const OilFvfCoefficients k = oilFvfCoefficients(oilGravity);
  const double slope =
      (temperatureF - kBaseTemperature) * k.c3 * (static_cast<double>(oilGravity) / correctedGasGravity) + k.c1;
  if (storeSingle(slope, r.slope)) r.fault = Fault::none;
  return r;
}

UndersaturatedOilFvfResult undersaturatedOilFvf(float bubblePointOilFvf, float compressibility,
                                                float bubblePointPressure, float pressure) {
  UndersaturatedOilFvfResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  const double exponent = (static_cast<double>(bubblePointPressure) - pressure) * compressibility;
  if (storeSingle(bubblePointOilFvf * std::exp(exponent), r.oilFvf)) r.fault = Fault::none;
  return r;
}

Result<SaturatedOilFvfStepResult> saturatedOilFvfStep(const SaturatedOilFvfInputs& in) {
  const SaturatedOilFvfResult bo =
      saturatedOilFvf(in.solutionGasOilRatio, in.temperature, in.oilGravity, in.correctedGasGravity);
  if (!bo.ok()) return boNotComputable();
  return SaturatedOilFvfStepResult{bo.oilFvf};
}

Result<CompressedOilFvfResult> compressedOilFvfStep(const CompressedOilFvfInputs& in) {
  if (auto d = undersaturatedPressureRangeCheck(in.pressure)) return std::move(*d);
  const auto co = undersaturatedCompressibilityStep(
      {.initialGasOilRatio = in.initialGasOilRatio,
       .temperature = in.temperature,
       .correctedGasGravity = in.correctedGasGravity,
       .oilGravity = in.oilGravity,
       .pressure = in.pressure});
  if (!co) return co.diagnostic();
  const UndersaturatedOilFvfResult bo = undersaturatedOilFvf(
      in.bubblePointOilFvf, co->undersaturatedOilCompressibility, in.bubblePointPressure, in.pressure);
  if (!bo.ok()) return boNotComputable();
  return CompressedOilFvfResult{co->undersaturatedOilCompressibility, bo.oilFvf};
}

Result<OilFvfStepResult> oilFvfStep(const OilFvfInputs& in) {
  OilFvfStepResult r;
  // The saturated correlation is evaluated at most at the bubble point.
  const OilFvfBranch branch = oilFvfBranch(in.pressure, in.bubblePointPressure);
  r.aboveBubblePoint = branch.aboveBubblePoint;
  const float pressure = branch.saturatedPressure;

  // At most at the bubble point the full check in plain mode picks the
  // ranges of the gas/oil-ratio mode (never the undersaturated ones), so the
  // gas/oil-ratio step's check is the option's check.
  if (auto d = gasOilRatioInto(r, gasOilRatioInputsOf(in, pressure))) {
    return std::move(*d);
  }

  const auto bo = saturatedOilFvfStep({.solutionGasOilRatio = r.solutionGasOilRatio,
                                       .temperature = in.temperature,
                                       .oilGravity = in.oilGravity,
                                       .correctedGasGravity = r.correctedGasGravity});
  if (!bo) return bo.diagnostic();
  r.saturatedOilFvf = bo->saturatedOilFvf;
  if (!r.aboveBubblePoint) {
    r.oilFvf = r.saturatedOilFvf;
    return r;
  }

  // Above the bubble point: compress the oil from its bubble-point volume.
  r.bubblePointOilFvf = r.saturatedOilFvf;
  const auto compressed = compressedOilFvfStep({.pressure = in.pressure,
                                                .bubblePointPressure = in.bubblePointPressure,
                                                .bubblePointOilFvf = r.bubblePointOilFvf,
                                                .initialGasOilRatio = in.initialGasOilRatio,
                                                .temperature = in.temperature,
                                                .correctedGasGravity = r.correctedGasGravity,
                                                .oilGravity = in.oilGravity});
  if (!compressed) return compressed.diagnostic();
  r.undersaturatedOilCompressibility = compressed->undersaturatedOilCompressibility;
  r.oilFvf = compressed->oilFvf;
  return r;
}

}  // namespace marola
