#include "oil/oil_compressibility.hpp"

#include <limits>

#include "gas/gas_fvf.hpp"
#include "gas/pseudo_critical.hpp"
#include "input/stored_values.hpp"
#include "oil/bubble_point.hpp"
#include "oil/oil_fvf.hpp"
#include "oil/range_checks.hpp"

namespace marola {

namespace {

constexpr double kBarrelsPerCubicFoot = 0.178;
constexpr const char* kRoutine = "oil compressibility";
constexpr float kNoValue = std::numeric_limits<float>::quiet_NaN();

Diagnostic coNotComputable() {
  return problemDiagnostic(Problem::notComputable, Quantity::oilCompressibility, kNoValue,
                           notComputableText(kRoutine, "co"));
}

}  // namespace

CompressibilityResult undersaturatedOilCompressibility(float initialGasOilRatio, float temperatureF,
                                                       float correctedGasGravity, float oilGravity, float pressure) {
  CompressibilityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (pressure == 0) return r;
  // Every product in double: an integer coefficient times a float would be
  // rounded to single precision before it joins a sum that can nearly cancel.
  const double numerator = -1433.0 + 5.0 * initialGasOilRatio + 17.2 * temperatureF -
                           1180.0 * correctedGasGravity + 12.61 * oilGravity;
  if (storeSingle(numerator / (pressure * 100000.0), r.compressibility)) r.fault = Fault::none;
  return r;
}

float gasFvfInBarrels(float gasFvf) { return toSingle(kBarrelsPerCubicFoot * gasFvf); }

CompressibilityResult saturatedOilCompressibility(float gasFvfBbl, float oilFvfRsSlope, float gasOilRatioSlope,
                                                  float saturatedOilFvf) {
  CompressibilityResult r;
  r.fault = Fault::notComputable;  // until every step has a finite result
  if (saturatedOilFvf == 0) return r;
  const double co = (static_cast<double>(gasFvfBbl) - oilFvfRsSlope) * gasOilRatioSlope / saturatedOilFvf;
  if (storeSingle(co, r.compressibility)) r.fault = Fault::none;
  return r;
}

Result<UndersaturatedCompressibilityResult> undersaturatedCompressibilityStep(
    const UndersaturatedCompressibilityInputs& in) {
  const CompressibilityResult co = undersaturatedOilCompressibility(in.initialGasOilRatio, in.temperature,
                                                                    in.correctedGasGravity, in.oilGravity,
                                                                    in.pressure);
  if (co.ok()) return UndersaturatedCompressibilityResult{co.compressibility};
  if (in.pressure == 0) {
    return problemDiagnostic(Problem::zeroDivisor, Quantity::pressure, in.pressure,
                             zeroDivisorText(kRoutine, "Pressure"));
  }
  return coNotComputable();
}

Result<SaturatedCompressibilityResult> saturatedCompressibilityStep(const SaturatedCompressibilityInputs& in) {
  SaturatedCompressibilityResult r;
  r.gasFvfBbl = gasFvfInBarrels(in.gasFvf);

  if (auto d = gasOilRatioInto(r, gasOilRatioInputsOf(in, in.pressure))) {
    return std::move(*d);
  }

  const OilFvfRsSlopeResult slope = saturatedOilFvfRsSlope(in.temperature, in.oilGravity, r.correctedGasGravity);
  if (!slope.ok()) return coNotComputable();
  r.oilFvfRsSlope = slope.slope;

  // Bo at this pressure (below the bubble point) from the same Rs.
  const auto bo = saturatedOilFvfStep({.solutionGasOilRatio = r.solutionGasOilRatio,
                                       .temperature = in.temperature,
                                       .oilGravity = in.oilGravity,
                                       .correctedGasGravity = r.correctedGasGravity});
  if (!bo) return bo.diagnostic();
  r.saturatedOilFvf = bo->saturatedOilFvf;

  const CompressibilityResult co =
      saturatedOilCompressibility(r.gasFvfBbl, r.oilFvfRsSlope, r.gasOilRatioSlope, r.saturatedOilFvf);
  if (!co.ok()) {
    // Bo = 0 is the divisor left open by the correlation.
    if (r.saturatedOilFvf == 0) {
      return problemDiagnostic(Problem::zeroDivisor, Quantity::oilFvf, 0, zeroDivisorText(kRoutine, "Bo"));
    }
    return coNotComputable();
  }
  r.saturatedOilCompressibility = co.compressibility;
  return r;
}

Result<OilCompressibilityStepResult> oilCompressibilityStep(const OilCompressibilityInputs& in) {
  OilCompressibilityStepResult r;
  const auto corrected = separatorCorrectionStep({.separatorTemperature = in.separatorTemperature,
                                                  .separatorPressure = in.separatorPressure,
                                                  .oilGravity = in.oilGravity,
                                                  .gasGravity = in.gasGravity,
                                                  .pressure = in.pressure,
                                                  .bubblePointPressure = in.bubblePointPressure},
                                                 OilRangeMode::plain);
  if (!corrected) return corrected.diagnostic();
  r.correctedGasGravity = corrected->correctedGasGravity;

  // At the bubble point the oil is still undersaturated.
  r.belowBubblePoint = in.bubblePointPressure > in.pressure;
  if (!r.belowBubblePoint) {
    const auto co = undersaturatedCompressibilityStep(
        {.initialGasOilRatio = in.initialGasOilRatio,
         .temperature = in.temperature,
         .correctedGasGravity = r.correctedGasGravity,
         .oilGravity = in.oilGravity,
         .pressure = in.pressure});
    if (!co) return co.diagnostic();
    r.undersaturatedOilCompressibility = co->undersaturatedOilCompressibility;
    r.oilCompressibility = r.undersaturatedOilCompressibility;
    return r;
  }

  // Below it: the gas the oil releases, then co.
  const auto critical =
      pseudoCriticalStep({.gasGravity = in.gasGravity,
                          .co2Fraction = in.co2Fraction,
                          .h2sFraction = in.h2sFraction,
                          .n2Fraction = in.n2Fraction,
                          .correlation = GasCorrelation::condensate});
  if (!critical) return critical.diagnostic();
  r.criticalPressure = critical->correctedCriticalPressure;
  r.criticalTemperature = critical->correctedCriticalTemperature;
  const auto bg = gasFvfStep({.pressure = in.pressure,
                              .temperature = in.temperature,
                              .criticalPressure = r.criticalPressure,
                              .criticalTemperature = r.criticalTemperature,
                              .standardPressure = 0});
  if (!bg) return bg.diagnostic();
  r.zFactor = bg->z.zFactor;
  r.gasFvf = bg->gasFvf;
  const auto co = saturatedCompressibilityStep(
      {.gasGravity = in.gasGravity,
       .oilGravity = in.oilGravity,
       .pressure = in.pressure,
       .separatorPressure = in.separatorPressure,
       .separatorTemperature = in.separatorTemperature,
       .temperature = in.temperature,
       .gasFvf = r.gasFvf});
  if (!co) return co.diagnostic();
  r.saturated = *co;
  r.oilCompressibility = co->saturatedOilCompressibility;
  return r;
}

}  // namespace marola
